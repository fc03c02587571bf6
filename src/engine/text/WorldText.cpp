/*
 * Draws text in world space and reports the bounds it may cover, estimating the pixels per unit so
 * that glyphs suit their size on screen.
 */
#include "engine/text/WorldText.h"

#include "engine/content/Type.h"
#include "engine/platform/Window.h"
#include "engine/text/Brush.h"

namespace engine {

void WorldText::Describe(Type<WorldText>& type) {
  type.Base<Renderer>().Field("size", &WorldText::size);
  DescribeText(type);
}
ENGINE_COMPONENT(WorldText);

Bounds WorldText::localBounds() const {
  // Text may overflow its area, by as much as it is long or tall.
  const Vec2 overflow = glm::max(PreferredSize(wrap ? size.x : infinity) - size, Vec2(0));
  // The whole overflow is added on both sides, since text aligned to one edge spills over the
  // other: 16 units in a width of 12 reach 6 + 4 = 10.
  const Vec3 reach = WithZ(size / 2.f + overflow);
  return {-reach, reach};
}

void WorldText::Draw(Painter& painter, const Mat4& toWorld) const {
  if (color.a <= 0) return;
  DrawText({.painter = &painter,
            .matrix = toWorld,
            .pixelsPerUnit = UsualPixelsPerUnit(toWorld),
            .material = material.get()},
           color);
}

float UsualPixelsPerUnit(const Mat4& toWorld) {
  constexpr float usualViewHeight = 18;
  // Column 1 is where the transform takes the y axis, so its length is the vertical scale.
  return glm::length(Vec3(toWorld[1])) * static_cast<float>(Window::Get().size().y) / usualViewHeight;
}

}  // namespace engine
