#include "geometry/scenery/GroundPainter.h"

#include "engine/base/Polygon.h"

using namespace engine;

namespace {

// Ground lies just behind the characters, who are at 0.
constexpr float shadowZ = 1.01f;
constexpr float fillZ = 1;
constexpr float stratumZStep = 0.01f;
constexpr float lipEdgeZ = 0.81f;
constexpr float lipZ = 0.8f;

constexpr float shadowLift = 2;
constexpr float waveLength = 7;
constexpr float lipStep = 0.22f;
/// Hides the fill's own edge, and lets feet sink in a little.
constexpr float lipRise = 0.04f;
constexpr float lipEdgeShare = 0.35f;
/// The lip grows where the normal's y is above this.
constexpr float steepestLip = 0.45f;

constexpr std::array<Vec2i, 4> cellCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// The part of a cell where a value, given at its corners, is positive.
std::vector<Vec2> PositivePart(Vec2 cellOrigin, const std::array<float, 4>& values) {
  const auto corner = [&](size_t i) { return cellOrigin + Vec2(cellCorners[i]) * DepthField::cellSize; };
  std::vector<Vec2> part;
  part.reserve(2 * values.size());
  for (size_t i = 0; i < 4; ++i) {
    const size_t next = (i + 1) % 4;
    if (values[i] > 0) part.push_back(corner(i));
    if ((values[i] > 0) == (values[next] > 0)) continue;
    part.push_back(Lerp(corner(i), corner(next), InverseLerp(values[i], values[next], 0)));
  }
  return part;
}

/// Keeps the corners, and adds points between those that lie more than a step apart.
std::vector<Vec2> Subdivided(std::span<const Vec2> line, float step) {
  std::vector<Vec2> points{line.front()};
  for (size_t i = 1; i < line.size(); ++i) {
    const int pieces = CeilToInt(glm::distance(line[i - 1], line[i]) / step);
    for (int k = 1; k <= pieces; ++k) points.push_back(Lerp(line[i - 1], line[i], static_cast<float>(k) / pieces));
  }
  return points;
}

/// How far below a stratum's depth the nodes lie, in two rows: those below a row of cells, and those above.
class StratumRows {
 public:
  StratumRows(const DepthField& field, const GroundStyle::Stratum& stratum)
      : field_(field),
        stratum_(stratum),
        sway_(std::abs(stratum.waviness)),
        lesser_(field.size().x),
        greater_(field.size().x) {
    MoveUpTo(0);
  }

  /// Makes the nodes at height `y` the upper row.
  void MoveUpTo(int y) {
    y_ = y;
    std::swap(below_[0], below_[1]);
    std::swap(waved_[0], waved_[1]);
    below_[1].resize(field_.size().x);
    std::ranges::transform(field_.Row(y), below_[1].begin(), [depth = stratum_.depth](float d) { return d - depth; });
    waved_[1].assign(field_.size().x, unknown);
    // Unlike the ranges version, this one goes by the first row's end alone, which lets it take four at once.
    const auto lower = below_[0].begin(), lowerEnd = below_[0].end(), upper = below_[1].begin();
    std::transform(lower, lowerEnd, upper, lesser_.begin(), [](float a, float b) { return std::min(a, b); });
    std::transform(lower, lowerEnd, upper, greater_.begin(), [](float a, float b) { return std::max(a, b); });
  }

  // The wave moves the stratum's edge by its waviness at most, so a cell further than that from the edge is whole or
  // empty whatever the wave does.
  bool SurelyWhole(int x) const { return std::min(lesser_[x], lesser_[x + 1]) > sway_; }
  bool SurelyEmpty(int x) const { return std::max(greater_[x], greater_[x + 1]) <= -sway_; }

  /// With the wave, from the lower left corner of the cell to the right of `x` and anticlockwise.
  std::array<float, 4> CornersOf(int x) { return {WavedAt(x, 0), WavedAt(x + 1, 0), WavedAt(x + 1, 1), WavedAt(x, 1)}; }

 private:
  static constexpr float unknown = std::numeric_limits<float>::quiet_NaN();

  /// The wave is costly, so it is worked out only where a cell needs it, and once.
  float WavedAt(int x, int row) {
    float& depth = waved_[row][x];
    if (!std::isnan(depth)) return depth;
    const float below = below_[row][x];
    if (std::abs(below) > stratum_.waviness + 2 * DepthField::cellSize) return depth = below;
    const Vec2 wave = field_.PointOf({x, y_ - 1 + row}) / waveLength + stratum_.depth;
    return depth = below + stratum_.waviness * (2 * Clamp01(Perlin(wave.x, wave.y)) - 1);
  }

  const DepthField& field_;
  const GroundStyle::Stratum& stratum_;
  const float sway_;
  int y_ = 0;
  std::array<std::vector<float>, 2> below_, waved_;
  /// Of the two nodes at each x, the lesser and the greater depth, wave aside.
  std::vector<float> lesser_, greater_;
};

}  // namespace

