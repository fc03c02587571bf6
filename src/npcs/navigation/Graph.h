#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"

class NPC;

namespace Bobolulu::Navigation {

enum class NodeType { None, Platform, Air, Water, Trampoline, Zipline, Bridge };
enum class EdgeType { Walk, Jump, Fall, Swim, Trampoline, Zipline };

struct Node;

/// What a character holds to make an edge's move.
struct Input {
  static void Describe(engine::Type<Input>& type);
  /// Clears the inputs that a driver writes.
  static void Reset(NPC& character);

  float AxisHorizontal = 0;
  bool ButtonJump = false;
  bool ButtonKick = false;
  // Notes of the graph's author, which no driver replays.
  bool ButtonAction = false;
  bool JumpAsSoonAsPossible = false;
  bool AimWhileJumping = false;
};

/// A one-way move between two nodes.
struct Edge {
  bool IsAvailableFor(const NPC*) const { return true; }
  float Cost() const;
  /// Always 0: a swim costs the same however far it goes, so no distance is a safe estimate.
  static float Heuristic(const Node&, const Node&) { return 0; }
  float FindAxisHorizontal() const;
  void ApplyTo(NPC& character, float maxWalkingSpeed) const;

  Node* Source = nullptr;
  Node* Destination = nullptr;
  EdgeType Type = EdgeType::Walk;
  Navigation::Input Input;
  float Time = 0;
  float Distance = 0;
};

/// A place where a character can be.
struct Node {
  bool IsAvailableFor(bool getDisabledNodes) const { return Enabled || getDisabledNodes; }
  bool CanWalkTo(float direction) const;
  bool IsConnectedTo(const Node& node) const;

  engine::Vec2 Position{0};
  NodeType Type = NodeType::None;
  std::list<Edge> Edges;  ///< Outgoing.
  bool Enabled = true;
};

using Path = std::vector<const Edge*>;

/// Which nodes `Graph::FindClosestNode` may choose.
struct NodeFilter {
  const NPC* character = nullptr;  ///< Breaks ties in favour of the side it stands on.
  engine::Callback<bool(const Node&)> isAvailable;
  float minDistance = 0;
  float maxDistance = engine::infinity;
  bool mustBeBelow = true;  ///< A water node may lie up to 2 above the point.
  bool getDisabledNodes = false;
};

/// Where characters can stand in one area, and how they get from place to place. See docs/navigation.md.
class Graph : public engine::Asset {
 public:
  /// The forms in content, which name nodes by their place in the list.
  struct SerializableEdge {
    static void Describe(engine::Type<SerializableEdge>& type);

    int DestinationId = 0;
    EdgeType Type = EdgeType::Walk;
    Navigation::Input Input;
    float Time = 0;
    std::optional<float> Distance;  ///< The straight line, unless given.
  };
  struct SerializableNode {
    static void Describe(engine::Type<SerializableNode>& type);

    engine::Vec2 Position{0};
    NodeType Type = NodeType::Platform;
    std::vector<SerializableEdge> Edges;
    bool Enabled = true;
  };
  using NodePtr = std::shared_ptr<Node>;

  static void Describe(engine::Type<Graph>& type);
  /// Builds `Nodes` from `SerializableNodes`.
  void OnLoaded(engine::Problems& problems) override;
  /// The other way round.
  void Store();

  /// Also adds the nodes that the graph lacks.
  Edge& AddEdge(const NodePtr& a, const NodePtr& b, EdgeType type, Input input, float time = 0,
                std::optional<float> distance = {});
  static bool RemoveEdge(const Edge& edge);
  /// With every edge that leads to it. Its type becomes `None`.
  void RemoveNode(NodePtr node);

  /// Null if no node passes the filter.
  Node* FindClosestNode(engine::Vec2 position, const NodeFilter& filter = {}) const;
  /// Between the nearest nodes at or below the two points.
  std::optional<Path> FindPath(engine::Vec2 source, engine::Vec2 goal) const;
  /// Infinite without a path.
  static float Cost(const std::optional<Path>& path);

  std::vector<NodePtr> Nodes;
  std::vector<SerializableNode> SerializableNodes;
};

namespace AStarSearch {
/// The cheapest way over enabled nodes; empty from a node to itself. Nothing if there is none, or an end is null.
std::optional<Path> FindPath(const Node* start, const Node* goal);
}  // namespace AStarSearch

}  // namespace Bobolulu::Navigation
