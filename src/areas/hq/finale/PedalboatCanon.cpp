/*
 * Fires corn from a fixed pool and flies each grain along a bouncing path until it returns to that
 * pool. The canon's timer picks the first grain whose `isAvailable` is set; the grain's `Launch`
 * clears that flag and `Disable` sets it again, so the flag is all the two classes share to track
 * the pool. In flight, the physics step drives motion, bounces, popping and the hit on the boat,
 * while the frame update decides when the grain is done.
 */
#include "areas/hq/finale/PedalboatCanon.h"

#include <cmath>
#include <numbers>

#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "world/vehicles/PedalBoat.h"

using namespace engine;
using Juice = AutoJuicer::EasingTypes;

// ---- The canon

void PedalboatCanon::Describe(Type<PedalboatCanon>& type) {
  using Self = PedalboatCanon;
  type.Required("spawner", &Self::spawner)
      .Required("autoJuicer", &Self::autoJuicer)
      .Required("particles_pop", &Self::particles_pop)
      .Required("projectiles", &Self::projectiles)
      .Field("SFX_Shoot", &Self::SFX_Shoot)
      .Field("interval_min", &Self::interval_min)
      .Field("interval_max", &Self::interval_max)
      .Action("Launch", &Self::Launch)
      .Action("ResetProjectiles", &Self::ResetProjectiles);
}
ENGINE_COMPONENT(PedalboatCanon);

void PedalboatCanon::Validate(Problems& problems) const {
  if (interval_min > interval_max) problems.Add("the shortest interval is longer than the longest");
}

// Overwrites the pending shot time and nothing else: grains already in the air fly on until
// `ResetProjectiles` or their own exit recalls them.
void PedalboatCanon::Arm() { nextLaunch = Time::now() + firstShotDelay; }

void PedalboatCanon::OnUpdate() {
  if (Time::now() < nextLaunch) return;
  Launch();
  // Drawn afresh after each attempt, even one that found no grain, so an empty pool costs a whole
  // interval rather than a retry on the next frame.
  nextLaunch = Time::now() + Random().Range(interval_min, interval_max);
}

void PedalboatCanon::Launch() {
  for (const Ref<PopcornProjectile> grain : projectiles) {
    if (!grain->isAvailable) continue;
    grain->Launch(spawner->position());
    GameManager::SoundSystem->PlayW_SFX(SFX_Shoot, spawner->position2());
    autoJuicer->Launch_Position({1, 0, 0}, 0.3f, Juice::CUBIC_OUT);
    particles_pop->Play();
    LevelSpecific::S->BoboCam->Shake(0.2f, 2);
    // One grain a shot; the feedback above plays only when a grain was really launched.
    return;
  }
}

void PedalboatCanon::ResetProjectiles() {
  for (const Ref<PopcornProjectile> grain : projectiles) grain->Disable();
}

// ---- A grain of corn

void PopcornProjectile::Describe(Type<PopcornProjectile>& type) {
  using Self = PopcornProjectile;
  type.Required("rb", &Self::rb)
      .Required("autoJuicer", &Self::autoJuicer)
      .Field("velocityX", &Self::velocityX)
      .Field("maxHeight", &Self::maxHeight)
      .Field("jumpSpeed", &Self::jumpSpeed)
      .Required("meshRenderer", &Self::meshRenderer)
      .Required("meshFilter", &Self::meshFilter)
      .Required("collido", &Self::collido)
      .Required("mesh_corn", &Self::mesh_corn)
      .Required("mesh_popcorn", &Self::mesh_popcorn)
      .Required("particles_pop", &Self::particles_pop)
      .Required("target", &Self::target)
      .Field("SFX_Bounce", &Self::SFX_Bounce)
      .Field("rumble_OnHit", &Self::rumble_OnHit)
      .Action("Disable", &Self::Disable)
      .Action("Pop", &Self::Pop);
}
ENGINE_COMPONENT(PopcornProjectile);

