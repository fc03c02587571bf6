/*
 * Runs a chase by flying toasts and, apart from it, a toaster that jumps on a timer. The manager
 * moves its toasts through a cycle: Launch puts them at their spawns, a bump kills the player and
 * starts a short cooldown, then they vanish until the watched player is no longer dead and are
 * spawned again. Each toast steers itself in the physics step and knows nothing of that cycle; it
 * is only told to appear or disappear. EvilToaster shares no state with the chase.
 */
#include "areas/forest/FollowToast.h"

#include <algorithm>
#include <cmath>

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/ScreenEffects.h"
#include "services/sound/SoundSystem.h"
#include "world/Triggers.h"

using namespace engine;

void FollowToast::Describe(Type<FollowToast>& type) {
  using Self = FollowToast;
  type.Required("target", &Self::target)
      .Required("rb", &Self::rb)
      .Field("speed", &Self::speed)
      .Field("angleSpeed", &Self::angleSpeed)
      .Required("meshTransform", &Self::meshTransform)
      .Required("meshRenderer", &Self::meshRenderer)
      .Required("collido", &Self::collido)
      .Required("colwbop", &Self::colwbop)
      .Field("ChangeDuration", &Self::ChangeDuration);
}
ENGINE_COMPONENT(FollowToast);

// The move comes first because the puff is launched from the body's new position. NextChange is
// left alone: if it has already passed, the toast aims on its first physics step, otherwise it
// fades towards a standstill until then.
void FollowToast::Appear(Vec2 position) {
  rb->transform().SetPosition2(position);
  currentDirection = {0, 1};
  meshTransform->SetUp(engine::up);
  targetDirection = {0, 0};
  meshRenderer->SetEnabled(true);
  collido->SetEnabled(true);
  if (ScreenEffects::S) ScreenEffects::S->LaunchSmallPuff(rb->transform().position());
  SetEnabled(true);
}

void FollowToast::Disappear() {
  meshRenderer->SetEnabled(false);
  collido->SetEnabled(false);
  rb->SetVelocity({0, 0});
  rb->SetAngularVelocity(0);
  if (ScreenEffects::S) ScreenEffects::S->LaunchSmallPuff(rb->transform().position());
  SetEnabled(false);
}

// Aims at a random point in a disc around the target, whose radius is the distance to it but at
// most 5. From 3 away the aim is off by up to 3, from 20 away by up to 5, so the chase stays loose
// but closes in.
void FollowToast::AimAgain() {
  const Vec2 from = rb->position();
  const float spread = std::min(glm::distance(from, target->position()), 5.f);
  const Vec2 aim = target->position() + spread * Random().InsideUnitCircle();
  const Vec2 toAim = aim - from;
  const float length = glm::length(toAim);
  // An aim on the toast itself has no direction; zero avoids the division and lets the toast slow
  // down until it aims again.
  targetDirection = length < 0.00001f ? Vec2{0, 0} : toAim / length;
  NextChange = Time::now() + ChangeDuration * Random().Value();
}

void FollowToast::OnPhysicsStep() {
  if (Time::now() >= NextChange) AimAgain();
  // The clamp keeps a long step from overshooting the target direction. With a step of 0.02 and an
  // angleSpeed of 2, the heading covers 4% of the remaining gap each step.
  currentDirection = Lerp(currentDirection, targetDirection, std::clamp(Time::step() * angleSpeed, 0.f, 1.f));
  meshTransform->SetUp(Vec3(currentDirection, 0));
  // Not normalised: a toast that turns hard slows down.
  rb->MovePosition(rb->position() + currentDirection * speed * Time::step());
}

void FollowToast_Manager::FollowToastWrapper::Describe(Type<FollowToastWrapper>& type) {
  type.Required("toast", &FollowToastWrapper::toast).Required("spawn", &FollowToastWrapper::spawn);
}

void FollowToast_Manager::Describe(Type<FollowToast_Manager>& type) {
  using Self = FollowToast_Manager;
  type.Field("toasts", &Self::toasts)
      .Required("bobo", &Self::bobo)
      .Required("BoboRespawnPosition", &Self::BoboRespawnPosition)
      .Field("killCooldown", &Self::killCooldown)
      .Action("Launch", &Self::Launch)
      .Action("Stop", &Self::Stop);
}
ENGINE_COMPONENT(FollowToast_Manager);