void GroundPainter::Paint(std::span<const Rect> bare, Rng& rng) {
  for (const Trapezoid& piece : Trapezoids(paths_)) layers_.AddQuad(piece, fillZ, style_.fill);
  for (Path path : paths_) {
    path.push_back(path.front());
    if (style_.shadow) PaintShadow(path);
    if (style_.lip) PaintLips(path);
    for (const Dressing& kind : style_.dressing) {
      if (kind.on != Dressing::Place::Inside) kind.StrewAlong(path, bare, rng, layers_);
    }
  }
  if (reach() == 0) return;
  const DepthField field(paths_, reach() + DepthField::cellSize);
  float z = fillZ;
  for (const GroundStyle::Stratum& stratum : style_.strata) PaintStratum(field, stratum, z -= stratumZStep);
  for (const Dressing& kind : style_.dressing) {
    if (kind.on == Dressing::Place::Inside) Bury(field, kind, rng);
  }
}

float GroundPainter::reach() const {
  float deepest = 0;
  for (const GroundStyle::Stratum& stratum : style_.strata) {
    deepest = std::max(deepest, stratum.depth + stratum.waviness);
  }
  for (const Dressing& kind : style_.dressing) {
    if (kind.on == Dressing::Place::Inside) deepest = std::max(deepest, kind.sink.y);
  }
  return deepest;
}

void GroundPainter::PaintShadow(const Path& path) {
  const Vec2 offset = Mesh::shadowOffset * shadowLift;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 a = path[i], b = path[i + 1];
    if (Cross(b - a, offset) > 0) layers_.AddQuad({a, b, b + offset, a + offset}, shadowZ, Mesh::shadowColor);
  }
}

void GroundPainter::PaintStratum(const DepthField& field, const GroundStyle::Stratum& stratum, float z) {
  constexpr int cellsPerTile = PaperLayers::tileSize / DepthField::cellSize;
  StratumRows rows(field, stratum);
  for (int y = 0; y + 1 < field.size().y; ++y) {
    rows.MoveUpTo(y + 1);
    // Whole cells side by side are joined into one quad, up to the edge of their tile.
    int wholeSince = 0;
    const auto endWholeCells = [&](int x) {
      if (x == wholeSince) return;
      const Vec2 low = field.PointOf({wholeSince, y}), high = field.PointOf({x, y + 1});
      layers_.AddQuad({low, {high.x, low.y}, high, {low.x, high.y}}, z, stratum.color);
      wholeSince = x;
    };
    const auto breakWholeCellsAt = [&](int x) {
      endWholeCells(x);
      wholeSince = x + 1;
    };
    for (int x = 0; x + 1 < field.size().x; ++x) {
      if (x % cellsPerTile == 0) endWholeCells(x);
      if (rows.SurelyWhole(x)) continue;
      if (rows.SurelyEmpty(x)) {
        breakWholeCellsAt(x);
        continue;
      }
      const std::array depths = rows.CornersOf(x);
      if (std::ranges::min(depths) > 0) continue;
      breakWholeCellsAt(x);
      if (std::ranges::max(depths) > 0)
        layers_.AddConvex(PositivePart(field.PointOf({x, y}), depths), z, stratum.color);
    }
  }
}

void GroundPainter::PaintLips(const Path& path) {
  const size_t edges = path.size() - 1;
  const auto isTop = [&](size_t edge) { return Normalized(path[edge + 1] - path[edge]).x > steepestLip; };
  for (size_t first = 0; first < edges; ++first) {
    if (!isTop(first) || isTop((first + edges - 1) % edges)) continue;
    Path top{path[first]};
    for (size_t edge = first; isTop(edge); edge = (edge + 1) % edges) top.push_back(path[edge + 1]);
    PaintLip(Subdivided(top, lipStep));
  }
}

void GroundPainter::PaintLip(const Path& top) {
  const GroundLip& lip = *style_.lip;
  const auto thicknessAt = [&](float x) {
    if (lip.scallop <= 0) return lip.thickness;
    const float fromEnd = Clamp01(std::min(x - top.front().x, top.back().x - x) / lip.thickness);
    const float curve = 0.85f + 0.25f * std::abs(std::sin(pi * x / lip.scallop));
    return lip.thickness * curve * std::sqrt(fromEnd * (2 - fromEnd));
  };
  for (size_t i = 0; i + 1 < top.size(); ++i) {
    const Vec2 a = top[i], b = top[i + 1];
    const Vec2 downA = -up2 * thicknessAt(a.x), downB = -up2 * thicknessAt(b.x);
    layers_.AddQuad({a, b, b + downB * (1 + lipEdgeShare), a + downA * (1 + lipEdgeShare)}, lipEdgeZ, lip.edge);
    layers_.AddQuad({a + up2 * lipRise, b + up2 * lipRise, b + downB, a + downA}, lipZ, lip.color);
  }
}

void GroundPainter::Bury(const DepthField& field, const Dressing& kind, Rng& rng) {
  const int stride = std::max(1, RoundToInt(kind.every / DepthField::cellSize));
  for (int y = 0; y < field.size().y; y += stride) {
    for (int x = 0; x < field.size().x; x += stride) {
      const Vec2i node = glm::min(Vec2i{x + rng.Range(0, stride), y + rng.Range(0, stride)}, field.size() - 1);
      if (field.At(node) < kind.sink.x || field.At(node) > kind.sink.y) continue;
      const Vec2 point = field.PointOf(node) + rng.InsideUnitCircle() * (DepthField::cellSize / 2);
      kind.Put(point, kind.lean * rng.Range(-180.f, 180.f), rng, layers_);
    }
  }
}
