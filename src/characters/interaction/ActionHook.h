#pragma once

#include "characters/interaction/Hook.h"

namespace engine {
class Body;
}

/// A hook that works as a pull switch: it sinks under a player's weight and rises again when let go.
class ActionHook : public Hook {
 public:
  static void Describe(engine::Type<ActionHook>& type);

  void OnActivation(bool instant);
  void OnDeactivation(bool instant);

  engine::Ref<engine::Body> hookRb;
  float offsetOnY = -1.5f;
  float fullDuration = 1;
  bool OneUseOnly = false;  ///< Stays down once it has activated.
  bool isActivated = false;
  engine::Signal<bool> ActivationEvent, DeactivationEvent;

 private:
  void OnStart() override;
  void HookOnActivation() override;
  void CustomUpdate() override;
  void Sink();
  void Rise();
  bool isSpent() const { return OneUseOnly && isActivated; }

  engine::Vec2 posOnStart{0};
  engine::Vec2 posOnActivation{0};
  engine::Vec2 PosWhenActive{0};  ///< Where the pull in progress began.
  float custom_timeOnStart = 0;
  float custom_duration = 0;
};
