/*
 * Moves a body down while the hook is held and back up when it is let go, raising an event for
 * each state. HookOnActivation records where and when a pull starts, and CustomUpdate then chooses
 * between Sink and Rise.
 */
#include "characters/interaction/ActionHook.h"

#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "services/util/Ease.h"

using namespace engine;

void ActionHook::Describe(Type<ActionHook>& type) {
  type.Base<Hook>()
      .Required("hookRb", &ActionHook::hookRb)
      .Field("offsetOnY", &ActionHook::offsetOnY)
      .Field("fullDuration", &ActionHook::fullDuration)
      .Field("OneUseOnly", &ActionHook::OneUseOnly)
      .Field("ActivationEvent", &ActionHook::ActivationEvent)
      .Field("DeactivationEvent", &ActionHook::DeactivationEvent)
      .Action("OnActivation", &ActionHook::OnActivation)
      .Action("OnDeactivation", &ActionHook::OnDeactivation);
}
ENGINE_COMPONENT(ActionHook);

void ActionHook::OnStart() {
  Hook::OnStart();
  posOnStart = hookRb->position();
  posOnActivation = posOnStart + up2 * offsetOnY;
}

void ActionHook::OnActivation(bool instant) {
  isActivated = true;
  ActivationEvent.Raise(instant);
}

void ActionHook::OnDeactivation(bool instant) {
  isActivated = false;
  DeactivationEvent.Raise(instant);
}

void ActionHook::HookOnActivation() {
  if (OnHook != 1 || isSpent()) return;
  PosWhenActive = hookRb->position();
  custom_timeOnStart = Time::now();
  // A pull that starts partway down takes proportionally less time. From 0 to -1.5 with the hook
  // at -0.5, a third is done, so a fullDuration of 1 leaves about 0.67 s.
  custom_duration = fullDuration * (1 - InverseLerp(posOnStart.y, posOnActivation.y, PosWhenActive.y));
  ShouldUpdate_Custom = true;
  SetEnabled(true);
}

// A spent one-use hook goes on sinking even after it is let go.
void ActionHook::CustomUpdate() { OnHook > 0 || isSpent() ? Sink() : Rise(); }

void ActionHook::Sink() {
  const float elapsed = Time::now() - custom_timeOnStart;
  // The comparison also avoids dividing by zero when the hook is already at the bottom and the
  // duration is 0.
  const float progress = elapsed < custom_duration ? elapsed / custom_duration : 1;
  hookRb->MovePosition(Lerp(PosWhenActive, posOnActivation, Ease::OutBounce(progress)));
  // Activates after 40% of the time, before the hook is fully down; isActivated prevents a repeat.
  if (progress > 0.4f && !isActivated) OnActivation(false);
  // A reusable hook keeps updating at the bottom so that it notices being let go.
  if (progress == 1 && OneUseOnly) ShouldUpdate_Custom = false;
}

void ActionHook::Rise() {
  const Vec2 position = hookRb->position();
  // The eased return slows near the top, so the last 0.05 is closed in one move.
  if (std::abs(position.y - posOnStart.y) > 0.05f) {
    return hookRb->MovePosition(Lerp(position, posOnStart, Time::step() * 5));
  }
  hookRb->MovePosition(posOnStart);
  ShouldUpdate_Custom = false;
  OnDeactivation(false);
}
