#include "services/util/Ease.h"

#include "engine/base/Math.h"

namespace Ease {
namespace {

using engine::pi;

constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Elastic(float t, float period) {
  if (t == 0 || t == 1) return t;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
}

/// The curve run backwards, which turns an ease in into an ease out.
float Reversed(float (*curve)(float), float t) { return 1 - curve(1 - t); }

float InThenOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Linear(float t) { return t; }

float Spring(float t) {
  t = engine::Clamp01(t);
  return (std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

float InSine(float t) { return 1 - std::cos(t * pi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
float InExpo(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
float InCirc(float t) { return 1 - std::sqrt(std::max(0.f, 1 - t * t)); }
float InBack(float t) { return Back(t, backOvershoot); }
float InElastic(float t) { return Elastic(t, elasticPeriod); }
float InBounce(float t) { return Reversed(OutBounce, t); }

float OutSine(float t) { return std::sin(t * pi / 2); }
float OutQuad(float t) { return Reversed(InQuad, t); }
float OutCubic(float t) { return Reversed(InCubic, t); }
float OutQuart(float t) { return Reversed(InQuart, t); }
float OutQuint(float t) { return Reversed(InQuint, t); }
float OutExpo(float t) { return Reversed(InExpo, t); }
float OutCirc(float t) { return Reversed(InCirc, t); }
float OutBack(float t) { return Reversed(InBack, t); }
float OutElastic(float t) { return Reversed(InElastic, t); }

float OutBounce(float t) {
  const auto arc = [t](float middle, float height) {
    const float fromMiddle = t - middle / 2.75f;
    return 7.5625f * fromMiddle * fromMiddle + height;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float InOutSine(float t) { return InThenOut(InSine, t); }
float InOutQuad(float t) { return InThenOut(InQuad, t); }
float InOutCubic(float t) { return InThenOut(InCubic, t); }
float InOutQuart(float t) { return InThenOut(InQuart, t); }
float InOutQuint(float t) { return InThenOut(InQuint, t); }
float InOutExpo(float t) { return InThenOut(InExpo, t); }
float InOutCirc(float t) { return InThenOut(InCirc, t); }
float InOutBounce(float t) { return InThenOut(InBounce, t); }

float InOutBack(float t) {
  return InThenOut([](float u) { return Back(u, backOvershoot * 1.525f); }, t);
}

float InOutElastic(float t) {
  return InThenOut([](float u) { return Elastic(u, elasticPeriod * 1.5f); }, t);
}

}  // namespace Ease
