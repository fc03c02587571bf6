#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Time.h"

namespace engine {
template <class T>
class Type;
}

/// A cool-down on the scaled game clock. To count as done before its first start, give it a `startTime` far in the
/// past. In content: its duration, or a map of both fields.
struct Timer {
  static void Describe(engine::Type<Timer>& type);
  static float GetTime() { return engine::Time::now(); }

  /// Leaves a running timer alone unless `restart`.
  void Start(bool restart) {
    if (restart || IsDone()) startTime = GetTime();
  }
  bool IsDone() const { return GetTime() >= startTime + duration; }
  /// How much of the run is over, from 0 to 1.
  float GetNormalised() const { return duration == 0 ? 1 : engine::Clamp01((GetTime() - startTime) / duration); }

  float startTime = 0;
  float duration = 0;
};
