#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct MaskArea;

/// Paints nothing itself: while it is enabled it cuts its shape out of the renderers of `masked` and of their
/// descendants wherever they are painted, or, if it `showsWithin`, lets them show only within it. It masks them in
/// every view, at whatever z and in whatever order either is painted, and leaves the rest of the picture alone, so a
/// body that sinks into a hole in the floor vanishes behind the floor's edge. The shape lies in the plane of the
/// world's x and y, which is what a view that looks straight ahead shows; several masks of one renderer each cut it.
class MaskRenderer : public Renderer {
 public:
  static void Describe(Type<MaskRenderer>& type);

  Bounds localBounds() const override;
  void Draw(Painter&, const Mat4&) const override {}
  /// Its pieces, as they are drawn now.
  MaskArea DrawnArea(float blend) const;

  /// Round its shape, in its own space; it may be concave. A square of side 1 unless set.
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  std::vector<Ref<Object>> masked;
  bool showsWithin = false;

 private:
  void OnCreate() override;
};

}  // namespace engine