void FollowToast_Manager::OnStart() {
  for (const FollowToastWrapper& wrapper : toasts)
    wrapper.toast->colwbop->OnBumpEvent.Add(this, &FollowToast_Manager::OnCollisionWithBobo);
  // A Launch that came before this start has already set FOLLOWING, and the manager then stays
  // enabled.
  if (CurrentState == FToastStates::DISABLED) SetEnabled(false);
}

void FollowToast_Manager::Launch() {
  SpawnAll();
  CurrentState = FToastStates::FOLLOWING;
  killCooldown = 0;
  SetEnabled(true);
}

void FollowToast_Manager::Stop() {
  DisappearAll();
  CurrentState = FToastStates::DISABLED;
  SetEnabled(false);
}

void FollowToast_Manager::SpawnAll() {
  for (const FollowToastWrapper& wrapper : toasts) wrapper.toast->Appear(wrapper.spawn->position2());
}

void FollowToast_Manager::DisappearAll() {
  for (const FollowToastWrapper& wrapper : toasts) wrapper.toast->Disappear();
}

void FollowToast_Manager::OnCollisionWithBobo(Bobo* body) {
  // Once one toast has struck, bumps from the others are ignored until the chase is on again, so
  // one catch kills once.
  if (CurrentState != FToastStates::FOLLOWING) return;
  body->Kill(BoboRespawnPosition->position2());
  CurrentState = FToastStates::KILL_COOLDOWN;
  // The toasts stay visible and keep flying for this fifth of a second before they vanish.
  killCooldown = 0.2f;
}

void FollowToast_Manager::OnUpdate() {
  switch (CurrentState) {
    case FToastStates::DISABLED:
      SetEnabled(false);
      break;
    case FToastStates::FOLLOWING:
      break;
    case FToastStates::KILL_COOLDOWN:
      // The frame that brings the count to zero or below only counts; the toasts vanish on the
      // next one.
      if (killCooldown > 0) {
        killCooldown -= Time::delta();
      } else {
        DisappearAll();
        CurrentState = FToastStates::WAITING_FOR_RESPAWN;
      }
      break;
    case FToastStates::WAITING_FOR_RESPAWN:
      if (!bobo->isDead) {
        SpawnAll();
        CurrentState = FToastStates::FOLLOWING;
      }
      break;
  }
}

void EvilToaster::Describe(Type<EvilToaster>& type) {
  using Self = EvilToaster;
  type.Required("SelfTransform", &Self::SelfTransform)
      .Required("cwb", &Self::cwb)
      .Required("RestartPosition", &Self::RestartPosition)
      .Required("animator", &Self::animator)
      .Field("SFX_Jump", &Self::SFX_Jump)
      .Field("SFX_BackIn", &Self::SFX_BackIn)
      .Field("Interval", &Self::Interval)
      .Field("initialDelay", &Self::initialDelay)
      .Action("PlaySFX", &Self::PlaySFX)
      .Action("PlaySFX_BackIn", &Self::PlaySFX_BackIn);
}
ENGINE_COMPONENT(EvilToaster);

void EvilToaster::OnStart() {
  cwb->OnBumpEvent.Add(this, &EvilToaster::OnCollision);
  TimeOnStart = Time::now() + 3;
}

void EvilToaster::OnUpdate() {
  if (Time::now() < TimeOnStart + initialDelay) return;
  // CurrentTime starts at 0, so the first jump comes as soon as the delay is over. The count
  // restarts from the full Interval without carrying over what the last frame overshot.
  if (CurrentTime <= 0) {
    animator->SetTrigger("Jump");
    CurrentTime = Interval;
  } else {
    CurrentTime -= Time::delta();
  }
}

void EvilToaster::PlaySFX() { GameManager::SoundSystem->PlayW_SFX(SFX_Jump, SelfTransform); }
void EvilToaster::PlaySFX_BackIn() { GameManager::SoundSystem->PlayW_SFX(SFX_BackIn, SelfTransform); }

void EvilToaster::OnCollision(Bobo* body) {
  // A player who is already dead may still lie against the toaster, and must not be killed again.
  if (body->isDead) return;
  body->Kill(RestartPosition);
}
