/*
 * Searches a graph of grid cells and converts its nodes to and from a form that can be stored. In
 * memory an edge points straight at its nodes, and stored it holds their indices, so the order of
 * the nodes must stay the same between the two. FindPath first snaps both points to nodes, then
 * runs the shared PathSearch between them. The path it returns points at edges inside the graph,
 * and holds only as long as those stay in place.
 */
#include "npcs/navigation/PF_Graph.h"

#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "npcs/navigation/PathSearch.h"
#include "npcs/navigation/VeskPathfinding.h"

using namespace engine;

ENGINE_ASSET(PF_Graph);

namespace {

int IndexOf(const PF_Node* node, const PF_Graph& graph) {
  // Compares addresses, because a deque isn't one block of memory and a pointer can't be turned
  // into an index by subtraction. Null or a node of another graph gives -1, which ToEdge later
  // refuses by throwing.
  const auto found = std::ranges::find_if(graph.nodes, [&](const PF_Node& other) { return &other == node; });
  return found == graph.nodes.end() ? -1 : static_cast<int>(found - graph.nodes.begin());
}

}  // namespace

PF_Edge PF_Edge::PF_SerializableEdge::ToEdge(const PF_Graph& graph) const {
  return {Type, &graph.nodes.at(parentNodeID), &graph.nodes.at(destinationNodeID), edgeCost, distance};
}

PF_Edge::PF_SerializableEdge PF_Edge::ToSerializableEdge(const PF_Graph& graph) const {
  return {IndexOf(parentNode, graph), IndexOf(destinationNode, graph), edgeType, edgeCost, distance};
}

PF_Node::PF_SerializableNode PF_Node::ToSerializableNode(const PF_Graph& graph) const {
  // Copies only the cell part of the node. The edges are converted one by one below.
  PF_SerializableNode stored{*this};
  for (const PF_Edge& edge : edges) stored.Edges.push_back(edge.ToSerializableEdge(graph));
  return stored;
}

// The assignment takes over the cell and drops the old edges. The graph must already hold all the
// nodes that the edges name, as their addresses are taken here.
void PF_Node::FromSerializableNode(const PF_SerializableNode& stored, const PF_Graph& graph) {
  *this = {stored};
  for (const PF_Edge::PF_SerializableEdge& edge : stored.Edges) edges.push_back(edge.ToEdge(graph));
}

std::vector<const PF_Node*> PF_Graph::Candidates(const PathfindingBounds* bounds) const {
  // Bounds without nodes count as no bounds, so the whole graph is used.
  if (bounds && !bounds->nodes.empty()) return bounds->nodes;
  std::vector<const PF_Node*> all;
  all.reserve(nodes.size());
  for (const PF_Node& node : nodes) all.push_back(&node);
  return all;
}

const PF_Node* PF_Graph::GetClosestNode(Vec2 position, bool shouldBeUnder, const PathfindingBounds* bounds) const {
  const std::vector<const PF_Node*> candidates = Candidates(bounds);
  const int nearest = IndexOfNearest(candidates, [&](const PF_Node* node) {
    // Infinity rules a node out: with the point at y = 2.9, a node at y = 3 can't be chosen,
    // however near it is.
    return shouldBeUnder && position.y < node->position.y ? infinity : glm::distance(node->position, position);
  });
  return nearest < 0 ? nullptr : candidates[nearest];
}

const PF_Node* PF_Graph::GetNodeAtCell(int posX, int posY) const {
  const auto found =
      std::ranges::find_if(nodes, [&](const PF_Node& node) { return node.pos_X == posX && node.pos_Y == posY; });
  return found == nodes.end() ? nullptr : &*found;
}

std::optional<Vec2> PF_Graph::GetRandomPoint(const PathfindingBounds* bounds) const {
  const std::vector<const PF_Node*> candidates = Candidates(bounds);
  if (candidates.empty()) return std::nullopt;
  // The point is raised above the node, so that a later search for a node under it still admits
  // this one.
  return candidates[Random().Range(0, static_cast<int>(candidates.size()))]->position + up2;
}

std::optional<Vec2> PF_Graph::GetRandomPointAround(Vec2 position, float radius, const PathfindingBounds* bounds) const {
  // Snaps a random point of the circle to its nearest node, which may itself lie outside the
  // radius.
  const PF_Node* node = GetClosestNode(position + Random().InsideUnitCircle() * radius, false, bounds);
  return node ? std::optional(node->position) : std::nullopt;
}

std::optional<PF_Path> PF_Graph::FindPath(Vec2 startPos, Vec2 endPos, const PathfindingBounds* bounds) const {
  // The bounds limit the two ends only. The way between them may leave the bounds.
  const PF_Node* start = GetClosestNode(startPos, true, bounds);
  const PF_Node* goal = GetClosestNode(endPos, true, bounds);
  if (!start || !goal || start == goal) return std::nullopt;
  PathSearch<const PF_Node*, PF_Edge> search(start);
  for (int taken = 0; taken < searchLimit; ++taken) {
    const PF_Node* current = search.TakeNext().value_or(nullptr);
    if (!current) break;
    // Nodes are equal when their positions are, so the path is built to the node that was reached,
    // which needn't be the goal object itself.
    if (*current == *goal) return search.ConstructPath(current);
    for (const PF_Edge& edge : current->edges) {
      // A waiting node keeps its first way even if a cheaper one turns up. With A to C at 5, and A
      // to B and B to C at 1 each, C is already waiting when B is taken, so the result is A to C.
      if (!search.IsWaiting(edge.destinationNode)) search.Offer(current, edge, edge.destinationNode, edge.cost());
    }
  }
  return std::nullopt;
}
