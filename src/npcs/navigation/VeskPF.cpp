/*
 * Loads a graph of numbered nodes and finds the way with the fewest edges through it. Only
 * positions, destinations and edge types are read from the asset, and OnLoaded derives the rest.
 * It must run before a search, because it also removes the edges whose destination would index
 * past the nodes.
 */
#include "npcs/navigation/VeskPF.h"

#include "engine/content/Type.h"
#include "npcs/navigation/PF_Graph.h"
#include "npcs/navigation/PathSearch.h"

using namespace engine;

void VeskPF::Edge::Describe(Type<Edge>& type) {
  type.Required("Destination", &Edge::Destination).Field("EdgeType", &Edge::EdgeType).Shorthand("Destination");
}

void VeskPF::Edge::CalculateDistance(const Node& from, const Node& to) {
  ApproximateDistance = glm::distance(from.position, to.position);
}

void VeskPF::Node::Describe(Type<Node>& type) {
  type.Required("position", &Node::position).Field("edges", &Node::edges);
}

void VeskPF::Describe(Type<VeskPF>& type) { type.Field("nodes", &VeskPF::nodes); }
ENGINE_ASSET(VeskPF);

void VeskPF::OnLoaded(Problems& problems) {
  const auto leadsNowhere = [&](const Edge& edge) {
    return edge.Destination < 0 || edge.Destination >= std::ssize(nodes);
  };
  for (int id = 0; Node & node : nodes) {
    node.ID = id++;
    // The bad edges go first, since the loop below indexes the nodes by destination. A node is
    // reported once, however many edges it loses.
    if (std::erase_if(node.edges, leadsNowhere) > 0) problems.Add("node {} has an edge that leads to no node", node.ID);
    for (Edge& edge : node.edges) {
      edge.Source = node.ID;
      edge.CalculateDistance(node, nodes[edge.Destination]);
    }
  }
}

int VeskPF::GetClosestNode(Vec2 position, bool mustBeBelow) const {
  return IndexOfNearest(nodes, [&](const Node& node) {
    // For a point at y = 2.5 a node at y = 3 still counts as below, but for one at 2.4 it doesn't.
    return mustBeBelow && position.y < node.position.y - 0.5f ? infinity : glm::distance(node.position, position);
  });
}

std::optional<std::vector<const VeskPF::Edge*>> VeskPF::FindPath(Vec2 startPos, Vec2 endPos) const {
  // The start must be a node to stand on, while the goal may be above its point.
  const int start = GetClosestNode(startPos, true), goal = GetClosestNode(endPos, false);
  if (start < 0 || goal < 0 || start == goal) return std::nullopt;
  PathSearch<int, Edge> search(start);
  for (int taken = 0; taken < PF_Graph::searchLimit; ++taken) {
    const std::optional<int> current = search.TakeNext();
    if (!current) break;
    if (*current == goal) return search.ConstructPath(goal);
    // Each edge costs 1 whatever its length, so nodes are taken in order of their number of edges
    // from the start, and the first way found to a node is already the shortest.
    for (const Edge& edge : nodes[*current].edges) search.Offer(*current, edge, edge.Destination, 1);
  }
  return std::nullopt;
}
