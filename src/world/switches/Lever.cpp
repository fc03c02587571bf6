/*
 * Swings an arm between two angles when a kick comes from the proper side, and switches the button
 * state on the way. The kick handler stores the target state, resets the clock and enables the
 * component; the physics step then advances the swing and disables the component at its end.
 */
#include "world/switches/Lever.h"

#include "characters/NPC.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

void Lever::Describe(Type<Lever>& type) {
  type.Base<BaseButton>()
      .Required("km", &Lever::km)
      .Required("rb", &Lever::rb)
      .Required("collido", &Lever::collido)
      .Field("angle_ON", &Lever::angle_ON)
      .Field("angle_OFF", &Lever::angle_OFF)
      .Field("animation_duration", &Lever::animation_duration)
      .Field("SFX_Activated", &Lever::SFX_Activated)
      .Action("InstantSwitch", &Lever::InstantSwitch);
}
ENGINE_COMPONENT(Lever);

void Lever::OnStart() {
  BaseButton::OnStart();
  km->Event_Kicked.Add(this, &Lever::OnKicked);
  // Left enabled, the physics step would at once play a swing to off, because the clock and the
  // stored target start at 0 and false.
  SetEnabled(false);
}

void Lever::InstantSwitch(bool shouldBeOn) {
  isOn = shouldBeOn;
  rb->transform().SetLocalAngle(isOn ? angle_ON : angle_OFF);
}

void Lever::OnKicked(NPC* kicker, Vec2, Vec2) {
  if (isPlaying) return;
  const float x = kicker->bodyRb->position().x;
  const Rect bounds = collido->bounds();
  // With bounds from x 2 to 3, a lever that is off needs a kicker at x <= 2, one that is on needs
  // x >= 3.
  if (isOn ? x < bounds.max.x : x > bounds.min.x) return;

  onAnimation_shouldBeOn = !isOn;
  hasActivated = false;
  isPlaying = true;
  currentTime = 0;
  SetEnabled(true);
  if (SFX_Activated) GameManager::SoundSystem->PlayW_SFX(SFX_Activated, rb->position());
}

void Lever::OnPhysicsStep() {
  const float progress = StepTween(currentTime, animation_duration, Time::step());
  if (progress >= 1) {
    SetEnabled(false);
    isPlaying = false;
  }
  // With the default duration this comes after about 0.56 s; hasActivated keeps the later steps
  // from turning it again.
  if (progress >= 0.75f && !hasActivated) {
    hasActivated = true;
    Turn(onAnimation_shouldBeOn, false);
  }
  const float from = onAnimation_shouldBeOn ? angle_OFF : angle_ON;
  const float to = onAnimation_shouldBeOn ? angle_ON : angle_OFF;
  rb->SetAngle(from + Clamp01(Ease::OutBounce(progress)) * DeltaAngle(from, to));
}
