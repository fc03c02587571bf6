/*
 * Keeps an on/off state and announces it through one signal per direction, with Turn as the common
 * path for actions, resets and subclasses.
 */
#include "world/switches/BaseButton.h"

#include "engine/content/Type.h"

using namespace engine;

void BaseButton::Describe(Type<BaseButton>& type) {
  type.Field("isOn", &BaseButton::isOn)
      .Field("OneUseOnly", &BaseButton::OneUseOnly)
      .Field("canBeActivated", &BaseButton::canBeActivated)
      .Field("Event_ON", &BaseButton::Event_ON)
      .Field("Event_OFF", &BaseButton::Event_OFF)
      .Action("TurnIt_ON", &BaseButton::TurnIt_ON)
      .Action("TurnIt_OFF", &BaseButton::TurnIt_OFF)
      .Action("Reset", &BaseButton::Reset);
}
ENGINE_COMPONENT(BaseButton);

void BaseButton::Turn(bool on, bool instant) {
  // A locked switch keeps its state and raises nothing, even for a reset.
  if (!canBeActivated) return;
  isOn = on;
  Signal<bool>& event = on ? Event_ON : Event_OFF;
  event.Raise(instant);
  // Clearing after the raise lets the listeners hear this one last time.
  if (OneUseOnly) event.Clear();
}

void BaseButton::ReturnToStartState() {
  if (isOn != activatedOnStart) Turn(activatedOnStart, true);
}
