#pragma once

#include "engine/base/Math.h"

/// A straight glide from one volume to another.
struct VolumeFade {
  /// Gives the volume after `seconds` more.
  float Advance(float seconds) {
    elapsed = engine::MoveTowards(elapsed, duration, seconds);
    return isDone() ? to : engine::Lerp(from, to, elapsed / duration);
  }
  bool isDone() const { return elapsed >= duration; }

  float from = 0, to = 0;
  float duration = 0;
  float elapsed = 0;
};
