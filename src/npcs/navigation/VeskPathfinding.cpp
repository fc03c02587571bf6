/*
 * Picks random destinations inside a polygon and asks the cell graph for a way there. FindPoints
 * gathers the graph's nodes within the outline, and those then serve as the choice of random
 * points and path ends. They are pointers into the graph, so they must be gathered again when its
 * nodes are replaced.
 */
#include "npcs/navigation/VeskPathfinding.h"

#include "core/Tiers.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

bool IsDefined(const PathfindingBounds* bounds) {
  if (!bounds) Log::Info("<b>Pathfinding</b>: WanderBounds has not been defined!");
  return bounds != nullptr;
}

}  // namespace

void PathfindingBounds::Describe(Type<PathfindingBounds>& type) {
  type.Required("polyCol", &PathfindingBounds::polyCol).Required("graph", &PathfindingBounds::graph);
}
ENGINE_COMPONENT(PathfindingBounds);

void PathfindingBounds::OnCreate() {
  // The bounds are read while the collider is still switched on.
  fullBounds = polyCol->bounds();
  polyCol->SetEnabled(false);
}

bool PathfindingBounds::Contains(Vec2 point) const {
  // A collider that is switched off answers no queries, so count the edges to the right of the point.
  const Vec2 local = XY(polyCol->transform().PointToLocal(WithZ(point))) - polyCol->offset();
  const std::vector<Vec2>& corners = polyCol->points();
  bool inside = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    // An edge counts if exactly one end is above the point, so a shared corner isn't counted twice
    // and a level edge never reaches the division. In a square from (0, 0) to (4, 4), the point
    // (1, 2) has only the edge at x = 4 to its right: one crossing, so inside.
    if ((a.y > local.y) != (b.y > local.y) && local.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, local.y)))
      inside = !inside;
  }
  return inside;
}

std::optional<Vec2> PathfindingBounds::GetRandomPoint() const {
  // Without this check the graph would take empty bounds for none and pick from all its nodes.
  return nodes.empty() ? std::nullopt : graph->GetRandomPoint(this);
}

std::optional<Vec2> PathfindingBounds::GetRandomAround(Vec2 fromPosition, float radius) {
  constexpr int attempts = 20;
  for (int i = 0; i < attempts; ++i) {
    const Vec2 candidate = fromPosition + Random().InsideUnitCircle() * radius;
    // Points are drawn from the whole circle and those outside the polygon are thrown away. After
    // twenty misses a node's point is taken instead, which may be farther off than the radius.
    if (Contains(candidate)) return RandomPoint = candidate;
  }
  const std::optional<Vec2> anywhere = GetRandomPoint();
  if (anywhere) RandomPoint = *anywhere;
  return anywhere;
}

void PathfindingBounds::FindPoints() {
  nodes.clear();
  for (const PF_Node& node : graph->nodes) {
    if (Contains(node.position)) nodes.push_back(&node);
  }
}

bool PathfindingBounds::DoesItExistsInTheList(Vec2 position) const {
  return std::ranges::any_of(nodes, [&](const PF_Node* node) { return node->IsAt(position); });
}

void VeskPathfinding::Describe(Type<VeskPathfinding>& type) {
  type.Order(Tier::Managers).Required("graph", &VeskPathfinding::graph);
}
ENGINE_COMPONENT(VeskPathfinding);

std::optional<PF_Path> VeskPathfinding::GetRandomPath(Vec2 startPos, const PathfindingBounds* bounds) const {
  // Missing bounds are logged and give no path.
  const std::optional<Vec2> end = IsDefined(bounds) ? bounds->GetRandomPoint() : std::nullopt;
  return end ? graph->FindPath(startPos, *end, bounds) : std::nullopt;
}

std::optional<PF_Path> VeskPathfinding::GetRandomPathInside(Vec2 startPos, float radius,
                                                            PathfindingBounds* bounds) const {
  const std::optional<Vec2> end = IsDefined(bounds) ? bounds->GetRandomAround(startPos, radius) : std::nullopt;
  // The bounds aren't passed on, so here the path may start and end at any node of the graph,
  // unlike in GetRandomPath.
  return end ? graph->FindPath(startPos, *end) : std::nullopt;
}
