#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// A generator that gives the same numbers on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed) { state_ = seed; }
  uint32_t Next();
  /// In [0, 1).
  float Value();
  float Range(float min, float max);
  /// Excludes `max`; gives `min` when the two are equal.
  int Range(int min, int max);
  Vec2 OnUnitCircle();
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  uint64_t state_ = 0;
};

/// The run's generator, seeded from the run's seed. A builder that must always give the same result owns an `Rng`.
Rng& Random();

}  // namespace engine
