/*
 * Cuts the area inside closed paths into convex pieces, and joins solids lying side by side into
 * outlines. `Trapezoids` sweeps from left to right over the x of the corners and pairs the edges
 * above each cut from the lowest up. `ConvexStrips` joins those pieces to their right neighbours,
 * tidying corners through `DropStraightCorners`. `JoinedSolids` works apart from these: it cancels
 * edges met in both directions and walks the rest into loops.
 */
#include "engine/base/Polygon.h"

#include <map>
#include <optional>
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

/// Without repeated corners, or corners on a straight line.
std::vector<Vec2> Simplified(const std::vector<Vec2>& corners) {
  constexpr float near = 1e-4f;
  std::vector<Vec2> kept;
  for (const Vec2 corner : corners) {
    // Measured from the last corner kept, so a run of tiny steps can't vanish whole: with x at 0,
    // 0.00006 and 0.00012, the second goes and the third stays. The first and last corners are
    // neighbours too, hence the loop that follows.
    if (kept.empty() || glm::distance(kept.back(), corner) >= near) kept.push_back(corner);
  }
  while (kept.size() > 1 && glm::distance(kept.back(), kept.front()) < near) kept.pop_back();
  DropStraightCorners(kept);
  return kept;
}

bool TurnsOnlyLeft(const std::vector<Vec2>& corners) {
  constexpr float slack = 1e-5f;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()], c = corners[(i + 2) % corners.size()];
    if (Cross(Normalized(b - a), Normalized(c - b)) < -slack) return false;
  }
  return true;
}

/// A run of trapezoids side by side, as its bottom from left to right and its top from right to left.
struct Strip {
  // Only this copy is simplified: the strip keeps its two lists apart so that it can still grow at
  // its right end.
  std::vector<Vec2> Corners() const {
    std::vector<Vec2> corners = bottom;
    corners.insert(corners.end(), top.begin(), top.end());
    return Simplified(corners);
  }

  std::vector<Vec2> bottom, top;
};

}  // namespace

