/*
 * Shakes a tree's crown with a scale animation, a burst of particles and a sound. A player's touch
 * and the repeating timer both end in LaunchEffect, which emits, restarts the wobble and plays the
 * sound unless it has just done so. The wobble enables its own component for the countdown, and
 * Warp's result switches it off again.
 */
#include "geometry/plants/Trees.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Extensions.h"

using namespace engine;

void Wobble::Describe(Type<Wobble>& type) {
  type.Required("toWarp", &Wobble::toWarp)
      .Required("maxScale", &Wobble::maxScale)
      .Field("speed", &Wobble::speed)
      .Field("maxTime", &Wobble::maxTime)
      .Field("timeOffsetX", &Wobble::timeOffsetX)
      .Field("timeOffsetY", &Wobble::timeOffsetY)
      .Action("MakeItWobble", &Wobble::MakeItWobble);
}
ENGINE_COMPONENT(Wobble);

void Wobble::MakeItWobble() {
  if (!enabled()) localTime = startPhase;
  timeLeft = maxTime;
  SetEnabled(true);
}

bool Wobble::Warp() {
  // `timeLeft` begins at 0, so a component that starts enabled just restores the scale and
  // switches itself off on its first update.
  if (timeLeft <= 0) {
    timeLeft = 0;
    toWarp->SetLocalScale(startScale);
    return false;
  }
  timeLeft -= Time::delta();
  const Vec2 wave = (glm::sin(localTime + Vec2(timeOffsetX, timeOffsetY)) + 1.f) / 2.f;
  // The wave runs from 0 to 1 and fades with the share of time left: with `maxTime` 3 and 1.5
  // left, the target goes at most half way to `maxScale`.
  const Vec2 target = XY(startScale) + XY(maxScale - startScale) * wave * InverseLerp(0, maxTime, timeLeft);
  toWarp->SetLocalScale(Lerp(toWarp->localScale(), WithZ(target, 1), 20 * Time::delta()));
  localTime += Time::delta() * speed;
  return true;
}

void TreeParticles::Describe(Type<TreeParticles>& type) {
  type.Required("particles", &TreeParticles::particles)
      .Required("wobbleScript", &TreeParticles::wobbleScript)
      .Required("SFX_InTree", &TreeParticles::SFX_InTree)
      .Action("LaunchEffect", &TreeParticles::LaunchEffect);
}
ENGINE_COMPONENT(TreeParticles);

void TreeParticles::OnTriggerEnter(Collider& other) {
  if (Collider2DExtension::IsBobo(other)) LaunchEffect();
}

void TreeParticles::LaunchEffect() {
  particles->Emit(5);
  wobbleScript->MakeItWobble();
  // Only the sound is held back; the particles and the wobble have already gone off.
  if (Time::now() < cooldown) return;
  cooldown = Time::now() + 0.2f;
  GameManager::SoundSystem->PlayW_SFX(SFX_InTree, particles->transform().position2(), 1);
}

void TreeAutoWobble::Describe(Type<TreeAutoWobble>& type) {
  type.Required("wobble", &TreeAutoWobble::wobble).Field("interval", &TreeAutoWobble::interval);
}
ENGINE_COMPONENT(TreeAutoWobble);

void TreeAutoWobble::OnUpdate() {
  if (Time::now() >= LastCall + interval) Fire();
}

void TreeAutoWobble::Fire() {
  LastCall = Time::now();
  wobble->LaunchEffect();
}
