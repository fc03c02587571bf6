#pragma once

#include "world/mechanisms/ActivableByButton.h"

namespace engine {
class Body;
class MeshRenderer;
}  // namespace engine
class ActionHook;

/// Spins a body up while its switch is on.
class ActivableSpinner : public ActivableByButton {
 public:
  static void Describe(engine::Type<ActivableSpinner>& type);

  void Activate(bool /*instant*/) { SetEnabled(true); }
  void Deactivate(bool instant);

  engine::Ref<engine::Body> rb;
  float maxVelocity = 0;  ///< Degrees a second.
  float accelerationSpeed = 30;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
};

/// Takes a collider away while a switch is on or a hook is pulled.
class ColliderDisabler : public ActivableByButton {
 public:
  static void Describe(engine::Type<ColliderDisabler>& type);

  void DisableCollider(bool instant);
  void EnableCollider(bool instant);

  engine::Ref<engine::Collider> collido;
  engine::Ref<ActionHook> actionHook;

 private:
  void OnStart() override;
};

/// Shows one part of a texture while its switch is on, and another while it is off.
class DoubleStateScreen : public ActivableByButton {
 public:
  static void Describe(engine::Type<DoubleStateScreen>& type);

  void SetOn(bool instant);
  void SetOff(bool instant);

  engine::Vec2 OnOffset{0}, OffOffset{0};
  engine::Ref<engine::MeshRenderer> rendo;

 private:
  void OnStart() override { Follow(this, &DoubleStateScreen::SetOn, &DoubleStateScreen::SetOff); }
};