void DropStraightCorners(std::vector<Vec2>& corners) {
  constexpr float straight = 1e-4f;  // the sine of the turn
  for (size_t i = 0; corners.size() > 3 && i < corners.size();) {
    const Vec2 before = corners[(i + corners.size() - 1) % corners.size()], after = corners[(i + 1) % corners.size()];
    const Vec2 in = Normalized(corners[i] - before), out = Normalized(after - corners[i]);
    // Doubling back also has a sine of zero, so the dot product must show that the path goes on
    // forwards. After a removal `i` stays, since the next corner has moved into its place.
    if (std::abs(Cross(in, out)) < straight && glm::dot(in, out) > 0) {
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

std::vector<std::vector<Vec2>> JoinedSolids(std::span<const std::vector<Vec2>> solids) {
  std::set<Edge, Before> edges;
  for (const std::vector<Vec2>& solid : solids) {
    for (size_t i = 0; i < solid.size(); ++i) {
      const Edge edge{solid[i], solid[(i + 1) % solid.size()]};
      // Only the exact reverse, with the same two ends, cancels an edge; overlapping along part of
      // the length leaves both.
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
      // Copied, because the entry is erased before the next one is looked up.
      const Vec2 to = at->second;
      next.erase(at);
      at = to == start ? next.end() : next.find(to);
    }
  }
  return outlines;
}

float SignedArea(std::span<const Vec2> path) {
  float twice = 0;
  // `p` trails `q` by one corner, starting from the last to close the path. The unit square sums
  // to 2 and gives 1; an empty path gives 0.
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
      // An upright edge has no single height at its x, so it only adds to the cuts.
      if (a.x != b.x) spans.push_back(a.x < b.x ? Span{a, b} : Span{b, a});
      cuts.push_back(a.x);
    }
  }
  std::ranges::sort(cuts);
  cuts.erase(std::ranges::unique(cuts).begin(), cuts.end());

  std::vector<const Span*> byLeft(spans.size());
  std::ranges::transform(spans, byLeft.begin(), [](const Span& span) { return &span; });
  std::ranges::sort(byLeft, {}, [](const Span* span) { return span->left.x; });
  auto nextToBegin = byLeft.begin();
  // The spans over the cut, in the order they were given, which decides between those of the same height.
  std::vector<const Span*> over;

  // A trapezoid grows to the right for as long as the same two edges bound it.
  std::map<std::pair<const Span*, const Span*>, float> growingSince;
  for (const float x : cuts) {
    for (; nextToBegin != byLeft.end() && (*nextToBegin)->left.x <= x; ++nextToBegin)
      over.insert(std::ranges::upper_bound(over, *nextToBegin), *nextToBegin);
    std::erase_if(over, [x](const Span* span) { return span->right.x <= x; });
    float reach = infinity;
    for (const Span* span : over) reach = std::min(reach, span->right.x);
    std::vector<const Span*> crossing = over;
    // Edges leaving the same corner are equally high at the cut, so they are compared further on,
    // before any of them ends: from (0, 0), edges to (2, 2) and (4, -4) are compared at x = 1, as
    // 1 and -1.
    std::ranges::stable_sort(crossing, {}, [&](const Span* span) { return span->HeightAt((x + reach) / 2); });
    auto ended = std::exchange(growingSince, {});
    // Inside lies between the first and second edge, outside between the second and third, and so
    // on. A pair already growing keeps its old left side. A square from 0 to 3 with a square hole
    // from 1 to 2 gives four pieces: left, below, above and right of the hole.
    for (size_t i = 0; i + 1 < crossing.size(); i += 2) {
      const auto earlier = ended.extract({crossing[i], crossing[i + 1]});
      growingSince[{crossing[i], crossing[i + 1]}] = earlier ? earlier.mapped() : x;
    }
    // Pairs that weren't carried over stop at this cut. No span goes beyond the last cut, so
    // everything still growing comes out there.
    for (const auto& [edges, left] : ended) {
      const auto [low, high] = edges;
      pieces.push_back({Vec2(left, low->HeightAt(left)), Vec2(x, low->HeightAt(x)), Vec2(x, high->HeightAt(x)),
                        Vec2(left, high->HeightAt(left))});
    }
  }
  return pieces;
}

std::vector<std::vector<Vec2>> ConvexStrips(std::span<const std::vector<Vec2>> paths, size_t mostCorners) {
  constexpr float sameHeight = 1e-4f;
  const std::vector<Trapezoid> pieces = Trapezoids(paths);
  std::multimap<float, size_t> byLeft;
  for (size_t i = 0; i < pieces.size(); ++i) byLeft.emplace(pieces[i][0].x, i);
  std::vector<bool> taken(pieces.size());
  // The right neighbour that shares this one's whole right side.
  const auto neighbour = [&](const Trapezoid& piece) -> std::optional<size_t> {
    // Exact equality works for x, as both sides come from the same cut; the heights are
    // interpolated and need a tolerance.
    const auto [from, to] = byLeft.equal_range(piece[1].x);
    for (auto at = from; at != to; ++at) {
      const Trapezoid& other = pieces[at->second];
      if (!taken[at->second] && std::abs(other[0].y - piece[1].y) < sameHeight &&
          std::abs(other[3].y - piece[2].y) < sameHeight) {
        return at->second;
      }
    }
    return std::nullopt;
  };

  std::vector<std::vector<Vec2>> strips;
  for (const auto& [left, first] : byLeft) {
    if (taken[first]) continue;
    taken[first] = true;
    const Trapezoid& start = pieces[first];
    Strip strip{{start[0], start[1]}, {start[2], start[3]}};
    for (const Trapezoid* last = &start; const std::optional<size_t> next = neighbour(*last);) {
      const Trapezoid& piece = pieces[*next];
      Strip longer = strip;
      longer.bottom.push_back(piece[1]);
      longer.top.insert(longer.top.begin(), piece[2]);
      const std::vector<Vec2> corners = longer.Corners();
      // The piece stays untaken, so the outer loop comes to it later and starts a strip there. The
      // limit only stops joining: a lone trapezoid comes out even if it has more corners.
      if (corners.size() > mostCorners || !TurnsOnlyLeft(corners)) break;
      strip = std::move(longer);
      taken[*next] = true;
      last = &piece;
    }
    strips.push_back(strip.Corners());
  }
  return strips;
}

}  // namespace engine
