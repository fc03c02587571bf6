/*
 * Samples hills and noise into a grid of heights, draws that grid as coloured triangles, and
 * answers height, normal and ray queries from the same numbers. Creation fills the heights and
 * their extremes first, because mesh colours and ray clipping read them, and then adds the field
 * to the space that casts search. The mesh and the height query must cut each cell along the same
 * diagonal, or hits would leave the drawn surface. The second component uses such a cast at its
 * start to set its object down on the ground.
 */
#include "engine/physics/HeightField.h"

#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Space.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

/// How finely a cast looks for the surface, in cells; the crossing is then found exactly.
constexpr float castStep = 0.25f;
constexpr int refinements = 24;

}  // namespace

void HeightField::Hill::Describe(Type<Hill>& type) {
  type.Required("at", &Hill::at).Field("radius", &Hill::radius).Field("height", &Hill::height);
}

void HeightField::Describe(Type<HeightField>& type) {
  type.Order(Order::Engine)
      .Field("size", &HeightField::size)
      .Field("cells", &HeightField::cells)
      .Field("hills", &HeightField::hills)
      .Field("noise", &HeightField::noise)
      .Field("noiseScale", &HeightField::noiseScale)
      .Field("colors", &HeightField::colors)
      .Field("light", &HeightField::light)
      .Field("shade", &HeightField::shade);
}
ENGINE_COMPONENT(HeightField);

void HeightField::Validate(Problems& problems) const {
  if (cells < 1 || cells > 256) problems.Add("a height field has 1 to 256 cells along a side, not {}", cells);
  // Written as a negated comparison so that a NaN size is refused too.
  if (!(size.x > 0) || size.x != size.y) problems.Add("a height field is square, with a size above 0");
  for (const Hill& hill : hills) {
    if (!(hill.radius > 0)) problems.Add("a hill's radius must be above 0");
  }
}

// `size` and `cells` must stay as they are after this: the queries read them afresh to index
// `heights_`, which is filled just here.
void HeightField::OnCreate() {
  // There is one more point than cells along a side: 2 cells over a size of 4 put points at -2, 0
  // and 2.
  const int side = cells + 1;
  heights_.assign(static_cast<size_t>(side * side), 0);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const Vec2 point = Vec2(column, row) * CellSize() - size / 2.f;
      heights_[static_cast<size_t>(row * side + column)] = Lift(point);
    }
  }
  const auto [lowest, highest] = std::ranges::minmax(heights_);
  lowest_ = lowest;
  highest_ = highest;
  BuildMesh();
  Space::Get().Add(*this);
}

// Hills that overlap add up, and a negative height digs a hollow. The cosine eases from the full
// height at the centre to 0 at the radius, level at both ends: a hill of height 4 and radius 10
// gives 2 at a distance of 5. A noise sample of 0.5 leaves the ground unchanged.
float HeightField::Lift(Vec2 local) const {
  float height = noise == 0 ? 0 : noise * (2 * Perlin(local.x * noiseScale + 0.5f, local.y * noiseScale + 0.5f) - 1);
  for (const Hill& hill : hills) {
    const float reach = glm::length(local - hill.at) / hill.radius;
    if (reach < 1) height += hill.height * (0.5f + 0.5f * std::cos(reach * pi));
  }
  return height;
}

// The outer edges count as covered, so `HeightAt` has to cope with a point exactly on the far
// ones.
bool HeightField::Covers(Vec2 local) const {
  const Vec2 grid = (local + size / 2.f) / CellSize();
  return grid.x >= 0 && grid.y >= 0 && grid.x <= static_cast<float>(cells) && grid.y <= static_cast<float>(cells);
}

float HeightField::HeightAt(Vec2 local) const {
  if (!Covers(local)) return 0;
  const Vec2 grid = (local + size / 2.f) / CellSize();
  // A point on the far edge would fall into a cell past the last: with 32 cells over a size of 32,
  // x = 16 gives 32. The minimum puts it in column 31, with `within.x` at 1.
  const int column = std::min(FloorToInt(grid.x), cells - 1), row = std::min(FloorToInt(grid.y), cells - 1);
  const Vec2 within = grid - Vec2(column, row);
  const auto at = [&](int c, int r) { return heights_[static_cast<size_t>((row + r) * (cells + 1) + column + c)]; };
  // Each cell is cut along the diagonal from its first corner to its far one.
  if (within.x >= within.y) {
    // Goes along x first, then along z, over the triangle's own corners. Heights of 0, 2 and 3 at
    // its first, right and far corners give 0 + 2 * 0.5 + 1 * 0.25 = 1.25 at (0.5, 0.25). On the
    // diagonal both formulas agree, so the surface has no gap.
    return at(0, 0) + (at(1, 0) - at(0, 0)) * within.x + (at(1, 1) - at(1, 0)) * within.y;
  }
  return at(0, 0) + (at(1, 1) - at(0, 1)) * within.x + (at(0, 1) - at(0, 0)) * within.y;
}

