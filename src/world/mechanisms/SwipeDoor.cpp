/*
 * Slides a leaf between an open and a closed offset from an anchor. Send records the wanted state,
 * then either snaps the leaf there or enables the component, whose physics steps bring CurrentLerp
 * to 0 for open or 1 for closed and move the body to match. On arrival the step turns itself and
 * the safety collider off.
 */
#include "world/mechanisms/SwipeDoor.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

void SwipeDoor::Describe(Type<SwipeDoor>& type) {
  type.Base<ActivableByButton>()
      .Field("CurrentState", &SwipeDoor::CurrentState)
      .Field("Position_Closed", &SwipeDoor::Position_Closed)
      .Field("Position_Open", &SwipeDoor::Position_Open)
      .Field("AllowAction", &SwipeDoor::AllowAction)
      .Field("SpeedMultiplier", &SwipeDoor::SpeedMultiplier)
      .Field("useSmoothDamp", &SwipeDoor::useSmoothDamp)
      .Field("selfTransform", &SwipeDoor::selfTransform)
      .Required("rb", &SwipeDoor::rb)
      .Field("useSafetyCollider", &SwipeDoor::useSafetyCollider)
      .Field("SafetyCollider", &SwipeDoor::SafetyCollider)
      .Field("SFX_OnOpen", &SwipeDoor::SFX_OnOpen)
      .Field("SFX_OnClose", &SwipeDoor::SFX_OnClose)
      .Action("Open", &SwipeDoor::Open)
      .Action("Close", &SwipeDoor::Close)
      .Action("SwitchPosition_Editor", &SwipeDoor::SwitchPosition_Editor);
}
ENGINE_COMPONENT(SwipeDoor);

void SwipeDoor::OnCreate() {
  // LeafPosition reads the anchor, so it must be set before the snap.
  if (!selfTransform) selfTransform = &transform();
  SnapToState();
}

void SwipeDoor::OnActivation(bool instant) {
  if (AllowAction) Open(instant);
}

void SwipeDoor::OnDeactivation(bool instant) {
  if (AllowAction) Close(instant);
}

void SwipeDoor::Send(SwipeDoorState state, bool instant) {
  if (CurrentState == state) return;
  CurrentState = state;
  // If the leaf was sliding, the next physics step finds it at its target and ends the move.
  if (instant) return SnapToState();
  GameManager::SoundSystem->PlayW_SFX(isOpen() ? SFX_OnOpen : SFX_OnClose, rb->position());
  SetMoving(true);
}

void SwipeDoor::SnapToState() {
  CurrentLerp = isOpen() ? 0 : 1;
  rb->transform().SetPosition2(LeafPosition());
}

void SwipeDoor::SetMoving(bool moving) {
  SetEnabled(moving);
  if (useSafetyCollider) SafetyCollider->SetEnabled(moving);
}

void SwipeDoor::OnPhysicsStep() {
  const float target = isOpen() ? 0 : 1;
  // Smooth damping slows down as it nears the target, so within 0.01 counts as arrived. The move
  // at the end still runs, which puts the leaf exactly on its end.
  if (std::abs(CurrentLerp - target) <= 0.01f) {
    CurrentLerp = target;
    SetMoving(false);
  } else if (useSmoothDamp) {
    CurrentLerp = SmoothDamp(CurrentLerp, target, CurrentVelocity, 1 / SpeedMultiplier, Time::step());
  } else {
    // With a multiplier of 2 and a step of 0.02 s this adds 0.04 a step, so a full slide takes
    // about half a second.
    CurrentLerp = MoveTowards(CurrentLerp, target, SpeedMultiplier * Time::step());
  }
  rb->MovePosition(LeafPosition());
}

Vec2 SwipeDoor::LeafPosition() const {
  return selfTransform->position2() + Lerp(Position_Open, Position_Closed, CurrentLerp);
}
