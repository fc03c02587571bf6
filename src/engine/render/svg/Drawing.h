#pragma once

#include <array>
#include <string_view>

#include "engine/base/Curve.h"
#include "engine/render/svg/Path.h"

namespace engine {
class Mesh;
class Problems;
}  // namespace engine

namespace engine::svg {

struct Paint {
  enum class Kind { Flat, Linear, Radial };

  Kind kind = Kind::Flat;
  Gradient colors;
  /// Into the space where a linear gradient runs along x from 0 to 1, and a radial one fills the unit circle.
  Affine toGradient{1};
};

/// One area of one paint. Its points are in world units, y up.
struct Piece {
  std::vector<Contour> contours;
  FillRule rule = FillRule::NonZero;
  Paint paint;
  int material = 0;
  int sheet = 0;  ///< The pieces of one sheet of paper cast one shadow together; 0 casts none.
  std::array<Affine, 2> morphs{Affine(1), Affine(1)};
};

/// An SVG file as plain areas, in painting order.
struct Drawing {
  std::vector<Piece> pieces;
  Rect frame;
  float unit = 100;  ///< SVG units to a world unit.
  float thickness = 0;
  float lift = 1;
};

Drawing ReadDrawing(std::string_view text, Problems& problems);
void BuildMesh(const Drawing& drawing, Mesh& mesh);

}  // namespace engine::svg
