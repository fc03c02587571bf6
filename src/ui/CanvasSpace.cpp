/*
 * Converts viewport points to canvas units and shrinks bubbles a share at a time.
 */
#include "ui/CanvasSpace.h"

#include "engine/canvas/Box.h"

using namespace engine;

Vec2 ViewportToCanvas(Vec2 viewport, const Box& canvas) { return (viewport - 0.5f) * canvas.size(); }

bool ShrinkAway(Transform& bubble, float share) {
  const Vec3 scale = Lerp(bubble.localScale(), Vec3(0), share);
  // Taking a share below 1 never reaches 0, so a scale of 0.05 or less counts as gone and snaps to
  // 0.
  const bool gone = scale.x <= 0.05f;
  bubble.SetLocalScale(gone ? Vec3(0) : scale);
  return gone;
}
