#include "services/util/Interpolator.h"

#include "engine/content/Type.h"
#include "services/util/MathHelpers.h"

void Interpolator::Describe(engine::Type<Interpolator>& type) {
  type.Field("minFrom", &Interpolator::minFrom)
      .Field("maxFrom", &Interpolator::maxFrom)
      .Field("minTo", &Interpolator::minTo)
      .Field("maxTo", &Interpolator::maxTo)
      .Field("clamp", &Interpolator::clamp);
}

float Interpolator::Lerp(float minFrom, float maxFrom, float minTo, float maxTo, float valueFrom) {
  if (minFrom == maxFrom) return (minTo + maxTo) / 2;
  return minTo + (valueFrom - minFrom) / (maxFrom - minFrom) * (maxTo - minTo);
}

float Interpolator::GetValue(float time) const {
  const float value = Lerp(minFrom, maxFrom, minTo, maxTo, time);
  return clamp ? MathHelpers::ClampBetween(value, minTo, maxTo) : value;
}
