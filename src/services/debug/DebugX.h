#pragma once

#include "engine/base/Math.h"

/// Figures made of debug lines, one unit in front of the main camera.
namespace DebugX {

void DrawCross(engine::Vec2 position, float size, engine::Color color);
/// From `position2` towards `position1`, in whole dashes only.
void DrawDashedLine(engine::Vec2 position1, engine::Vec2 position2, float dashLength, engine::Color color);
/// Just the head.
void DrawArrow(engine::Vec2 position, engine::Vec2 direction, float size, engine::Color color);
void DrawPointingArrow(engine::Vec2 start, engine::Vec2 end, float size, engine::Color color);
/// With a head as long as the line.
void DrawPointingArrow(engine::Vec2 start, engine::Vec2 end, engine::Color color);
void DrawDoubleArrow(engine::Vec2 position1, engine::Vec2 position2, float size, engine::Color color,
                     bool dashed = false, float dashLength = 0.3f);
void DrawSquare(engine::Vec2 position, engine::Vec2 size, engine::Color color);
void DrawDashedRect(const engine::Rect& rect, engine::Color color);

}  // namespace DebugX

/// There is no editor with a selection view, so its figures are debug lines too.
namespace GizmosX = DebugX;
