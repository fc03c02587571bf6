/*
 * Runs a branch through one cycle in the physics step. The first rider to step on starts it with
 * `Launch`; `Bend` then turns the branch towards `bendAngle`, and `Swing` brings it back, flinging
 * the riders on the way, until `Deactivate` puts it to rest and stops the steps. The two rider
 * flags follow the platform's events and decide who is flung.
 */
#include "areas/forest/Forest_SwingingBranch.h"

#include <algorithm>
#include <cmath>

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "world/platforms/SpecialPlatform.h"

using namespace engine;
using Self = Forest_SwingingBranch;

void Self::Describe(Type<Self>& type) {
  type.Required("rb", &Self::rb)
      .Required("sp", &Self::sp)
      .Field("BendCurve", &Self::BendCurve)
      .Field("Precision", &Self::Precision)
      .Field("bendDuration", &Self::bendDuration)
      .Field("swingDuration", &Self::swingDuration)
      .Field("bendAngle", &Self::bendAngle)
      .Field("jumpForce", &Self::jumpForce)
      .Field("jumpKey", &Self::jumpKey)
      .Field("SFX_Swing", &Self::SFX_Swing)
      .Field("SFX_Bend", &Self::SFX_Bend)
      .Field("Rumble_Bend", &Self::Rumble_Bend)
      .Field("Rumble_Swing", &Self::Rumble_Swing);
}
ENGINE_COMPONENT(Forest_SwingingBranch);

void Self::OnStart() {
  sp->ActivationEvent.Add(this, &Self::StepOnPlatform);
  sp->DeactivationEvent.Add(this, &Self::LeavePlatform);
  SetEnabled(false);
}

bool* Self::FlagOf(const Bobo* npc) {
  const Ref<LevelSpecific> level = LevelSpecific::S;
  if (npc == level->Bobo.get()) return &isBoboOnIt;
  // In single mode this second body doesn't count, so it neither sets the branch off nor gets
  // flung.
  if (npc == level->Lulu.get() && GameManager::CurrentPlayMode != PlayMode::SINGLE) return &isLuluOnIt;
  return nullptr;
}

void Self::StepOnPlatform(Bobo* npc) {
  bool* flag = FlagOf(npc);
  if (!flag) return;
  // Has to be tested before the flag is set, or the first rider would find the branch already
  // occupied and nothing would start. A second rider joins the running cycle without restarting
  // it.
  if (!IsOnPlatform()) Launch(npc);
  *flag = true;
}

void Self::LeavePlatform(Bobo* npc) {
  if (bool* flag = FlagOf(npc)) *flag = false;
}

void Self::Launch(Bobo* npc) {
  Vibrate(*npc, Rumble_Bend, bendDuration);
  bendTime = swingTime = 0;
  isBending = true;
  hasJumped = false;
  GameManager::SoundSystem->PlayW_SFX(SFX_Bend, transform().position2());
  SetEnabled(true);
}

void Self::OnPhysicsStep() { isBending ? Bend() : Swing(); }

void Self::Bend() {
  TargetRotation = bendAngle * std::clamp(BendCurve.Evaluate(bendTime / bendDuration), 0.f, 1.f);
  // The speed is in proportion to the angle still missing: at 0 with a target of -15 and a
  // `Precision` of 3 it is -45. The branch therefore trails the curve.
  rb->SetAngularVelocity((TargetRotation - rb->angle()) * Precision);
  if (bendTime >= bendDuration) {
    GameManager::SoundSystem->PlayW_SFX(SFX_Swing, transform().position2());
    swingTime = 0;
    isBending = false;
    return;
  }
  // Capping the time makes the last step evaluate the curve at exactly 1 before the phase changes.
  bendTime = std::min(bendTime + Time::step(), bendDuration);
}

void Self::Swing() {
  const float a = swingTime / swingDuration;
  if (a >= 1) {
    TargetRotation = 0;
    // The timed swing is over; whatever angle is left is steered out step by step until it is
    // within 1 of zero, where `Deactivate` snaps it.
    if (std::abs(rb->angle()) <= 1)
      Deactivate();
    else
      rb->SetAngularVelocity((0 - rb->angle()) * Precision);
    return;
  }
  // With the defaults this comes 0.075 s into the swing, and `hasJumped` keeps it to once per
  // launch.
  if (!hasJumped && a >= jumpKey) MakeItJump();
  // Past zero and back: the back curve overshoots before it settles.
  rb->MoveAngle(bendAngle + (0 - bendAngle) * Ease::OutBack(a));
  swingTime = std::min(swingTime + Time::step(), swingDuration);
}

void Self::MakeItJump() {
  hasJumped = true;
  const Ref<LevelSpecific> level = LevelSpecific::S;
  // The flags are read at this moment, so a player who has already stepped off isn't flung.
  if (isBoboOnIt && level->Bobo) Fling(*level->Bobo);
  if (isLuluOnIt && level->Lulu && GameManager::CurrentPlayMode != PlayMode::SINGLE) Fling(*level->Lulu);
}

void Self::Fling(Bobo& rider) {
  Vibrate(rider, Rumble_Swing, swingDuration);
  rider.Jump(jumpForce, true);
  rider.Act(expressionEnum::surprised, 0.3f);
  rider.FX_Shake(0.075f, 0.075f, 0.2f);
}

void Self::Deactivate() {
  // Clears the last steering speed, since no further step will run to correct it.
  rb->SetAngularVelocity(0);
  rb->SetAngle(0);
  SetEnabled(false);
}
