#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

/// The simplest graph: numbered nodes, searched for the way with the fewest edges.
class VeskPF : public engine::Asset {
 public:
  enum class EdgeTypeEnum { Walk, Jump, Fall, Action };
  struct Node;

  struct Edge {
    static void Describe(engine::Type<Edge>& type);
    void CalculateDistance(const Node& from, const Node& to);

    int Destination = -1;
    int Source = -1;
    EdgeTypeEnum EdgeType = EdgeTypeEnum::Walk;
    float ApproximateDistance = 0;
  };

  struct Node {
    static void Describe(engine::Type<Node>& type);

    engine::Vec2 position{0};
    int ID = -1;
    std::vector<Edge> edges;
  };

  static void Describe(engine::Type<VeskPF>& type);
  /// Numbers the nodes by their order, and fills in each edge's source and length.
  void OnLoaded(engine::Problems& problems) override;

  /// -1 if there is none. A node that must be below may lie up to 0.5 above the point.
  int GetClosestNode(engine::Vec2 position, bool mustBeBelow) const;
  /// Nothing, too, when both points are nearest to the same node.
  std::optional<std::vector<const Edge*>> FindPath(engine::Vec2 startPos, engine::Vec2 endPos) const;

  std::vector<Node> nodes;
};