Vec3 HeightField::NormalAt(Vec2 local) const {
  // The facet is flat, so its slope is the same anywhere on it: measure it a little way inside.
  const float cell = CellSize();
  const Vec2 grid = (local + size / 2.f) / cell;
  // Clamping gives a point off the grid the normal of a facet at the border, where `HeightAt`
  // alone would report flat ground at 0.
  const Vec2 corner = glm::clamp(glm::floor(grid), Vec2(0), Vec2(static_cast<float>(cells - 1)));
  const Vec2 within = glm::clamp(grid - corner, Vec2(0), Vec2(1));
  const bool lower = within.x >= within.y;
  // This is the facet's centroid, (2/3, 1/3) or (1/3, 2/3) of the cell. The sixth of a cell added
  // below along either axis stays on the same facet, so neither slope mixes in its neighbour.
  const Vec2 inside = (corner + (lower ? Vec2(2, 1) : Vec2(1, 2)) / 3.f) * cell - size / 2.f;
  const float h = HeightAt(inside);
  const float dx = (HeightAt(inside + Vec2(cell / 6, 0)) - h) / (cell / 6);
  const float dz = (HeightAt(inside + Vec2(0, cell / 6)) - h) / (cell / 6);
  return glm::normalize(Vec3(-dx, 1, -dz));
}

std::optional<float> HeightField::CastLocal(Vec3 origin, Vec3 direction, float length) const {
  // Off the grid the gap is infinite, so a ray that starts beside the field counts as above it,
  // however low it is.
  const auto above = [&](float distance) {
    const Vec3 point = origin + direction * distance;
    return Covers({point.x, point.z}) ? point.y - HeightAt({point.x, point.z}) : infinity;
  };
  // A ray that starts under the ground is inside it, and meets nothing.
  if (above(0) < 0) return std::nullopt;
  const std::optional<std::pair<float, float>> span = SpanOver(origin, direction, length);
  if (!span) return std::nullopt;
  const auto [from, to] = *span;
  // Coming in through the field's side under its surface.
  if (above(from) <= 0) return from;
  const float step = CellSize() * castStep;
  // Steps until a sample is at or below the surface; the crossing then lies between `low` and
  // `high`.
  for (float low = from; low < to; low += step) {
    const float high = std::min(low + step, to);
    if (above(high) > 0) continue;
    float outside = low, inside = high;
    // `outside` stays above the surface and `inside` at or below it, so their middle always
    // replaces the end on its own side.
    for (int i = 0; i < refinements; ++i) {
      const float middle = (outside + inside) / 2;
      (above(middle) > 0 ? outside : inside) = middle;
    }
    return inside;
  }
  return std::nullopt;
}

// Narrows the span axis by axis. For heights from 0 to 2, a ray straight down from y = 10 is kept
// from 8 to 10 along its way. A ray parallel to an axis's bounds cannot be divided by its zero
// direction, so it passes or fails there as a whole.
std::optional<std::pair<float, float>> HeightField::SpanOver(Vec3 origin, Vec3 direction, float length) const {
  float from = 0, to = length;
  const auto within = [&](float start, float along, float low, float high) {
    if (along == 0) return start >= low && start <= high;
    const float first = (low - start) / along, second = (high - start) / along;
    from = std::max(from, std::min(first, second));
    to = std::min(to, std::max(first, second));
    return true;
  };
  const Vec2 half = size / 2.f;
  // Only over the grid, and between its lowest and highest points, can the ray meet the surface.
  const bool crosses = within(origin.x, direction.x, -half.x, half.x) &&
                       within(origin.z, direction.z, -half.y, half.y) &&
                       within(origin.y, direction.y, lowest_, highest_);
  if (!crosses || from > to) return std::nullopt;
  return std::pair(from, to);
}

void HeightField::BuildMesh() {
  mesh_ = std::make_shared<Mesh>();
  mesh_->solid = true;
  const Vec3 toLight = glm::normalize(light);
  const int side = cells + 1;
  const auto corner = [&](int column, int row) {
    const Vec2 flat = Vec2(column, row) * CellSize() - size / 2.f;
    return Vec3(flat.x, heights_[static_cast<size_t>(row * side + column)], flat.y);
  };
  const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const float height = (a.y + b.y + c.y) / 3;
    // The sign turns the normal upwards whichever way the corners run. With a shade of 0.35, a
    // facet facing the light keeps its full colour and one at a right angle to it or beyond gets
    // 0.65 of it.
    const float lit = 1 - shade * (1 - std::max(0.f, glm::dot(normal * Sign(normal.y), toLight)));
    const Color color = colors.Evaluate(InverseLerp(lowest_, highest_, height)) * Color{lit, lit, lit, 1};
    // Facets share no vertices, so each keeps a single flat colour instead of blending into its
    // neighbours.
    mesh_->AddTriangle(mesh_->AddVertex(a, color), mesh_->AddVertex(b, color), mesh_->AddVertex(c, color));
  };
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      const Vec3 first = corner(column, row), right = corner(column + 1, row);
      const Vec3 far = corner(column + 1, row + 1), left = corner(column, row + 1);
      facet(first, far, right);
      facet(first, left, far);
    }
  }
  mesh_->RecalculateBounds();
  MeshRenderer* renderer = object().Get<MeshRenderer>();
  if (!renderer) renderer = &object().Add<MeshRenderer>();
  renderer->mesh = mesh_;
}

}  // namespace engine

namespace engine {
namespace {

constexpr float groundSearch = 1000;

}  // namespace

void OnGround::Describe(Type<OnGround>& type) {
  type.Order(Order::Engine).Field("lift", &OnGround::lift).Field("layers", &OnGround::layers).Shorthand("lift");
}
ENGINE_COMPONENT(OnGround);

void OnGround::OnStart() {
  const Vec3 place = transform().position();
  // Starting high above matters because a height field ignores rays that start under its surface.
  // An object at y = 5 searches from 1005 down to -995, so it can be raised as well as lowered.
  const Vec3 above(place.x, place.y + groundSearch, place.z);
  if (const std::optional<SpaceHit> hit = Space::Raycast(above, -up, 2 * groundSearch, layers)) {
    transform().SetPosition(hit->point + up * lift);
  }
}

}  // namespace engine
