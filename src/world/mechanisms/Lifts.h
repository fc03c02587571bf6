#pragma once

#include "engine/content/Asset.h"
#include "world/mechanisms/ActivableByButton.h"

namespace engine {
class Body;
class Collider;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

/// Something that travels between a bottom and a top, away from where it starts while its switch is on.
/// It always travels, even for an `instant` switch.
class Lift : public ActivableByButton {
 public:
  static void Describe(engine::Type<Lift>& type);

  void Ascend(bool /*instant*/) { Head(true); }
  void Descend(bool /*instant*/) { Head(false); }
  void SetUpPosition() { Place(true); }
  void SetDownPosition() { Place(false); }
  /// Flips `StartUp` and puts it at the new start.
  void InverseStartPosition();

  engine::Ref<engine::Transform> selfTransform;  ///< The bottom, whose up is the way; its own unless set.
  float maxHeight = 10;
  bool StartUp = false;  ///< Starts at the top.
  bool shouldAscend = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
  virtual void Depart() {}
  /// One physics step of the trip; true, without moving, once it is near enough.
  virtual bool Advance() = 0;
  virtual void Place(bool atTop) = 0;

 private:
  void Head(bool upwards);
  engine::Sequence _Travel();

  engine::RunningSequence trip_;
};

/// A lift that is a platform.
class PlatformLift : public Lift {
 public:
  static void Describe(engine::Type<PlatformLift>& type);

  engine::Ref<engine::Body> platformRB;
  float maxSpeed = 5;

 protected:
  bool Advance() override;
  void Place(bool atTop) override;

 private:
  engine::Vec2 StopPosition(bool top) const;
};

/// A platform with a screen that shows which way it is going.
class Elevator : public PlatformLift {
 public:
  static void Describe(engine::Type<Elevator>& type);

  engine::Ref<engine::Renderer> screenRenderer;
  engine::AssetPtr<engine::Material> upArrow, downArrow, noArrow;

 private:
  void Depart() override;
  void Place(bool atTop) override;
};

/// A platform on a column that stretches.
class ButtonElevator : public PlatformLift {
 public:
  static void Describe(engine::Type<ButtonElevator>& type);

  engine::Ref<engine::Transform> belowPart;  ///< Two units tall at a scale of 1.
  engine::Ref<engine::Renderer> littlePlatformRend, belowPlatformRend;
  engine::AssetPtr<engine::Material> littlePlatformMat, belowPlatformMat;
  engine::Ref<engine::Collider> SafetyCollider;  ///< Optional; enabled while it travels.

 private:
  void OnStart() override;
  void Depart() override;
  bool Advance() override;
  void Place(bool atTop) override;
};

/// A column of water that rises by the y scale of `selfTransform`.
class WaterFountain : public Lift {
 public:
  static void Describe(engine::Type<WaterFountain>& type);

  engine::Ref<engine::ParticleSystem> particles;
  float speed = 5;

 private:
  void OnStart() override;
  void Depart() override;
  bool Advance() override;
  void Place(bool atTop) override;
};
