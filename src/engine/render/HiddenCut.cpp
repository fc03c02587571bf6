#include "engine/render/HiddenCut.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Polygon.h"

namespace engine {
namespace {

constexpr float cell = HiddenCut::cellSize;
constexpr float tile = HiddenCut::tileSize;
constexpr int tilesAcross = HiddenCut::cellSize / HiddenCut::tileSize;
/// How far inside a triangle a covered cell must lie, and how far a triangle must reach into a cell to touch it. The
/// rasteriser moves corners by up to 1/256 of a pixel, and no sample lies nearer than 1/8 to a pixel's edge.
constexpr float margin = 1.f / 64;

}  // namespace

void HiddenCut::Cut(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Mat4& viewProjection,
                    const Rect& viewport, Among among) {
  given_ = vertices;
  added_.clear();
  indices_.clear();
  viewProjection_ = viewProjection;
  viewport_ = viewport;
  firstCell_ = Vec2i(glm::floor(viewport.min / cell));
  const Vec2i endCell(glm::ceil(viewport.max / cell));
  columns_ = std::max(endCell.x - firstCell_.x, 0);
  rows_ = std::max(endCell.y - firstCell_.y, 0);
  StartTiles();
  if (viewport != coveredViewport_) Forget();
  coveredViewport_ = viewport;
  if (among == Among::Behind) TakeCoveredBefore();

  shape_.ring.clear();
  shape_.area = 0;

  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Triangle triangle{{indices[i], indices[i + 1], indices[i + 2]}, {}, Rect::Nothing(), {}, 0};
    const Size size = Measure(triangle);
    // A shape covers nothing until it is done, for its own triangles don't hide each other. A triangle without area
    // joins none, for its edges have no inside.
    if (size == Size::Unknown || size == Size::Missing || triangle.area == 0) {
      Cover(shape_);
    } else if (shape_.ring.empty() || !Join(shape_, triangle)) {
      Cover(shape_);
      Start(shape_, triangle);
    }
    switch (size) {
      case Size::Unknown:  // For the rasteriser to draw as it does.
        Keep(triangle);
        break;
      case Size::Small:
        if (!WithinCovered(triangle.bounds)) Keep(triangle);
        break;
      case Size::Missing:
      case Size::Offscreen:
        break;
      case Size::Large: {
        const Hidden hidden = HiddenOf(triangle);
        if (hidden == Hidden::Nothing) Keep(triangle);
        if (hidden == Hidden::Some) KeepUncovered(triangle);
        break;
      }
    }
  }
  if (among == Among::Before) KeepCovered();
}

void HiddenCut::TakeCoveredBefore() {
  if (coveredBefore_.size() != tiles_.size()) return;
  const int tileColumns = columns_ * tilesAcross;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    if (coveredBefore_[i]) CoverTile(static_cast<int>(i % tileColumns), static_cast<int>(i / tileColumns));
  }
}

void HiddenCut::KeepCovered() {
  Cover(shape_);
  if (coveredBefore_.size() != tiles_.size()) coveredBefore_.assign(tiles_.size(), 0);
  for (size_t i = 0; i < tiles_.size(); ++i) coveredBefore_[i] |= tiles_[i];
}

HiddenCut::Size HiddenCut::Measure(Triangle& triangle) const {
  for (int k = 0; k < 3; ++k) {
    // An index past the end would name a corner added here, and draw that in place of nothing.
    if (triangle.indices[k] >= given_.size()) return Size::Missing;
    triangle.pixels[k] = ToPixel(given_[triangle.indices[k]].position());
    // Bounds pass over what is not a number, so each corner is looked at.
    if (!IsFinite(triangle.pixels[k])) return Size::Unknown;
    triangle.bounds.Include(triangle.pixels[k]);
  }
  triangle.area = SignedArea(triangle.pixels);
  // Corners so far apart that their area is past what a float holds.
  if (!std::isfinite(triangle.area)) return Size::Unknown;
  triangle.bounds = {glm::max(triangle.bounds.min, viewport_.min), glm::min(triangle.bounds.max, viewport_.max)};
  if (triangle.bounds.width() <= 0 || triangle.bounds.height() <= 0) return Size::Offscreen;
  // Too small to hold a cell, for the smallest triangle round a square has twice its area; and to be worth cutting.
  const float area = triangle.area;
  if (std::abs(area) < 2 * cell * cell) return Size::Small;
  for (int k = 0; k < 3; ++k) {
    const Vec2 from = triangle.pixels[k], along = triangle.pixels[(k + 1) % 3] - from;
    const Vec2 inward = Perpendicular(along) * (area > 0 ? 1.f : -1.f) / std::sqrt(SqrLength(along));
    triangle.edges[k] = {inward, -glm::dot(inward, from)};
  }
  return Size::Large;
}

