/*
 * Keeps a navigation graph in a stored and a linked form, converts between them, and searches it
 * for nodes and paths. `OnLoaded` builds the linked nodes from stored ones that name each other by
 * index, and `Store` writes them back. The graph shares ownership of its nodes and a node owns its
 * outgoing edges, but edges and paths hold plain pointers, so a path must not be used after an
 * edge on it is removed.
 */
#include "npcs/navigation/Graph.h"

#include "characters/NPC.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "npcs/navigation/PathSearch.h"

namespace Bobolulu::Navigation {

using engine::Vec2;

void Input::Describe(engine::Type<Input>& type) {
  type.Field("AxisHorizontal", &Input::AxisHorizontal)
      .Field("ButtonJump", &Input::ButtonJump)
      .Field("ButtonKick", &Input::ButtonKick)
      .Field("ButtonAction", &Input::ButtonAction)
      .Field("JumpAsSoonAsPossible", &Input::JumpAsSoonAsPossible)
      .Field("AimWhileJumping", &Input::AimWhileJumping);
}

void Input::Reset(NPC& character) {
  character.axisHorizontal = 0;
  character.buttonAction = character.buttonJump = false;
}

// At a length of 5, a walk costs 5, a fall 7, a zipline 12 and a swim 1.
float Edge::Cost() const {
  switch (Type) {
    case EdgeType::Walk:
    case EdgeType::Jump:
      return Distance;
    case EdgeType::Fall:
      return Distance + 2;
    case EdgeType::Trampoline:
    case EdgeType::Zipline:
      return 2 * Distance + 2;
    case EdgeType::Swim:
      break;
  }
  return 1;
}

// Taken from the nodes' positions, not from `Input.AxisHorizontal`, which `CanWalkTo` reads.
float Edge::FindAxisHorizontal() const { return engine::Sign(Destination->Position.x - Source->Position.x); }

void Edge::ApplyTo(NPC& character, float maxWalkingSpeed) const {
  character.axisHorizontal = FindAxisHorizontal() * maxWalkingSpeed;
  character.buttonJump = Input.ButtonJump;
  // The edge's kick flag is what presses the character's action button.
  character.buttonAction = Input.ButtonKick;
}

bool Node::CanWalkTo(float direction) const {
  return std::ranges::any_of(Edges, [&](const Edge& edge) {
    // The product is positive when both point the same way, so a direction of 0 matches nothing.
    return edge.Type == EdgeType::Walk && !edge.Input.ButtonJump && edge.Input.AxisHorizontal * direction > 0;
  });
}

bool Node::IsConnectedTo(const Node& node) const { return std::ranges::count(Edges, &node, &Edge::Destination) > 0; }

void Graph::SerializableEdge::Describe(engine::Type<SerializableEdge>& type) {
  type.Required("DestinationId", &SerializableEdge::DestinationId)
      .Field("Type", &SerializableEdge::Type)
      .Field("Input", &SerializableEdge::Input)
      .Field("Time", &SerializableEdge::Time)
      .Field("Distance", &SerializableEdge::Distance)
      .Shorthand("DestinationId");
}

void Graph::SerializableNode::Describe(engine::Type<SerializableNode>& type) {
  type.Required("Position", &SerializableNode::Position)
      .Field("Type", &SerializableNode::Type)
      .Field("Edges", &SerializableNode::Edges)
      .Field("Enabled", &SerializableNode::Enabled);
}

void Graph::Describe(engine::Type<Graph>& type) { type.Field("Nodes", &Graph::SerializableNodes); }
ENGINE_ASSET(Graph);

void Graph::OnLoaded(engine::Problems& problems) {
  Nodes.clear();
  // All nodes are made first, since an edge may lead to a later one. `AddEdge` then finds both
  // ends present and adds none, which keeps the indices equal to the stored ones.
  for (const SerializableNode& stored : SerializableNodes) {
    Nodes.push_back(std::make_shared<Node>(Node{stored.Position, stored.Type, {}, stored.Enabled}));
  }
  for (size_t source = 0; source < Nodes.size(); ++source) {
    for (const SerializableEdge& edge : SerializableNodes[source].Edges) {
      if (edge.DestinationId < 0 || edge.DestinationId >= std::ssize(Nodes)) {
        problems.Add("node {} has an edge to {}, which is no node", source, edge.DestinationId);
      } else if (edge.Distance.value_or(0) < 0) {
        problems.Add("node {} has an edge of negative length", source);
      } else {
        AddEdge(Nodes[source], Nodes[edge.DestinationId], edge.Type, edge.Input, edge.Time, edge.Distance);
      }
    }
  }
}

void Graph::Store() {
  SerializableNodes.clear();
  for (const NodePtr& node : Nodes) {
    SerializableNode stored{node->Position, node->Type, {}, node->Enabled};
    for (const Edge& edge : node->Edges) {
      const auto destination = std::ranges::find(Nodes, edge.Destination, &NodePtr::get);
      // The length is written even where content had left it out, so after a reload it no longer
      // follows from the positions.
      stored.Edges.push_back(
          {static_cast<int>(destination - Nodes.begin()), edge.Type, edge.Input, edge.Time, edge.Distance});
    }
    SerializableNodes.push_back(std::move(stored));
  }
}

Edge& Graph::AddEdge(const NodePtr& a, const NodePtr& b, EdgeType type, Input input, float time,
                     std::optional<float> distance) {
  for (const NodePtr& node : {a, b}) {
    if (std::ranges::find(Nodes, node) == Nodes.end()) Nodes.push_back(node);
  }
  const float length = distance.value_or(glm::distance(a->Position, b->Position));
  // A list keeps its other elements in place when one is added, so paths that point to existing
  // edges stay valid.
  return a->Edges.emplace_back(Edge{a.get(), b.get(), type, input, time, length});
}

bool Graph::RemoveEdge(const Edge& edge) {
  // Compares addresses, so a second edge with the same ends and values stays. The reference passed
  // in is dead afterwards.
  return edge.Source->Edges.remove_if([&](const Edge& other) { return &other == &edge; }) > 0;
}

// Taken by value so that the node outlives its removal from `Nodes`: its type is written and its
// address compared after that.
void Graph::RemoveNode(NodePtr node) {
  std::erase(Nodes, node);
  node->Type = NodeType::None;
  for (const NodePtr& other : Nodes) {
    other->Edges.remove_if([&](const Edge& edge) { return edge.Destination == node.get(); });
  }
}

Node* Graph::FindClosestNode(Vec2 position, const NodeFilter& filter) const {
  // Shifts the point 0.1 towards the character. With level nodes at x 0 and 2, the point at 1 and
  // the character at 3, the right one wins by 0.9 to 1.1.
  if (filter.character) position.x += 0.1f * glm::sign(filter.character->bodyRb->position().x - position.x);
  const int nearest = IndexOfNearest(Nodes, [&](const NodePtr& node) {
    const float distance = glm::distance(node->Position, position);
    const float slack = node->Type == NodeType::Water ? 2 : 0;
    const bool available =
        (!filter.isAvailable || filter.isAvailable(*node)) && node->IsAvailableFor(filter.getDisabledNodes);
    // For a point at y 1, a platform at 1.5 is too high, but a water node at 3 still passes.
    const bool tooHigh = filter.mustBeBelow && position.y + slack < node->Position.y;
    const bool inBand = distance >= filter.minDistance && distance <= filter.maxDistance;
    return available && !tooHigh && inBand ? distance : engine::infinity;
  });
  return nearest < 0 ? nullptr : Nodes[nearest].get();
}

std::optional<Path> Graph::FindPath(Vec2 source, Vec2 goal) const {
  return AStarSearch::FindPath(FindClosestNode(source), FindClosestNode(goal));
}

float Graph::Cost(const std::optional<Path>& path) {
  if (!path) return engine::infinity;
  float cost = 0;
  for (const Edge* edge : *path) cost += edge->Cost();
  return cost;
}

std::optional<Path> AStarSearch::FindPath(const Node* start, const Node* goal) {
  if (!start || !goal) return std::nullopt;
  PathSearch<const Node*, Edge> search(start);
  while (const std::optional<const Node*> current = search.TakeNext()) {
    // The goal is tested when it is taken, not when first offered, because a cheaper way to it may
    // still turn up. A disabled start is accepted, since the test below looks at destinations
    // alone.
    if (*current == goal) return search.ConstructPath(goal);
    for (const Edge& edge : (*current)->Edges) {
      if (edge.Destination->IsAvailableFor(false)) search.Offer(*current, edge, edge.Destination, edge.Cost());
    }
  }
  return std::nullopt;
}

}  // namespace Bobolulu::Navigation
