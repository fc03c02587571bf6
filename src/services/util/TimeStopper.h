#pragma once

#include "engine/scene/Component.h"

/// Freezes the game for a moment of real time, to give a hit its weight.
class TimeStopper : public engine::Component {
 public:
  static void Describe(engine::Type<TimeStopper>& type);
  static inline engine::Ref<TimeStopper> S;

  void StopTime(float duration);
  bool IsStopping() const { return stopDuration > 0; }

  float stopDuration = 0;  ///< What is left of it.

 private:
  void OnCreate() override;
  void OnUpdate() override;
};