Vec2 HiddenCut::ToPixel(Vec3 position) const {
  const Vec4 clip = viewProjection_ * Vec4(position, 1);
  return viewport_.min + (Vec2(clip) / clip.w * 0.5f + 0.5f) * viewport_.size();
}

std::pair<Vec2i, Vec2i> HiddenCut::CellsUnder(const Rect& bounds) const {
  const Vec2i low = glm::max(Vec2i(glm::floor(bounds.min / cell)) - firstCell_, Vec2i(0));
  const Vec2i high = glm::min(Vec2i(glm::ceil(bounds.max / cell)) - firstCell_, Vec2i(columns_, rows_));
  return {low, high};
}

Rect HiddenCut::CellRect(int column, int row) const {
  const Vec2 min = Vec2(firstCell_ + Vec2i(column, row)) * cell;
  return {min, min + cell};
}

float HiddenCut::Inside(std::span<const Vec3> edges, const Rect& area, bool wholly) {
  float inside = infinity;
  for (const Vec3& edge : edges) {
    // The distance from a line is least and greatest at opposite corners.
    const bool right = (edge.x > 0) != wholly, up = (edge.y > 0) != wholly;
    const Vec2 corner(right ? area.max.x : area.min.x, up ? area.max.y : area.min.y);
    const float distance = edge.x * corner.x + edge.y * corner.y + edge.z;
    // An edge too long for its distances to be numbers says nothing: it holds nothing wholly, nor keeps anything out.
    if (std::isnan(distance)) {
      if (wholly) return -infinity;
      continue;
    }
    inside = std::min(inside, distance);
  }
  return inside;
}

HiddenCut::Hidden HiddenCut::HiddenOf(const Triangle& triangle) {
  const auto [low, high] = CellsUnder(triangle.bounds);
  int touched = 0, covered = 0;
  for (int row = low.y; row < high.y; ++row) {
    for (int column = low.x; column < high.x; ++column) {
      if (Inside(triangle.edges, CellRect(column, row), false) < margin) continue;
      ++touched;
      covered += CellAt(column, row);
    }
  }
  return covered == 0 ? Hidden::Nothing : covered == touched ? Hidden::All : Hidden::Some;
}

void HiddenCut::KeepUncovered(const Triangle& triangle) {
  const auto [low, high] = CellsUnder(triangle.bounds);
  // Runs of uncovered cells along each row. A run that the next row repeats grows into it; one that it doesn't is
  // done.
  open_.clear();
  for (int row = low.y; row <= high.y; ++row) {
    runs_.clear();
    for (int column = low.x; row < high.y && column < high.x;) {
      if (CellAt(column, row)) {
        ++column;
        continue;
      }
      Run& run = runs_.emplace_back(Run{column, column, row, row + 1});
      while (column < high.x && !CellAt(column, row)) run.to = ++column;
    }
    for (const Run& above : open_) {
      const auto same =
          std::ranges::find_if(runs_, [&](const Run& r) { return r.from == above.from && r.to == above.to; });
      if (same == runs_.end()) {
        KeepPiece(triangle, above);
      } else {
        same->firstRow = above.firstRow;
      }
    }
    std::swap(open_, runs_);
  }
}

void HiddenCut::KeepPiece(const Triangle& triangle, const Run& run) {
  const Vec2 min = glm::max(Vec2(firstCell_ + Vec2i(run.from, run.firstRow)) * cell, viewport_.min);
  const Vec2 max = glm::min(Vec2(firstCell_ + Vec2i(run.to, run.endRow)) * cell, viewport_.max);
  polygon_.clear();
  for (int k = 0; k < 3; ++k) polygon_.push_back({triangle.pixels[k], Vec3(k == 0, k == 1, k == 2), k});
  Clip(0, min.x, 1);
  Clip(0, max.x, -1);
  Clip(1, min.y, 1);
  Clip(1, max.y, -1);
  if (polygon_.size() < 3) return;
  const uint32_t first = AddCorner(triangle, polygon_[0]);
  uint32_t previous = AddCorner(triangle, polygon_[1]);
  for (size_t i = 2; i < polygon_.size(); ++i) {
    const uint32_t next = AddCorner(triangle, polygon_[i]);
    indices_.insert(indices_.end(), {first, previous, next});
    previous = next;
  }
}

