/*
 * Fills a pool from a cascade that a hook turns on and off. The hook's events start and stop the
 * particles, drops entering the trigger volume call `GrowingWater::Add`, and the pool then eases
 * towards its new height. Both components switch their own updates off once they have reached
 * their target, so whatever changes a target must enable them again.
 */
#include "world/water/WaterCascade.h"

#include "characters/interaction/ActionHook.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/SoundSystem_SFXPlayer.h"

using namespace engine;

void GrowingWater::Describe(Type<GrowingWater>& type) {
  type.Field("toAdd", &GrowingWater::toAdd)
      .Required("waterTransform", &GrowingWater::waterTransform)
      .Action("Add", &GrowingWater::Add);
}
ENGINE_COMPONENT(GrowingWater);

void GrowingWater::OnStart() {
  scaleOnStart = waterTransform->localScale();
  step = scaleOnStart.y;
}

void GrowingWater::Add() {
  if (isDone) return;
  // Only the target moves here; the water follows in `OnUpdate`. From 0.98, adding 0.05 is cut to
  // 1 and sets `isDone`, although the water itself still has to rise.
  step = std::min(step + toAdd, 1.f);
  isDone = step >= 1;
  SetEnabled(true);
}

void GrowingWater::OnUpdate() {
  const Vec3 scale = waterTransform->localScale();
  // Closes a share of the remaining gap, so the water slows as it nears `step`: with a delta of
  // 0.1, a gap of 0.4 shrinks by 0.04. A frame with no delta changes nothing either, and must not
  // pass for arrival.
  const Vec3 next = Lerp(scale, Vec3(scaleOnStart.x, step, scaleOnStart.z), Time::delta());
  // The last gap is too small for a float to close.
  if (scale.y >= step || (next == scale && Time::delta() > 0)) return SetEnabled(false);
  waterTransform->SetLocalScale(next);
}

void WaterCascade::Describe(Type<WaterCascade>& type) {
  type.Required("water", &WaterCascade::water)
      .Required("hook", &WaterCascade::hook)
      .Required("particles", &WaterCascade::particles)
      .Field("SFX_WaterLoop", &WaterCascade::SFX_WaterLoop)
      .Action("Activate", &WaterCascade::Activate)
      .Action("Deactivate", &WaterCascade::Deactivate);
}
ENGINE_COMPONENT(WaterCascade);

void WaterCascade::OnStart() {
  hook->ActivationEvent.Add(this, &WaterCascade::Activate);
  hook->DeactivationEvent.Add(this, &WaterCascade::Deactivate);
  particles->onTrigger.Add(this, [this](int entered) {
    // One step for each report, however many drops entered.
    if (entered > 0) water->Add();
  });
}

void WaterCascade::Activate(bool /*instant*/) {
  isActivated = true;
  particles->Play();
  if (!SP_Water) SP_Water = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_WaterLoop, Ref(&particles->transform()), 1);
  SetEnabled(true);
}

void WaterCascade::Deactivate(bool /*instant*/) {
  isActivated = false;
  particles->Stop();
  // A stopped player goes back to the pool, where somebody else may take it.
  if (SP_Water) std::exchange(SP_Water, nullptr)->Stop();
  SetEnabled(true);
}

void WaterCascade::OnUpdate() {
  const float target = isActivated ? 1 : 0;
  // Up takes 0.8 seconds, down 1. On the way down the player is already gone, but a new activation
  // picks up from the volume reached.
  currentLerp = MoveTowards(currentLerp, target, Time::delta() * (isActivated ? 1.25f : 1));
  if (SP_Water) SP_Water->SetMultiplier(currentLerp);
  SetEnabled(currentLerp != target);
}
