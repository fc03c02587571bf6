/*
 * Makes a giant head hover, shake while it speaks and glide off to a target. Speech and visibility
 * events and the public calls set flags and enable the component. OnUpdate and OnPhysicsStep work
 * through those flags, and OnUpdate disables the component when nothing is left to do.
 */
#include "npcs/GiantToast.h"

#include "characters/face/NewFace.h"
#include "characters/face/NewMouth.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/util/Tween.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

void GiantToast::Describe(Type<GiantToast>& type) {
  using T = GiantToast;
  type.Required("dm", &T::dm).Required("vd", &T::vd).Required("bodyTransform", &T::bodyTransform);
  type.Required("bodyRb", &T::bodyRb).Required("face", &T::face).Field("maxSpeed", &T::maxSpeed);
  type.Field("hoverSpeed", &T::hoverSpeed).Field("hoverHeight", &T::hoverHeight);
  type.Field("Shake_Duration", &T::Shake_Duration).Field("Shake_MaxOffset", &T::Shake_MaxOffset);
  type.Action("Shake", &T::Shake).Action("OpenMouth", &T::OpenMouth).Action("CloseMouth", &T::CloseMouth);
}
ENGINE_COMPONENT(GiantToast);

void GiantToast::OnStart() {
  dm->Event_SpeechStart.Add(this, &GiantToast::StartSpeaking);
  dm->Event_SpeechEnd.Add(this, &GiantToast::StopSpeaking);
  vd->Event_OnVisibilityChange.Add(this, &GiantToast::OnVisibilityChanged);
}

void GiantToast::StartSpeaking() {
  isSpeaking = true;
  Shake();
  face->mouth->Babble();
}

void GiantToast::StopSpeaking() {
  isSpeaking = false;
  CloseMouth();
}

void GiantToast::Shake() {
  Shake_CurrentTime = 0;
  isShaking = true;
  // The component may have switched itself off, and the shake runs in OnUpdate.
  SetEnabled(true);
}

void GiantToast::OpenMouth() { face->mouth->Open(); }

void GiantToast::CloseMouth() { face->mouth->Close(); }

void GiantToast::OnVisibilityChanged(bool isVisible) {
  isHovering = isVisible;
  // Enabled on leaving the screen too, so that OnUpdate can decide whether it may stop.
  SetEnabled(true);
}

void GiantToast::MoveTo(Vec2 targetPos) {
  targetPosition = targetPos;
  // Fixed at the call and not normalized, so a farther target asks for more speed, up to the cap.
  targetDirection = targetPos - bodyRb->position();
  isMoving = true;
  SetEnabled(true);
}

void GiantToast::StopMoving() {
  CurrentVelocity = Vec2(0);
  bodyRb->SetVelocity(CurrentVelocity);
  isMoving = false;
}

void GiantToast::Teleport(Vec2 position) {
  bodyRb->SetPosition(position);
  targetPosition = position;
  SetEnabled(true);
}

void GiantToast::OnUpdate() {
  // Sets the position outright, so it has to come before the shake, which adds to it.
  if (isHovering) bodyTransform->SetLocalPosition(up * hoverHeight * std::sin(Time::now() * hoverSpeed));
  if (isShaking) UpdateShake();
  // Disabling would also halt the physics steps, hence the test of isMoving.
  if (!isSpeaking && !isMoving && !vd->isVisible && !isShaking) SetEnabled(false);
}

void GiantToast::UpdateShake() {
  const float t = StepTween(Shake_CurrentTime, Shake_Duration, Time::delta());
  isShaking = t < 1;
  const float upward = Random().Range(-Shake_MaxOffset, Shake_MaxOffset);
  const float sideways = Random().Range(-Shake_MaxOffset, Shake_MaxOffset);
  // The offset shrinks as t grows: halfway through, a maximum of 0.3 leaves at most 0.15 per axis,
  // and at the end nothing.
  bodyTransform->SetLocalPosition(bodyTransform->localPosition() + Vec3(sideways, upward, 0) * (1 - t));
}

void GiantToast::OnPhysicsStep() {
  if (!isMoving) return;
  // Nobody sees the jump, so the rest of the way is skipped.
  if (!vd->isVisible) {
    Teleport(targetPosition);
    return StopMoving();
  }
  CurrentVelocity =
      SmoothDamp(CurrentVelocity, targetDirection * maxSpeed, CurrentVelocity, 0.1f, Time::step(), maxSpeed);
  bodyRb->SetVelocity(CurrentVelocity);
  // Sent to where it already rests, it has no direction and stops on the first step.
  if (SqrLength(CurrentVelocity) < 1e-10f) StopMoving();
}
