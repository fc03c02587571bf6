/*
 * Paints a graphic together with its shadow and outline by calling the subclass's `Draw` several
 * times with changed brushes. The silhouettes come first, shadow before outline, so that the
 * graphic itself ends up on top.
 */
#include "engine/canvas/Graphic.h"

#include "engine/content/Type.h"
#include "engine/text/Brush.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Order(Order::Engine).Field("color", &Graphic::color).Field("material", &Graphic::material);
}

const AssetPtr<Material>& Graphic::OwnMaterial() {
  // A material assigned from outside no longer matches the remembered copy, so it is copied in
  // turn. The null test is needed because an expired or unset `ownMaterial_` is null too and would
  // match.
  if (!material || material != ownMaterial_.lock()) {
    ownMaterial_ = material = material ? material->Copy() : std::make_shared<Material>();
  }
  return material;
}

void Graphic::Paint(Brush brush) const {
  if (color.a <= 0 || stateTint.a <= 0) return;
  brush = brush.Tinted(stateTint);
  brush.material = material.get();
  const auto drawSilhouette = [&](Vec2 offset, Color silhouette) {
    Brush behind = brush.Shifted(offset);
    behind.silhouette = silhouette;
    Draw(behind);
  };
  if (const Shadow* shadow = object().Get<Shadow>(); shadow && shadow->enabled()) {
    drawSilhouette(shadow->offset, shadow->color);
  }
  if (const Outline* outline = object().Get<Outline>(); outline && outline->enabled()) {
    // Twelve copies, 30 degrees apart, close the ring. With an offset of (2, 2), step 3 shifts by
    // (0, 2).
    for (int step = 0; step < 12; ++step)
      drawSilhouette(Rotated(right2, 30.f * step) * outline->offset, outline->color);
  }
  Draw(brush);
}

void Shadow::Describe(Type<Shadow>& type) {
  type.Order(Order::Engine).Shorthand("offset").Field("offset", &Shadow::offset).Field("color", &Shadow::color);
}
ENGINE_COMPONENT(Shadow);

void Outline::Describe(Type<Outline>& type) {
  type.Order(Order::Engine).Shorthand("color").Field("offset", &Outline::offset).Field("color", &Outline::color);
}
ENGINE_COMPONENT(Outline);

}  // namespace engine
