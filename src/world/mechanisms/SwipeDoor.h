#pragma once

#include "engine/content/Asset.h"
#include "world/mechanisms/ActivableByButton.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine
class SFX_Object;

/// A leaf that slides open while its switch is on.
class SwipeDoor : public ActivableByButton {
 public:
  enum class SwipeDoorState { CLOSED, OPEN };

  static void Describe(engine::Type<SwipeDoor>& type);

  void Open(bool instant) { Send(SwipeDoorState::OPEN, instant); }
  void Close(bool instant) { Send(SwipeDoorState::CLOSED, instant); }
  void OnActivation(bool instant);
  void OnDeactivation(bool instant);
  /// Flips the state and puts the leaf at the other end.
  void SwitchPosition_Editor() { isOpen() ? Close(true) : Open(true); }
  bool isOpen() const { return CurrentState == SwipeDoorState::OPEN; }

  SwipeDoorState CurrentState = SwipeDoorState::CLOSED;
  engine::Vec2 Position_Closed{0}, Position_Open{0};  ///< From the anchor, in the world's axes.
  bool AllowAction = true;                            ///< The switch moves it.
  float SpeedMultiplier = 15;
  bool useSmoothDamp = true;
  engine::Ref<engine::Transform> selfTransform;  ///< The anchor; its own unless set.
  engine::Ref<engine::Body> rb;
  bool useSafetyCollider = true;
  engine::Ref<engine::Collider> SafetyCollider;  ///< Enabled while the leaf moves.
  engine::AssetPtr<SFX_Object> SFX_OnOpen, SFX_OnClose;
  float CurrentLerp = 1;  ///< 1 is closed.

 private:
  void OnCreate() override;
  void OnStart() override { Follow(this, &SwipeDoor::OnActivation, &SwipeDoor::OnDeactivation); }
  void OnPhysicsStep() override;
  void Send(SwipeDoorState state, bool instant);
  void SnapToState();
  void SetMoving(bool moving);
  engine::Vec2 LeafPosition() const;

  float CurrentVelocity = 0;
};
