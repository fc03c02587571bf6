#include "geometry/scenery/Ground.h"

#include "engine/base/Polygon.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/scenery/GroundPainter.h"

using namespace engine;

template <>
struct engine::Codec<Ground::Corner> {
  static void Read(Ground::Corner& corner, const Node& node, Reader& reader) {
    std::array<float, 3> numbers{0, 0, corner.rounding};
    reader.ReadNumbers(node, numbers, 2);
    corner = {{numbers[0], numbers[1]}, numbers[2]};
  }
};

namespace {

constexpr float outOfSight = 30;
constexpr float gentleTurn = 50;
constexpr float degreesPerPiece = 12;
constexpr float longestPiece = 1;

using Edge = std::pair<Vec2, Vec2>;

bool Crosses(const Edge& a, const Edge& b) {
  const auto straddles = [](const Edge& line, const Edge& ends) {
    const Vec2 along = line.second - line.first;
    return Cross(along, ends.first - line.first) * Cross(along, ends.second - line.first) < 0;
  };
  return straddles(a, b) && straddles(b, a);
}

std::vector<Vec2> FrameAround(std::span<const std::vector<Vec2>> paths) {
  Rect frame = Rect::Nothing();
  for (const std::vector<Vec2>& path : paths) {
    for (const Vec2 point : path) frame.Include(point);
  }
  frame = frame.Grown(outOfSight);
  return {frame.min, {frame.min.x, frame.max.y}, frame.max, {frame.max.x, frame.min.y}};
}

}  // namespace

void Ground::Describe(Type<Ground>& type) {
  type.Required("style", &Ground::style)
      .Field("outline", &Ground::outline)
      .Field("hollows", &Ground::hollows)
      .Field("bare", &Ground::bare)
      .Field("seed", &Ground::seed)
      .Shorthand("outline");
}
ENGINE_COMPONENT(Ground);

void Ground::Validate(Problems& problems) const {
  std::vector<Outline> all = hollows;
  if (!outline.empty()) all.push_back(outline);
  std::vector<Edge> edges;
  for (const Outline& corners : all) {
    if (corners.size() < 3) problems.Add("an outline needs three corners or more");
    for (size_t i = 0; i < corners.size(); ++i) {
      const Edge edge{corners[i].point, corners[(i + 1) % corners.size()].point};
      if (std::ranges::any_of(edges, [&](const Edge& other) { return Crosses(edge, other); })) {
        problems.Add("the outline crosses itself after [{}, {}]", edge.first.x, edge.first.y);
      }
      edges.push_back(edge);
    }
  }
}

void Ground::OnCreate() {
  PolygonCollider* collider = object().Get<PolygonCollider>();
  std::vector<Path> paths = RoundedPaths();
  if (collider && paths.empty()) {
    paths = collider->paths();
    if (MeshRenderer* undressed = object().Get<MeshRenderer>()) undressed->mesh = nullptr;
  } else if (collider) {
    collider->SetPaths(paths);
  }
  std::erase_if(paths, [](const Path& path) { return path.size() < 3; });
  if (paths.empty()) Fail("{} has no outline", object().path());
  for (Path& path : paths) {
    const bool isHollow = &path != &paths.front();
    if ((SignedArea(path) > 0) != isHollow) std::ranges::reverse(path);
  }

  // The place goes into the seed, so that two slabs of one shape are not dressed alike.
  Rng rng(seed + RoundToInt(glm::dot(transform().position2() + paths[0][0], {31, 17})));
  PaperLayers layers;
  GroundPainter(paths, *style, layers).Paint(bare, rng);
  layers.AttachTo(object());
}

std::vector<Ground::Path> Ground::RoundedPaths() const {
  std::vector<Path> paths;
  paths.reserve(hollows.size());
  for (const Outline& hollow : hollows) paths.push_back(Rounded(hollow));
  if (paths.empty() && outline.empty()) return paths;
  paths.insert(paths.begin(), outline.empty() ? FrameAround(paths) : Rounded(outline));
  return paths;
}

Ground::Path Ground::Rounded(const Outline& corners) const {
  Path path;
  const auto add = [&](Vec2 point) {
    if (path.empty() || glm::distance(point, path.back()) > 0.01f) path.push_back(point);
  };
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner = corners[i].point;
    const Vec2 back = corners[(i + corners.size() - 1) % corners.size()].point - corner;
    const Vec2 ahead = corners[(i + 1) % corners.size()].point - corner;
    const float turn = Angle(-back, ahead);
    const float byStyle = turn < gentleTurn ? style->hillRounding : style->rounding;
    const float rounding = corners[i].rounding < 0 ? byStyle : corners[i].rounding;
    const Vec2 from = corner + ClampLength(back / 2.f, rounding), to = corner + ClampLength(ahead / 2.f, rounding);
    const int pieces = std::max(1, CeilToInt(std::max(turn / degreesPerPiece, glm::distance(from, to) / longestPiece)));
    for (int k = 0; k <= pieces; ++k) {
      const float t = static_cast<float>(k) / pieces;
      add(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  if (path.size() > 1 && glm::distance(path.front(), path.back()) <= 0.01f) path.pop_back();
  return path;
}
