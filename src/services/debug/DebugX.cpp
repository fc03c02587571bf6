/*
 * Draws debug shapes in the x-y plane, building each from straight segments. They all pass through
 * the local Line, which chooses the depth, so the shapes themselves deal only in 2D points.
 */
#include "services/debug/DebugX.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "services/util/VeskHelpers.h"

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace DebugX {
namespace {

void Line(Vec2 from, Vec2 to, Color color) {
  const engine::Camera* camera = VeskHelpers::mainCam();
  // Follows the main camera at one unit further along z: a camera at -10 gives -9.
  const float z = camera ? camera->transform().position().z + 1 : 0;
  engine::DebugDraw::Line({from, z}, {to, z}, color);
}

template <class DrawSide>
void ForEachSide(const Rect& rect, DrawSide draw) {
  // The corners go round the rectangle, so neighbours share a side, and the modulo joins the last
  // to the first.
  const Vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  for (int i = 0; i < 4; ++i) draw(corners[i], corners[(i + 1) % 4]);
}

}  // namespace

void DrawCross(Vec2 position, float size, Color color) {
  Line(position + Vec2(-size, size), position + Vec2(size, -size), color);
  Line(position + size, position - size, color);
}

void DrawDashedLine(Vec2 position1, Vec2 position2, float dashLength, Color color) {
  // A dash length of 0 would never advance the loop below.
  if (dashLength <= 0) return;
  const Vec2 direction = engine::Normalized(position1 - position2);
  const float length = glm::distance(position1, position2);
  // Steps by a dash and an equal gap, starting from position2. Length 10 with dashes of 3 draws 0
  // to 3 and 6 to 9; a line no longer than one dash draws nothing.
  for (float start = 0; start < length - dashLength; start += 2 * dashLength) {
    Line(position2 + direction * start, position2 + direction * (start + dashLength), color);
  }
}

void DrawArrow(Vec2 position, Vec2 direction, float size, Color color) {
  // Points from the tip back along the shaft; turning it both ways gives the two barbs.
  const Vec2 back = -engine::Normalized(direction) * size;
  for (const float turn : {-45.f, 45.f}) Line(position, position + engine::Rotated(back, turn), color);
}

void DrawPointingArrow(Vec2 start, Vec2 end, float size, Color color) {
  Line(start, end, color);
  DrawArrow(end, end - start, size, color);
}

void DrawPointingArrow(Vec2 start, Vec2 end, Color color) {
  // The barbs are as long as the shaft here.
  DrawPointingArrow(start, end, glm::distance(start, end), color);
}

void DrawDoubleArrow(Vec2 position1, Vec2 position2, float size, Color color, bool dashed, float dashLength) {
  dashed ? DrawDashedLine(position1, position2, dashLength, color) : Line(position1, position2, color);
  DrawArrow(position1, position1 - position2, size, color);
  DrawArrow(position2, position2 - position1, size, color);
}

void DrawSquare(Vec2 position, Vec2 size, Color color) {
  ForEachSide(Rect::Around(position, size), [&](Vec2 from, Vec2 to) { Line(from, to, color); });
}

void DrawDashedRect(const Rect& rect, Color color) {
  ForEachSide(rect, [&](Vec2 from, Vec2 to) { DrawDashedLine(from, to, 0.3f, color); });
}

}  // namespace DebugX
