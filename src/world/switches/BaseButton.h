#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

/// A switch: on or off, whatever flips it. Its signals carry `instant`, which is true when the story restores an
/// outcome at load; listeners then jump to their end state in silence.
class BaseButton : public engine::Component {
 public:
  static void Describe(engine::Type<BaseButton>& type);

  /// These raise their signal even when the state doesn't change.
  void TurnIt_ON(bool instant) { Turn(true, instant); }
  void TurnIt_OFF(bool instant) { Turn(false, instant); }
  /// Returns at once to the state in which the scene started.
  void Reset() { ReturnToStartState(); }
  virtual void OnPush_Animation(bool /*instant*/) {}
  virtual void OnUnpushed_Animation(bool /*instant*/) {}

  bool isOn = false;
  bool OneUseOnly = false;  ///< Each signal forgets its listeners once it has been raised.
  bool canBeActivated = true;
  engine::Signal<bool> Event_ON, Event_OFF;
  bool activatedOnStart = false;

 protected:
  void OnStart() override { activatedOnStart = isOn; }
  virtual void ReturnToStartState();
  void Turn(bool on, bool instant);
};
