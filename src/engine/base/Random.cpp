/*
 * Draws numbers, points and directions from one 64-bit state that each call to `Next` moves on, so
 * results depend on the seed and the order of calls.
 */
#include "engine/base/Random.h"

namespace engine {

// SplitMix64: every seed is a good one, so neighbouring seeds give unrelated runs.
uint32_t Rng::Next() {
  uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

// A float holds 24 bits exactly; converting all 32 could round up to 1.
float Rng::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

// Counts down when `max` is lower: 5 and 2 give 5, 4 or 3.
int Rng::Range(int min, int max) {
  const int64_t span = int64_t{max} - min;
  return span == 0 ? min : static_cast<int>(min + (span > 0 ? Next() % span : -(Next() % -span)));
}

Vec2 Rng::OnUnitCircle() { return Rotated(right2, Range(0.f, 360.f)); }

Vec2 Rng::InsideUnitCircle() {
  const Vec2 direction = OnUnitCircle();
  // The root spreads points evenly by area.
  return direction * std::sqrt(Value());
}

Vec3 Rng::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (SqrLength(point) <= 1) return point;
  }
}

Rng& Random() {
  static Rng generator;
  return generator;
}

}  // namespace engine