void PopcornProjectile::Validate(Problems& problems) const {
  if (jumpSpeed <= 0) problems.Add("a grain that doesn't bounce never pops");
}

// A grain waits in the pool, out of sight, until the canon fires it.
void PopcornProjectile::OnStart() {
  // A grain launched before its own start has already cleared the flag, and must not be pulled out
  // of the air here.
  if (isAvailable) Disable();
}

void PopcornProjectile::Launch(Vec3 position) {
  startPos = {position.x, position.y - 3};
  rb->SetPosition(XY(position));
  rb->SetAngle(static_cast<float>(Random().Range(0, 360)));
  rb->SetAngularVelocity(180);
  meshRenderer->SetEnabled(true);
  collido->SetEnabled(true);
  isAvailable = hasBeenSeen = hasPopped = false;
  currentTime = std::numbers::pi_v<float> / 2 / jumpSpeed;  // from the top of a bounce
  sign = -1;
  SetEnabled(true);
}

void PopcornProjectile::OnPhysicsStep() {
  const float dt = Time::step();
  const float phase = std::sin(currentTime * jumpSpeed);
  float x = rb->position().x + velocityX * dt;
  // The extra fades to nothing as `currentTime` reaches 1. At the default speeds it starts near
  // 0.686, so the grain leaves at about 1.69 times `velocityX`.
  if (currentTime < 1) x += (1 - currentTime) * velocityX * dt;  // it leaves the muzzle quicker
  // The absolute value folds the sine's lower half upward, turning one wave into two bounces that
  // never dip below the line.
  const float y = startPos.y + std::abs(phase) * maxHeight;
  // The velocity that covers the gap in exactly one step. Height comes from the clock alone, so
  // errors in y don't build up, while x advances from wherever the body really is.
  rb->SetVelocity((Vec2(x, y) - rb->position()) / dt);
  if (const int now = phase >= 0 ? 1 : -1; now != sign) {
    sign = now;
    Bounce();
  }
  // Half a wave is the end of the first fall, down on the bounce line: 0.628 on the clock at
  // `jumpSpeed` 5, about 0.314 s after launch.
  if (!hasPopped && currentTime * jumpSpeed >= std::numbers::pi_v<float>) Pop();
  currentTime += dt;
  // A boat already hit is skipped, so a grain that stays in contact doesn't strike again on every
  // step.
  if (!target->isHit && target->targetCollider && collido->IsTouching(*target->targetCollider)) HitTheBoat();
}

void PopcornProjectile::Bounce() { GameManager::SoundSystem->PlayW_SFX(SFX_Bounce, rb->position()); }

void PopcornProjectile::HitTheBoat() {
  target->OnHit();
  Bounce();
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_OnHit, 0.15f);
}

void PopcornProjectile::OnUpdate() {
  // Being out of view counts only after the grain has passed to the left of the boat; one still on
  // its way in may be off screen and must not be recalled.
  if (!hasBeenSeen) {
    hasBeenSeen = rb->position().x < target->rb->position().x;
  } else if (!meshRenderer->isVisible()) {
    Disable();
  }
}

void PopcornProjectile::Pop() {
  if (!mesh_popcorn.empty()) {
    meshFilter->mesh = mesh_popcorn[Random().Range(0, static_cast<int>(mesh_popcorn.size()))];
  }
  autoJuicer->Launch_Wiggle(0.3f, 0.3f, 1, 0.5f, Juice::LINEAR);
  particles_pop->Play();
  hasPopped = true;
}

// Also runs on grains already waiting, when the whole pool is reset. The corn mesh is put back
// here so that a popped grain is raw again for its next launch.
void PopcornProjectile::Disable() {
  meshRenderer->SetEnabled(false);
  rb->SetVelocity({0, 0});
  rb->SetAngularVelocity(0);
  collido->SetEnabled(false);
  SetEnabled(false);
  isAvailable = true;
  meshFilter->mesh = mesh_corn;
}
