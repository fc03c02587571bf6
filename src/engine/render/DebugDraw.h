#pragma once

#include "engine/base/Math.h"

/// Thin lines over the world, for developers. They are dropped unless `SetShown` has switched them on.
namespace engine::DebugDraw {

void SetShown(bool shown);
/// Stays for `seconds` of scaled time, and for one frame at least.
void Line(Vec3 from, Vec3 to, Color color = Color::white, float seconds = 0);
/// How many lines the next picture will show.
int lineCount();

}  // namespace engine::DebugDraw
