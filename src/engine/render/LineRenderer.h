#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through points. Its width is in world units, whatever the object's scale.
class LineRenderer : public Renderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  Bounds localBounds() const override;
  void Draw(Painter& painter, const Mat4& toWorld) const override;
  bool inWorldSpace() const override { return worldSpace; }

  std::vector<Vec3> points;
  bool worldSpace = false;
  float width = 0.1f;
  Curve widthCurve = Curve::Constant(1);  ///< Multiplies the width, over the length from 0 to 1.
  Gradient colors;                        ///< Over the length.
  bool loop = false;
  bool roundEnds = true;
  bool shadow = false;
};

}  // namespace engine
