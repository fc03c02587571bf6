#include "geometry/scenery/Ground.h"

#include <map>
#include <set>

#include "engine/base/Polygon.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/scenery/GroundPainter.h"
#include "geometry/terrain/MeshColliders.h"
#include "geometry/terrain/Terrain.h"
#include "geometry/terrain/VertexBlock.h"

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
using Path = std::vector<Vec2>;

struct Before {
  bool operator()(Vec2 a, Vec2 b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
  bool operator()(const Edge& a, const Edge& b) const {
    return std::tie(a.first.x, a.first.y, a.second.x, a.second.y) <
           std::tie(b.first.x, b.first.y, b.second.x, b.second.y);
  }
};

/// Solids laid side by side as one: an edge that two of them share, each going its own way round, is inside.
/// Each piece must have the air on its left; so have the outlines that come out, those of holes included.
std::vector<Path> Joined(std::span<const Path> pieces) {
  std::set<Edge, Before> edges;
  for (const Path& piece : pieces) {
    for (size_t i = 0; i < piece.size(); ++i) {
      const Edge edge{piece[i], piece[(i + 1) % piece.size()]};
      if (!edges.erase({edge.second, edge.first})) edges.insert(edge);
    }
  }
  std::multimap<Vec2, Vec2, Before> next;
  for (const auto& [from, to] : edges) next.emplace(from, to);
  std::vector<Path> outlines;
  while (!next.empty()) {
    Path& outline = outlines.emplace_back();
    const Vec2 start = next.begin()->first;
    for (auto at = next.begin(); at != next.end();) {
      outline.push_back(at->first);
      const Vec2 to = at->second;
      next.erase(at);
      at = to == start ? next.end() : next.find(to);
    }
  }
  return outlines;
}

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
  std::vector<Path> paths = RoundedPaths();
  if (paths.empty()) {
    paths = BuiltOutlines();
  } else if (PolygonCollider* collider = object().Get<PolygonCollider>()) {
    collider->SetPaths(paths);
  }
  std::erase_if(paths, [](const Path& path) { return path.size() < 3; });
  if (paths.empty()) Fail("{} has no outline", object().path());

  // The place goes into the seed, so that two slabs of one shape are not dressed alike.
  Rng rng(seed + RoundToInt(glm::dot(transform().position2() + paths[0][0], {31, 17})));
  PaperLayers layers;
  GroundPainter(paths, *style, layers).Paint(bare, rng);
  layers.AttachTo(object());
}

std::vector<Ground::Path> Ground::BuiltOutlines() const {
  std::vector<Path> pieces;
  const auto gather = [&](Object& built) {
    const Mat4 toGround = glm::inverse(transform().localToWorld()) * built.transform().localToWorld();
    MeshRenderer* undressed = built.Get<MeshRenderer>();
    std::vector<Path> outlines;
    if (const PolygonCollider* collider = built.Get<PolygonCollider>()) {
      outlines = collider->paths();
    } else if (undressed && undressed->mesh) {
      outlines = Bobolulu::Terrain::OutlinesOf(*undressed->mesh, built);
    }
    if (undressed) undressed->mesh = nullptr;
    for (Path& outline : outlines) {
      for (Vec2& point : outline) point = Vec2(toGround * Vec4(point, 0, 1));
      if (SignedArea(outline) > 0) std::ranges::reverse(outline);
      pieces.push_back(std::move(outline));
    }
  };
  const auto builds = [](const Object& piece) {
    return piece.Get<Bobolulu::Terrain::VertexBlock>() || piece.Get<Bobolulu::Terrain::Terrain>();
  };
  if (builds(object()) || object().Get<PolygonCollider>()) gather(object());
  for (Transform* child : transform().children()) {
    if (builds(child->object()) && !child->object().Get<Ground>()) gather(child->object());
  }
  return pieces.size() > 1 ? Joined(pieces) : pieces;
}

std::vector<Ground::Path> Ground::RoundedPaths() const {
  std::vector<Path> paths;
  paths.reserve(hollows.size());
  for (const Outline& hollow : hollows) paths.push_back(Rounded(hollow));
  if (paths.empty() && outline.empty()) return paths;
  paths.insert(paths.begin(), outline.empty() ? FrameAround(paths) : Rounded(outline));
  for (Path& path : paths) {
    const bool isHollow = &path != &paths.front();
    if ((SignedArea(path) > 0) != isHollow) std::ranges::reverse(path);
  }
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