/// Keeps the part of the polygon on one side of a line across an axis: `side` 1 keeps what is above `limit`.
void HiddenCut::Clip(int axis, float limit, float side) {
  clipped_.clear();
  for (size_t i = 0; i < polygon_.size(); ++i) {
    const Corner& from = polygon_[i];
    const Corner& to = polygon_[(i + 1) % polygon_.size()];
    const float a = (from.pixel[axis] - limit) * side, b = (to.pixel[axis] - limit) * side;
    if (a >= 0) clipped_.push_back(from);
    if ((a >= 0) != (b >= 0)) {
      const float t = a / (a - b);
      Corner cut{glm::mix(from.pixel, to.pixel, t), glm::mix(from.weights, to.weights, t)};
      cut.pixel[axis] = limit;
      clipped_.push_back(cut);
    }
  }
  std::swap(polygon_, clipped_);
}

uint32_t HiddenCut::AddCorner(const Triangle& triangle, const Corner& corner) {
  if (corner.original >= 0) return triangle.indices[static_cast<size_t>(corner.original)];
  Vec3 position(0);
  Vec4 color(0);
  Vec2 uv(0);
  for (int k = 0; k < 3; ++k) {
    const Vertex& given = given_[triangle.indices[k]];
    position += corner.weights[k] * given.position();
    color += corner.weights[k] * Vec4(given.color());
    uv += corner.weights[k] * given.uv();
  }
  added_.push_back({position, glm::u8vec4(glm::clamp(glm::round(color), Vec4(0), Vec4(255))), uv});
  return static_cast<uint32_t>(given_.size() + added_.size() - 1);
}

void HiddenCut::StartTiles() {
  const int tileColumns = columns_ * tilesAcross, tileRows = rows_ * tilesAcross;
  tiles_.assign(static_cast<size_t>(tileColumns) * static_cast<size_t>(tileRows), 0);
  coveredTiles_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
  // What lies outside the viewport is never drawn, and so counts as covered.
  const Vec2 origin = Vec2(firstCell_) * cell;
  const Vec2i firstWithin(glm::floor((viewport_.min - origin) / tile));
  const Vec2i endWithin(glm::ceil((viewport_.max - origin) / tile));
  for (int row = 0; row < tileRows; ++row) {
    for (int column = 0; column < tileColumns; ++column) {
      if (row < firstWithin.y || row >= endWithin.y || column < firstWithin.x || column >= endWithin.x) {
        CoverTile(column, row);
      }
    }
  }
}

void HiddenCut::CoverTile(int column, int row) {
  uint8_t& covered =
      tiles_[static_cast<size_t>(row) * static_cast<size_t>(columns_ * tilesAcross) + static_cast<size_t>(column)];
  if (std::exchange(covered, 1) == 0) ++coveredTiles_[CellIndex(column / tilesAcross, row / tilesAcross)];
}

bool HiddenCut::WithinCovered(const Rect& bounds) const {
  const Vec2 origin = Vec2(firstCell_) * cell;
  const int tileColumns = columns_ * tilesAcross;
  const Vec2i low = glm::max(Vec2i(glm::floor((bounds.min - origin) / tile)), Vec2i(0));
  const Vec2i high = glm::min(Vec2i(glm::ceil((bounds.max - origin) / tile)), Vec2i(columns_, rows_) * tilesAcross);
  for (int row = low.y; row < high.y; ++row) {
    for (int column = low.x; column < high.x; ++column) {
      if (!tiles_[static_cast<size_t>(row) * static_cast<size_t>(tileColumns) + static_cast<size_t>(column)]) {
        return false;
      }
    }
  }
  return true;
}

HiddenCut::Corners HiddenCut::Anticlockwise(const Triangle& triangle) {
  const bool flip = triangle.area < 0;
  return {{triangle.indices[0], triangle.indices[flip ? 2 : 1], triangle.indices[flip ? 1 : 2]},
          {triangle.pixels[0], triangle.pixels[flip ? 2 : 1], triangle.pixels[flip ? 1 : 2]}};
}

