#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Body;
class Renderer;
}  // namespace engine

class CustomBounds;
class VisibilityDetector;

/// The base of the components that drive one body.
class BodyDriver : public engine::Component {
 public:
  static void Describe(engine::Type<BodyDriver>& type);

  engine::Ref<engine::Body> rb;  ///< The one on its object unless set.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() final;
};

/// Spins a body while a renderer is in view.
class ConstantAngVelo : public BodyDriver {
 public:
  static void Describe(engine::Type<ConstantAngVelo>& type);

  float angularVelocity = 0;
  engine::Ref<engine::Renderer> rendo;

 private:
  void OnPhysicsStep() override;
};

class ConstantRotation : public BodyDriver {
 public:
  static void Describe(engine::Type<ConstantRotation>& type);

  float rotation = 0;  ///< Degrees a second.

 private:
  void OnUpdate() override;
};

class ConstantVelocity : public BodyDriver {
 public:
  static void Describe(engine::Type<ConstantVelocity>& type);

  engine::Vec2 velocity{0};

 private:
  void OnPhysicsStep() override;
};

/// Keeps a body where it was placed until something touches it.
class SleepOnStart : public BodyDriver {
 public:
  static void Describe(engine::Type<SleepOnStart>& type);

 private:
  void OnStart() override;
};

/// Puts a prop back where it first came to rest, once neither it nor that place is in view.
class RigidbodyResetter : public BodyDriver {
 public:
  static void Describe(engine::Type<RigidbodyResetter>& type);

  void SetToVisible() { isVisible = true; }
  void SetToInvisible();

  engine::Ref<VisibilityDetector> visibilityDetector;
  engine::Ref<CustomBounds> customBounds;
  float NextRefresh = 0;
  engine::Vec2 resetPosition{0};
  float resetRotation = 0;
  bool hasBeenSetup = false;
  bool isVisible = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
};
