/*
 * Drives a body along a path by setting its velocity at each physics step, and decides what
 * happens at the ends: turn back, jump to the other end or stop. Progress runs between 0 and 1,
 * and goingForward gives its sign. Past an end, isDone holds Progress still, an optional cooldown
 * runs, and then followMode picks the rule. In the ONSTEP modes the component stays disabled until
 * its platform raises ActivationEvent. A separate waker keeps a group of such followers disabled
 * until its own platform is stepped on.
 */
#include "world/platforms/RbFollowPath.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "services/sound/SoundSystem.h"
#include "services/util/PathBase.h"
#include "world/Glide.h"
#include "world/platforms/SpecialPlatform.h"

using namespace engine;

void RbFollowPath::Describe(Type<RbFollowPath>& type) {
  type.Field("Progress", &RbFollowPath::Progress)
      .Required("rb", &RbFollowPath::rb)
      .Required("path", &RbFollowPath::path)
      .Field("followMode", &RbFollowPath::followMode)
      .Field("specialPlatform", &RbFollowPath::specialPlatform)
      .Field("curve", &RbFollowPath::curve)
      .Field("duration", &RbFollowPath::duration)
      .Field("CooldownDuration", &RbFollowPath::CooldownDuration)
      .Field("offset", &RbFollowPath::offset)
      .Field("goingForward", &RbFollowPath::goingForward)
      .Field("withSound", &RbFollowPath::withSound)
      .Field("SFX_OnStart", &RbFollowPath::SFX_OnStart)
      .Field("SFX_OnEnd", &RbFollowPath::SFX_OnEnd)
      .Field("SFX_Loop", &RbFollowPath::SFX_Loop)
      .Action("Enable", &RbFollowPath::Enable)
      .Action("Disable", &RbFollowPath::Disable)
      .Action("SwitchEnd", &RbFollowPath::SwitchEnd)
      .Action("SwitchDirection", &RbFollowPath::SwitchDirection)
      .Action("SwitchMode", &RbFollowPath::SwitchMode)
      .Action("PutRbOnStart", &RbFollowPath::PutRbOnStart)
      .Action("Reset", &RbFollowPath::Reset);
}
ENGINE_COMPONENT(RbFollowPath);

void RbFollowPath::OnStart() {
  // For a start between 0 and 1, truncation leaves 0 unless it is exactly 1, so 0.4 is remembered
  // as 0. ApplyEndRule treats this value as the home end, and Reset goes back to it.
  LerpOnStart = std::trunc(Progress);
  goingForwardOnStart = goingForward;
  WaitForStep();
}

void RbFollowPath::WaitForStep() {
  // The other modes leave before specialPlatform is touched, so only these two need it to be set.
  if (followMode != PathModeEnum::PINGPONG_ONSTEP && followMode != PathModeEnum::ONCE_ONSTEP) return;
  // Reset comes through here again, so the listener is removed first to keep it from being added
  // twice.
  specialPlatform->ActivationEvent.Remove(this, &RbFollowPath::EnableOnStep);
  specialPlatform->ActivationEvent.Add(this, &RbFollowPath::EnableOnStep);
  SetEnabled(false);
}

void RbFollowPath::OnPhysicsStep() {
  const Vec2 target = path->GetPoint(curve.Evaluate(Progress)) + offset;
  // This velocity closes the whole gap within one step, so a body that was pushed aside is back on
  // course at the next one. A gap of 0.1 with a step of 0.02 gives a speed of 5.
  rb->SetVelocity((target - rb->position()) / Time::step());
  if (!isDone) {
    // With a step of 0.02 and a duration of 2, Progress changes by 0.01 a step, so one way takes
    // about 100 steps.
    Progress += (goingForward ? Time::step() : -Time::step()) / duration;
    // Only the end ahead counts: one that was turned round may still lie a little past the other.
    if (goingForward ? Progress > 1 : Progress < 0) ReachEnd();
    return;
  }
  if (isCoolingDown) {
    CurrentCooldown += Time::step();
    if (CurrentCooldown < CooldownDuration) return;
    isCoolingDown = false;
  }
  // While isDone holds and no cooldown runs, the rule is applied again at each step. Park relies
  // on this: it does nothing until the body has caught up with Progress.
  ApplyEndRule();
}

void RbFollowPath::ReachEnd() {
  StopLoop();
  PlaySound(SFX_OnEnd);
  isDone = true;
  CooldownDuration > 0 ? CooldownEnding() : ApplyEndRule();
}

void RbFollowPath::CooldownEnding() {
  isCoolingDown = true;
  CurrentCooldown = 0;
}