void HiddenCut::Start(Shape& shape, const Triangle& triangle) {
  const auto [indices, pixels] = Anticlockwise(triangle);
  shape.ring.assign(indices.begin(), indices.end());
  shape.pixels.assign(pixels.begin(), pixels.end());
  shape.area = std::abs(triangle.area);
}

bool HiddenCut::Join(Shape& shape, const Triangle& triangle) {
  if (shape.ring.size() >= mostCorners) return false;
  const auto [corners, pixels] = Anticlockwise(triangle);
  const size_t n = shape.ring.size();
  for (size_t k = 0; k < 3; ++k) {
    // The triangle goes from `a` to `b` where the shape goes back from `b` to `a`; its third corner comes between.
    const uint32_t a = corners[k], b = corners[(k + 1) % 3];
    for (size_t j = 0; j < n; ++j) {
      if (shape.ring[j] != b || shape.ring[(j + 1) % n] != a) continue;
      const Vec2 beforeB = shape.pixels[(j + n - 1) % n], atB = shape.pixels[j];
      const Vec2 atA = shape.pixels[(j + 1) % n], afterA = shape.pixels[(j + 2) % n];
      const Vec2 third = pixels[(k + 2) % 3];
      // What lies inside all the edges of a shape so joined lies in one of its triangles, whatever its outline:
      // inside the shared edge it lies in the shape before, and beyond it in the triangle. But only a convex shape
      // lies wholly inside its edges, so a corner that would point in starts another.
      if (!(Cross(atB - beforeB, third - atB) > 0) || !(Cross(atA - third, afterA - atA) > 0)) return false;
      const auto at = static_cast<std::ptrdiff_t>(j + 1);
      shape.ring.insert(shape.ring.begin() + at, corners[(k + 2) % 3]);
      shape.pixels.insert(shape.pixels.begin() + at, third);
      shape.area += std::abs(triangle.area);
      return true;
    }
  }
  return false;
}

void HiddenCut::Cover(Shape& shape) {
  const size_t n = shape.ring.size();
  shape.ring.clear();
  if (std::exchange(shape.area, 0.f) < cell * cell) return;  // Too small to hold a cell.
  edges_.clear();
  Rect bounds = Rect::Nothing();
  for (size_t k = 0; k < n; ++k) {
    const Vec2 from = shape.pixels[k], along = shape.pixels[(k + 1) % n] - from;
    const Vec2 inward = Perpendicular(along) / std::sqrt(SqrLength(along));
    edges_.emplace_back(inward, -glm::dot(inward, from));
    // An edge without a length, or too long for one, has no inside to speak of.
    if (!IsFinite(edges_.back())) return;
    bounds.Include(from);
  }
  // The tiles wholly within the bounds, row by row: each edge leaves inside those from some column on, or up to one,
  // where the tile's corner that lies least far in is inside it.
  const Vec2 origin = Vec2(firstCell_) * cell;
  const Vec2i low = glm::max(Vec2i(glm::ceil((bounds.min - origin) / tile)), Vec2i(0));
  const Vec2i high = glm::min(Vec2i(glm::floor((bounds.max - origin) / tile)), Vec2i(columns_, rows_) * tilesAcross);
  limits_.clear();
  for (const Vec3& edge : edges_) {
    const float atFirst =
        edge.x * (origin.x + (edge.x < 0 ? tile : 0)) + edge.y * (origin.y + (edge.y < 0 ? tile : 0)) + edge.z - margin;
    limits_.push_back({atFirst, edge.y * tile, edge.x * tile});
  }
  for (int row = low.y; row < high.y; ++row) {
    int from = low.x, to = high.x;
    for (const TileLimit& limit : limits_) {
      // Inside where perColumn * column + atRow >= 0.
      const float atRow = limit.atFirst + limit.perRow * static_cast<float>(row);
      if (limit.perColumn == 0) {
        if (!(atRow >= 0)) to = from;
        continue;
      }
      const float column =
          Clamp(-atRow / limit.perColumn, static_cast<float>(low.x - 1), static_cast<float>(high.x + 1));
      const int whole = static_cast<int>(column);  // Towards zero; the column is at least -1.
      if (limit.perColumn > 0) from = std::max(from, whole < column ? whole + 1 : whole);
      if (limit.perColumn < 0) to = std::min(to, (whole > column ? whole - 1 : whole) + 1);
    }
    for (int column = from; column < to; ++column) CoverTile(column, row);
  }
}

}  // namespace engine
