/*
 * Implements the probes that colour a field, and the blends they use. A probe looks up its
 * parent's VoronoiTexture on creation and on each change of parent, and every update pulls it back
 * into that texture's area. RadialProbe takes a colour and a point and returns the tinted colour,
 * without changing any state.
 */
#include "geometry/colour/Probes.h"

#include "engine/content/Type.h"
#include "geometry/colour/VoronoiTexture.h"
#include "services/util/Utils.h"

using namespace engine;

namespace Bobolulu::ColourProbe {

Color ColourUtils::LerpBlend(Color background, Color foreground, float blend) {
  return Lerp(background, foreground, blend);
}

// The foreground's alpha scales the blend: alpha 0.5 with blend 0.5 goes a quarter of the way. The
// result is opaque.
Color ColourUtils::AlphaBlend(Color background, Color foreground, float blend) {
  return LerpUnclamped(background, foreground, foreground.a * blend).WithAlpha(1);
}

Color ColourUtils::AdditiveBlend(Color background, Color foreground, float blend) {
  return Lerp(background, (background + foreground).WithAlpha(1), blend);
}

Color ColourUtils::MultiplicativeBlend(Color background, Color foreground, float blend) {
  return Lerp(background, (background * foreground).WithAlpha(1), blend);
}

void Probe::Describe(Type<Probe>& type) { type.Field("Color", &Probe::Color).Shorthand("Color"); }

void Probe::OnCreate() {
  WatchTransform();
  OnParentChanged();
}

// Without a parent, or with one that has no VoronoiTexture, this is null and the probe isn't
// confined.
void Probe::OnParentChanged() { Parent = object().parent() ? object().parent()->Get<VoronoiTexture>() : nullptr; }

void Probe::OnUpdate() {
  if (Parent && !Parent->Area.Contains(position())) transform().SetPosition2(Parent->Area.ClosestPoint(position()));
}

void ColourProbe::Describe(Type<ColourProbe>& type) { type.Base<Probe>(); }
ENGINE_COMPONENT(ColourProbe);

void RadialProbe::Describe(Type<RadialProbe>& type) {
  type.Base<Probe>()
      .Field("Intensity", &RadialProbe::Intensity)
      .Field("Sharpness", &RadialProbe::Sharpness)
      .Field("BlendMode", &RadialProbe::BlendMode);
}
ENGINE_COMPONENT(RadialProbe);

engine::Color RadialProbe::BlendColourAtPosition(engine::Color colour, Vec2 point) const {
  const Vec2 radius = XY(transform().localScale()) / 2.f;
  // A flattened ellipse covers nothing, and its radius would be a divisor in the distance.
  if (radius.x == 0 || radius.y == 0) return colour;
  const float distance = Utils::NormalisedDistanceFromEllipseCentre(point, position(), radius);
  if (distance > 1) return colour;
  // The distance is 0 at the centre and 1 on the rim, where the tint has faded out. Halfway, at
  // intensity 1, a sharpness of 1 gives 0.5 and one of 2 gives 0.75, so higher values hold the
  // colour further out.
  const float blend = Clamp(Intensity * (1 - std::pow(distance, Sharpness)), 0, Intensity);
  switch (BlendMode) {
    case ColourBlendMode::Lerp:
      return ColourUtils::LerpBlend(colour, Color, blend);
    case ColourBlendMode::Alpha:
      return ColourUtils::AlphaBlend(colour, Color, blend);
    case ColourBlendMode::Additive:
      return ColourUtils::AdditiveBlend(colour, Color, blend);
    case ColourBlendMode::Multiplicative:
      return ColourUtils::MultiplicativeBlend(colour, Color, blend);
    case ColourBlendMode::None:
      break;
  }
  return colour;
}

}  // namespace Bobolulu::ColourProbe