void RbFollowPath::ApplyEndRule() {
  switch (followMode) {
    case PathModeEnum::PINGPONG:
      TurnBack();
      break;
    case PathModeEnum::PINGPONG_ONSTEP: {
      // With LerpOnStart 0, an end at 1.02 is not home, so the platform turns back; an end at
      // -0.02 is home, so it parks unless somebody stands on it. Once parked, isDone is still set,
      // so the next step onto the platform enables the component and this same test sends it off.
      const bool atHome = (Progress > 1) == (LerpOnStart == 1);
      atHome && !specialPlatform->hasNPCOnIt() ? Park() : TurnBack();
      break;
    }
    case PathModeEnum::LOOP:
      InstantPosition(Progress > 1 ? 0 : 1, goingForward);
      PlaySound(SFX_OnStart);
      break;
    case PathModeEnum::ONCE:
    case PathModeEnum::ONCE_ONSTEP:
      Park();
      break;
  }
}

void RbFollowPath::TurnBack() {
  // Reflects the overshoot back into the range, so no travel is lost: 1.02 becomes 0.98, and -0.02
  // becomes 0.02.
  Progress = Progress > 1 ? 2 - Progress : std::abs(Progress);
  SwitchDirection(!goingForward);
  PlaySound(SFX_OnStart);
}

void RbFollowPath::Park() {
  if (HasReached(rb->position(), path->GetPoint(Progress))) Disable();
}

void RbFollowPath::Enable(bool killCooldown) {
  // SP holds a single loop, so the old one must stop before its handle is replaced.
  StopLoop();
  PlaySound(SFX_OnStart);
  if (withSound && SFX_Loop) SP = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Loop, &rb->transform());
  SetEnabled(true);
  // A pause in progress then ends at the next physics step, because the counter already stands at
  // its limit.
  if (killCooldown) CurrentCooldown = CooldownDuration;
}

void RbFollowPath::Disable() {
  StopLoop();
  SetEnabled(false);
  // Once disabled, the component sets no further velocity, so the last one would carry the body
  // on.
  rb->SetVelocity({0, 0});
  rb->MovePosition(path->GetPoint(Progress));
}

void RbFollowPath::SwitchEnd() {
  goingForward = !goingForward;
  // The share still to travel stays the same: 0.25 going forward becomes 0.75 going backward, with
  // 0.75 left either way.
  Progress = 1 - Progress;
  PutRbOnStart();
}

void RbFollowPath::SwitchDirection(bool forward) {
  goingForward = forward;
  isDone = false;
}

void RbFollowPath::InstantPosition(float progress, bool forward) {
  rb->SetVelocity({0, 0});
  // Progress has to be set before PutRbOnStart, which reads it. SwitchDirection also clears
  // isDone, so the next step moves on.
  Progress = progress;
  SwitchDirection(forward);
  PutRbOnStart();
}

void RbFollowPath::PutRbOnStart() { rb->SetPosition(path->GetPoint(Progress) + offset); }

void RbFollowPath::Reset() {
  PutRbOnStart();
  Progress = LerpOnStart;
  rb->SetVelocity({0, 0});
  SwitchDirection(goingForwardOnStart);
  isCoolingDown = false;
  CurrentCooldown = CooldownDuration;
  StopLoop();
  WaitForStep();
}

void RbFollowPath::PlaySound(const AssetPtr<SFX_Object>& sound) const {
  if (withSound) GameManager::SoundSystem->PlayW_SFX(sound, rb->position());
}

void RbFollowPath::StopLoop() {
  if (SP) SP->Stop();
  SP = nullptr;
}

void MiniCloud::Describe(Type<MiniCloud>& type) { type.Base<RbFollowPath>(); }
ENGINE_COMPONENT(MiniCloud);

void MiniCloud_Waker::Describe(Type<MiniCloud_Waker>& type) {
  type.Required("CloudsToWakeUp", &MiniCloud_Waker::CloudsToWakeUp)
      .Required("specialPlatform", &MiniCloud_Waker::specialPlatform);
}
ENGINE_COMPONENT(MiniCloud_Waker);

void MiniCloud_Waker::OnStart() {
  specialPlatform->ActivationEvent.Add(this, &MiniCloud_Waker::WakeUp);
  for (const Ref<MiniCloud>& cloud : CloudsToWakeUp) cloud->SetEnabled(false);
}

// Unregistering makes this a single event: the clouds are not enabled again by later steps onto
// the platform.
void MiniCloud_Waker::WakeUp() {
  for (const Ref<MiniCloud>& cloud : CloudsToWakeUp) cloud->SetEnabled(true);
  specialPlatform->Unregister();
}
