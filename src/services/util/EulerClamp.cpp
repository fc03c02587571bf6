#include "services/util/EulerClamp.h"

#include "engine/content/Type.h"

void EulerClamp::Describe(engine::Type<EulerClamp>& type) {
  type.Field("Min", &EulerClamp::Min).Field("Max", &EulerClamp::Max);
}

float EulerClamp::Range_0_359(float angle) {
  const float turn = std::fmod(angle, 360.f);
  if (turn < 0) return turn + 360;
  return turn > 359 ? turn - 360 : turn;
}

float EulerClamp::Clamp(float angle) const {
  const float turn = Range_0_359(angle);
  if (Min == Max) return Min;
  if (Min < Max ? turn >= Min && turn <= Max : turn >= Min || turn <= Max) return turn;
  return std::abs(engine::DeltaAngle(turn, Min)) < std::abs(engine::DeltaAngle(turn, Max)) ? Min : Max;
}
