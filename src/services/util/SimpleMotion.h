#pragma once

#include <vector>

#include "engine/scene/Component.h"

class VisibilityDetector;

/// Turns a transform while any of some detectors is visible.
class RotateWhenVisible : public engine::Component {
 public:
  static void Describe(engine::Type<RotateWhenVisible>& type);

  void OnVisibilityChanged(bool visible) { visible ? AddVisible() : RemoveVisible(); }
  void AddVisible() { SetEnabled(++totalVisible > 0); }
  void RemoveVisible() { SetEnabled(--totalVisible > 0); }
  void Visible() { SetEnabled(true); }
  void Invisible() { SetEnabled(false); }

  std::vector<engine::Ref<VisibilityDetector>> vd;
  engine::Ref<engine::Transform> target;
  engine::Vec3 RotationPerSecond{0};
  int totalVisible = 0;

 private:
  void OnStart() override;
  void OnUpdate() override { target->Rotate(RotationPerSecond * engine::Time::delta()); }
};

/// Turns its object for ever, or only while a detector is visible.
class ConstantTransformRotation : public engine::Component {
 public:
  static void Describe(engine::Type<ConstantTransformRotation>& type);

  engine::Ref<engine::Transform> selfTransform;  ///< Its own unless set.
  engine::Vec3 axis{0};                          ///< Degrees a second about each axis.
  engine::Ref<VisibilityDetector> vd;

 private:
  void OnStart() override;
  void OnUpdate() override { selfTransform->Rotate(axis * engine::Time::delta()); }
};

/// Bobs between local y 0 and `offset`, whatever y it was placed at.
class ConstantSine : public engine::Component {
 public:
  static void Describe(engine::Type<ConstantSine>& type);

  float CurrentOffset = 0;
  engine::Vec3 CurrentPosition{0};
  engine::Ref<engine::Transform> selfTransform;  ///< Its own unless set.
  float speed = 0;                               ///< Radians a second.
  float offset = 0;
  bool usePhysicsStep = false;
  float timeOffset = 0;
  engine::Ref<VisibilityDetector> vd;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnVisibilityChanged(bool visible);
  void Bob();

  float invisibleTime_ = 0;
  float lastInvisibleTime_ = 0;
};

/// Drifts and tilts around its parent's origin.
class LocalPerlinMove : public engine::Component {
 public:
  static void Describe(engine::Type<LocalPerlinMove>& type);

  engine::Ref<engine::Transform> selfTransform;  ///< Its own unless set.
  bool AllowPosition = true;
  float positionSpeed = 2;
  float xScale = 0.5f;
  float yScale = 0.5f;
  bool AllowRotation = true;
  float maxAngle = 25;
  float angleSpeed = 2;
  engine::Vec3 CurrentPosition{0};
  engine::Vec3 CurrentRotation{0};
  bool ThreeAxisRotation = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

/// Closes a share of the gap to another transform every frame, and keeps its own depth.
class TransformFollowTransform : public engine::Component {
 public:
  static void Describe(engine::Type<TransformFollowTransform>& type);

  engine::Ref<engine::Transform> selfTransform;  ///< Its own unless set.
  engine::Ref<engine::Transform> toFollow;
  float influence = 0;
  engine::Vec3 CurrentPosition{0};

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// Stands its object upright again once nobody sees it.
class ResetRotWhenAway : public engine::Component {
 private:
  void OnBecameInvisible() override { transform().SetLocalRotation(engine::noRotation); }
};

/// Spreads its object's children evenly round a circle, when it is created.
class ChildsInCircle : public engine::Component {
 public:
  static void Describe(engine::Type<ChildsInCircle>& type);

  void PlaceInCircles();

  float radius = 1;

 private:
  void OnCreate() override { PlaceInCircles(); }
};
