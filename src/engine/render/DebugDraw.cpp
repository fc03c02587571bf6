/*
 * Keeps timed lines in the screen's own list, taking new ones only while showing is switched on,
 * each stamped with the time it ends.
 */
#include "engine/render/DebugDraw.h"

#include "engine/render/Screen.h"

namespace engine {

void DebugDraw::SetShown(bool shown) { System::Get<Screen>().showsDebugLines = shown; }

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float seconds) {
  Screen& screen = System::Get<Screen>();
  if (screen.showsDebugLines) screen.debugLines.push_back({from, to, color, Time::now() + seconds});
}

int DebugDraw::lineCount() { return static_cast<int>(System::Get<Screen>().debugLines.size()); }

}  // namespace engine
