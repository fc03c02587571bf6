#include "engine/base/Polygon.h"

#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

/// An edge that isn't vertical, from left to right.
struct Span {
  float HeightAt(float x) const { return Lerp(left.y, right.y, InverseLerp(left.x, right.x, x)); }

  Vec2 left, right;
};

using Edge = std::pair<Vec2, Vec2>;

struct Before {
  bool operator()(Vec2 a, Vec2 b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
  bool operator()(const Edge& a, const Edge& b) const {
    return std::tie(a.first.x, a.first.y, a.second.x, a.second.y) <
           std::tie(b.first.x, b.first.y, b.second.x, b.second.y);
  }
};

}  // namespace

std::vector<std::vector<Vec2>> JoinedSolids(std::span<const std::vector<Vec2>> solids) {
  std::set<Edge, Before> edges;
  for (const std::vector<Vec2>& solid : solids) {
    for (size_t i = 0; i < solid.size(); ++i) {
      const Edge edge{solid[i], solid[(i + 1) % solid.size()]};
      if (!edges.erase({edge.second, edge.first})) edges.insert(edge);
    }
  }
  std::multimap<Vec2, Vec2, Before> next;
  for (const auto& [from, to] : edges) next.emplace(from, to);
  std::vector<std::vector<Vec2>> outlines;
  while (!next.empty()) {
    std::vector<Vec2>& outline = outlines.emplace_back();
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

float SignedArea(std::span<const Vec2> path) {
  float twice = 0;
  for (size_t p = path.size() - 1, q = 0; q < path.size(); p = q++) twice += Cross(path[p], path[q]);
  return twice / 2;
}

std::vector<Trapezoid> Trapezoids(std::span<const std::vector<Vec2>> paths) {
  std::vector<Trapezoid> pieces;
  std::vector<Span> spans;
  std::vector<float> cuts;
  for (const std::vector<Vec2>& path : paths) {
    for (size_t i = 0; i < path.size(); ++i) {
      const Vec2 a = path[i], b = path[(i + 1) % path.size()];
      if (a.x != b.x) spans.push_back(a.x < b.x ? Span{a, b} : Span{b, a});
      cuts.push_back(a.x);
    }
  }
  std::ranges::sort(cuts);
  cuts.erase(std::ranges::unique(cuts).begin(), cuts.end());

  // A trapezoid grows to the right for as long as the same two edges bound it.
  std::map<std::pair<const Span*, const Span*>, float> growingSince;
  for (const float x : cuts) {
    std::vector<const Span*> crossing;
    float reach = infinity;
    for (const Span& span : spans) {
      if (span.left.x > x || span.right.x <= x) continue;
      crossing.push_back(&span);
      reach = std::min(reach, span.right.x);
    }
    std::ranges::stable_sort(crossing, {}, [&](const Span* span) { return span->HeightAt((x + reach) / 2); });
    auto ended = std::exchange(growingSince, {});
    for (size_t i = 0; i + 1 < crossing.size(); i += 2) {
      const auto earlier = ended.extract({crossing[i], crossing[i + 1]});
      growingSince[{crossing[i], crossing[i + 1]}] = earlier ? earlier.mapped() : x;
    }
    for (const auto& [edges, left] : ended) {
      const auto [low, high] = edges;
      pieces.push_back({Vec2(left, low->HeightAt(left)), Vec2(x, low->HeightAt(x)), Vec2(x, high->HeightAt(x)),
                        Vec2(left, high->HeightAt(left))});
    }
  }
  return pieces;
}

}  // namespace engine
