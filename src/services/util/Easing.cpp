#include "services/util/Easing.h"

#include "engine/content/Type.h"
#include "services/util/Ease.h"

namespace {

using Equation = float (*)(float);

/// In the order of `EaseType`.
constexpr Equation equations[] = {
    Ease::Linear,    Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic,   Ease::InOutQuart,  Ease::InOutQuint,
    Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce, Ease::InSine,
    Ease::InQuad,    Ease::InCubic,   Ease::InQuart,   Ease::InQuint,      Ease::InExpo,      Ease::InCirc,
    Ease::InBack,    Ease::InElastic, Ease::InBounce,  Ease::OutSine,      Ease::OutQuad,     Ease::OutCubic,
    Ease::OutQuart,  Ease::OutQuint,  Ease::OutExpo,   Ease::OutCirc,      Ease::OutBack,     Ease::OutElastic,
    Ease::OutBounce};

engine::Curve Sampled(Equation equation) {
  constexpr int steps = 64;
  engine::Curve curve;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float value = equation(t);
    curve.keys.push_back(
        {t, value, (value - equation(t - 1.f / steps)) * steps, (equation(t + 1.f / steps) - value) * steps});
  }
  return curve;
}

}  // namespace

void Easing::Describe(engine::Type<Easing>& type) { type.Field("curves", &Easing::curves); }
ENGINE_COMPONENT(Easing);

void Easing::OnCreate() {
  for (size_t i = 0; i < std::size(equations); ++i) curves.try_emplace(static_cast<EaseType>(i), Sampled(equations[i]));
}

const engine::Curve& Easing::GetCurve(EaseType type) const {
  return curves.at(curves.contains(type) ? type : EaseType::Linear);
}
