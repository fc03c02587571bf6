#pragma once

#include "engine/scene/Component.h"

namespace Bobolulu::ColourProbe {

class VoronoiTexture;

enum class ColourBlendMode { None, Lerp, Alpha, Additive, Multiplicative };

namespace ColourUtils {
engine::Color LerpBlend(engine::Color background, engine::Color foreground, float blend);
/// The only one that doesn't clamp `blend`.
engine::Color AlphaBlend(engine::Color background, engine::Color foreground, float blend);
engine::Color AdditiveBlend(engine::Color background, engine::Color foreground, float blend);
engine::Color MultiplicativeBlend(engine::Color background, engine::Color foreground, float blend);
}  // namespace ColourUtils

/// A point of the colour field on its parent, which it can't leave.
class Probe : public engine::Component {
 public:
  static void Describe(engine::Type<Probe>& type);

  engine::Vec2 position() const { return transform().position2(); }

  engine::Color Color;
  engine::Ref<VoronoiTexture> Parent;

 private:
  void OnCreate() override;
  void OnParentChanged() override;
  void OnUpdate() override;
};

/// A corner of the field's triangles.
class ColourProbe : public Probe {
 public:
  static void Describe(engine::Type<ColourProbe>& type);
};

/// A wash of colour over the field, in an ellipse as large as its object's scale.
class RadialProbe : public Probe {
 public:
  static void Describe(engine::Type<RadialProbe>& type);

  engine::Color BlendColourAtPosition(engine::Color colour, engine::Vec2 point) const;

  float Intensity = 1;
  float Sharpness = 1;
  ColourBlendMode BlendMode = ColourBlendMode::Alpha;
};

}  // namespace Bobolulu::ColourProbe
