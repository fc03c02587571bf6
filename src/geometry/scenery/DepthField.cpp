#include "geometry/scenery/DepthField.h"

#include <ranges>

#include "geometry/scenery/PaperLayers.h"

using namespace engine;

DepthField::DepthField(std::span<const std::vector<Vec2>> paths, float reach) {
  Rect bounds = Rect::Nothing();
  for (const std::vector<Vec2>& path : paths) {
    for (const Vec2 point : path) bounds.Include(point);
  }
  // Starting on a tile's corner keeps each cell within one tile.
  origin_ = glm::floor(bounds.min / PaperLayers::tileSize) * PaperLayers::tileSize;
  size_ = Vec2i((bounds.max - origin_) / cellSize) + 2;
  depths_.assign(static_cast<size_t>(size_.x) * size_.y, reach * reach);
  for (const std::vector<Vec2>& path : paths) {
    for (size_t i = 0; i < path.size(); ++i) MeasureFrom(path[i], path[(i + 1) % path.size()], reach);
  }
  for (float& depth : depths_) depth = std::sqrt(depth);
  std::vector<std::vector<float>> crossings = RowCrossings(paths);
  for (int row = 0; row < size_.y; ++row) NegateOutside(row, crossings[row]);
}

Vec2i DepthField::NodeNear(Vec2 point) const {
  return glm::clamp(Vec2i(glm::round((point - origin_) / cellSize)), Vec2i(0), size_ - 1);
}

void DepthField::MeasureFrom(Vec2 a, Vec2 b, float reach) {
  if (a == b) return;
  const Vec2i low = NodeNear(glm::min(a, b) - reach), high = NodeNear(glm::max(a, b) + reach);
  const Vec2 shareOfEdge = (b - a) / SqrLength(b - a);
  // Kept apart from the members, so that writing a depth can't be taken to change them.
  const Vec2 origin = origin_, from = a, to = b;
  for (int y = low.y; y <= high.y; ++y) {
    int x = low.x;
    for (float& squared : std::span(depths_).subspan(IndexOf({low.x, y}), high.x - low.x + 1)) {
      const Vec2 point = origin + Vec2(x++, y) * cellSize;
      squared = std::min(squared, SqrLength(point - Lerp(from, to, glm::dot(point - from, shareOfEdge))));
    }
  }
}

std::vector<std::vector<float>> DepthField::RowCrossings(std::span<const std::vector<Vec2>> paths) const {
  std::vector<std::vector<float>> crossings(size_.y);
  for (const std::vector<Vec2>& path : paths) {
    for (size_t previous = path.size() - 1, i = 0; i < path.size(); previous = i++) {
      const Vec2 a = path[previous], b = path[i];
      // The rows that one end lies above and the other doesn't, counted on the rows' own heights: far from the
      // origin several rows round to one height, which may be an end's.
      const auto [low, high] = std::minmax(RowsBelow(a.y), RowsBelow(b.y));
      for (int row = low; row < high; ++row) {
        const float y = PointOf({0, row}).y;
        crossings[row].push_back(Lerp(a.x, b.x, InverseLerp(a.y, b.y, y)));
      }
    }
  }
  return crossings;
}

int DepthField::RowsBelow(float height) const {
  // The rows' heights never fall, so those below `height` come first.
  const auto rows = std::views::iota(0, size_.y);
  return static_cast<int>(std::ranges::partition_point(rows, [&](int row) { return height > PointOf({0, row}).y; }) -
                          rows.begin());
}

void DepthField::NegateOutside(int row, std::vector<float>& crossings) {
  std::ranges::sort(crossings);
  size_t passed = 0;
  for (int x = 0; x < size_.x; ++x) {
    while (passed < crossings.size() && crossings[passed] < PointOf({x, row}).x) ++passed;
    if (passed % 2 == 0) depths_[IndexOf({x, row})] *= -1;
  }
}
