#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Tessellator.h"

/// The geometry of SVG: its little languages, and its curves as straight pieces.
namespace engine::svg {

using Affine = glm::mat3;

inline Vec2 Apply(const Affine& matrix, Vec2 point) { return Vec2(matrix * Vec3(point, 1)); }

struct Polyline {
  std::vector<Vec2> points;
  bool closed = false;
};
using Path = std::vector<Polyline>;

enum class Cap { Butt, Round, Square };

/// These give nothing for malformed text. A curve strays from its pieces by `tolerance` at most.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);
std::optional<Affine> ParseTransform(std::string_view text);
std::optional<Path> ParsePath(std::string_view text, float tolerance);

Polyline Ellipse(Vec2 center, Vec2 radii, float tolerance);
Polyline RoundedRect(const Rect& rect, Vec2 radii, float tolerance);
/// The outlines, to be filled by the non-zero rule, of a line with round joins.
std::vector<Contour> Stroke(const Path& path, float width, Cap cap, float tolerance);

}  // namespace engine::svg
