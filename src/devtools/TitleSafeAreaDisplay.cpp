/*
 * Tints two nested bands along the edges of a camera's picture. While the component is enabled,
 * Paint listens to the overlay signal; it fills the outer band and hands the rectangle left free
 * to the second one.
 */
#include "devtools/TitleSafeAreaDisplay.h"

#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

using engine::Rect;

namespace {

/// Fills a frame inside `outer`, and returns what it leaves free.
Rect PaintBand(engine::Painter& painter, const Rect& outer, engine::Vec2 thickness, engine::Color color) {
  const Rect inner{outer.min + thickness, outer.max - thickness};
  // These two bands run the full width, and the side bands below fill only the height between
  // them. The corners are thus painted once and don't come out darker with a translucent colour.
  painter.Fill({outer.min, {outer.max.x, inner.min.y}}, color);
  painter.Fill({{outer.min.x, inner.max.y}, outer.max}, color);
  painter.Fill({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, color);
  painter.Fill({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, color);
  return inner;
}

}  // namespace

void TitleSafeAreaDisplay::Describe(engine::Type<TitleSafeAreaDisplay>& type) {
  type.DevelopmentOnly();

  type.Field("alpha", &TitleSafeAreaDisplay::alpha);
}
ENGINE_COMPONENT(TitleSafeAreaDisplay);

void TitleSafeAreaDisplay::OnEnabled() { engine::Graphics::onOverlay().Add(this, &TitleSafeAreaDisplay::Paint); }

// Undoes OnEnabled, so enabling again doesn't paint twice.
void TitleSafeAreaDisplay::OnDisabled() { engine::Graphics::onOverlay().RemoveAll(this); }

void TitleSafeAreaDisplay::Paint(engine::Painter& painter) {
  const Rect screen = object().Require<engine::Camera>().pixelRect();
  // Five percent on each edge: 96 by 54 at 1920 by 1080. Both bands use this size, which leaves
  // 1536 by 864 in the middle.
  const engine::Vec2 band = screen.size() * 0.05f;
  const Rect inside = PaintBand(painter, screen, band, engine::Color::red.WithAlpha(alpha));
  PaintBand(painter, inside, band, engine::Color::yellow.WithAlpha(alpha));
}
