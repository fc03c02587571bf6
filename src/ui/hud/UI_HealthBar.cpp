/*
 * Turns a health total into the state of each unit and plays the resulting animations. SetHealth
 * compares the total with the units' isActive flags, changes just those that differ, starts the
 * shake and enables the component. OnUpdate then steps the running timers and disables the
 * component once nothing moves.
 */
#include "ui/hud/UI_HealthBar.h"

#include "engine/content/Type.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

void UI_HealthBar::HealthUnit::Describe(Type<HealthUnit>& type) {
  type.Required("selfRect", &HealthUnit::selfRect)
      .Field("PunchDuration", &HealthUnit::PunchDuration)
      .Field("PunchScale", &HealthUnit::PunchScale)
      .Field("PunchEndScale", &HealthUnit::PunchEndScale)
      .Field("NormalScale", &HealthUnit::NormalScale)
      .Shorthand("selfRect");
}

void UI_HealthBar::HealthUnit::StartPunch() {
  CurrentTime = 0;
  // Cleared when the pop starts, not when it ends, so another SetHealth call in the meantime does
  // not restart it.
  isActive = false;
  isPunching = true;
}

void UI_HealthBar::HealthUnit::Reset() {
  selfRect->SetLocalScale(NormalScale);
  isActive = true;
  isPunching = false;
}

void UI_HealthBar::HealthUnit::UpdatePunch() {
  const float t = StepTween(CurrentTime, PunchDuration, Time::delta());
  isPunching = t < 1;
  selfRect->SetLocalScale(Lerp(PunchScale, PunchEndScale, Ease::OutQuart(t)));
}

void UI_HealthBar::Describe(Type<UI_HealthBar>& type) {
  type.Required("selfRect", &UI_HealthBar::selfRect)
      .Field("units", &UI_HealthBar::units)
      .Field("ShakeDuration", &UI_HealthBar::ShakeDuration)
      .Action("SetHealth", &UI_HealthBar::SetHealth);
}
ENGINE_COMPONENT(UI_HealthBar);

void UI_HealthBar::SetHealth(int total) {
  for (int i = 0; i < std::ssize(units); ++i) {
    // With 5 units and a total of 3, units 0 to 2 return if lost, and units 3 and 4 pop if still
    // active.
    if (i < total && !units[i].isActive) units[i].Reset();
    if (i >= total && units[i].isActive) units[i].StartPunch();
  }
  StartShake();
  SetEnabled(true);
}

void UI_HealthBar::StartShake() {
  isShaking = true;
  ShakeCurrentTime = 0;
}

void UI_HealthBar::UpdateShake() {
  const float t = StepTween(ShakeCurrentTime, ShakeDuration, Time::delta());
  isShaking = t < 1;
  // The swing fades with 1 - t: at most 25 at first, 12.5 halfway and 0 on the last step, which
  // leaves the bar level.
  selfRect->SetLocalAngle((1 - t) * std::sin(Time::now() * 45) * 25);
}

void UI_HealthBar::OnUpdate() {
  if (!isShaking && std::ranges::none_of(units, &HealthUnit::isPunching)) return SetEnabled(false);
  for (HealthUnit& unit : units) {
    if (unit.isPunching) unit.UpdatePunch();
  }
  if (isShaking) UpdateShake();
}
