#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

class PathfindingBounds;
class PF_Graph;
struct PF_Node;

enum class PF_EdgeType { Walk, Jump, Fall, Action, Swim, Zipline };

struct PF_Edge {
  /// Names its nodes by their place in the graph.
  struct PF_SerializableEdge {
    PF_Edge ToEdge(const PF_Graph& graph) const;

    int parentNodeID = 0, destinationNodeID = 0;
    PF_EdgeType Type = PF_EdgeType::Walk;
    int edgeCost = 0;
    float distance = 1;
  };

  float cost() const { return distance + edgeCost; }
  PF_SerializableEdge ToSerializableEdge(const PF_Graph& graph) const;

  PF_EdgeType edgeType = PF_EdgeType::Walk;
  const PF_Node* parentNode = nullptr;
  const PF_Node* destinationNode = nullptr;
  int edgeCost = 0;  ///< On top of the distance.
  float distance = 1;
};

/// What a node of the grid is, apart from its edges.
struct PF_Cell {
  bool IsAt(engine::Vec2 point) const { return engine::SqrLength(position - point) < 1e-10f; }

  engine::Vec2 position{0};
  int pos_X = 0, pos_Y = 0;
  engine::Rect bounds;
  bool isWater = false;
};

struct PF_Node : PF_Cell {
  struct PF_SerializableNode : PF_Cell {
    std::vector<PF_Edge::PF_SerializableEdge> Edges;
  };

  void SetEdgesList(std::vector<PF_Edge> list) { edges = std::move(list); }
  PF_SerializableNode ToSerializableNode(const PF_Graph& graph) const;
  /// Throws for an edge to a node that the graph lacks.
  void FromSerializableNode(const PF_SerializableNode& stored, const PF_Graph& graph);
  friend bool operator==(const PF_Node& a, const PF_Node& b) { return a.IsAt(b.position); }

  std::vector<PF_Edge> edges;
};

using PF_Path = std::vector<const PF_Edge*>;

/// A graph of grid cells, which code fills in: it loads empty. Its search is quick rather than exact.
/// Where `bounds` is given and has nodes, only those are chosen as ends. Without any node there is no point or path.
class PF_Graph : public engine::Asset {
 public:
  /// How many nodes the grid searches take before they give up.
  static constexpr int searchLimit = 499;

  const PF_Node* GetClosestNode(engine::Vec2 position, bool shouldBeUnder,
                                const PathfindingBounds* bounds = nullptr) const;
  const PF_Node* GetNodeAtCell(int posX, int posY) const;
  bool IsEmpty(int /*posX*/, int /*posY*/) const { return true; }
  /// One unit above a node.
  std::optional<engine::Vec2> GetRandomPoint(const PathfindingBounds* bounds = nullptr) const;
  std::optional<engine::Vec2> GetRandomPointAround(engine::Vec2 position, float radius,
                                                   const PathfindingBounds* bounds = nullptr) const;
  /// Nothing, too, when both points are nearest to the same node.
  std::optional<PF_Path> FindPath(engine::Vec2 startPos, engine::Vec2 endPos,
                                  const PathfindingBounds* bounds = nullptr) const;

  std::deque<PF_Node> nodes;

 private:
  std::vector<const PF_Node*> Candidates(const PathfindingBounds* bounds) const;
};
