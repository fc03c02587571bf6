#pragma once

#include "engine/scene/Component.h"
#include "npcs/navigation/PF_Graph.h"

namespace engine {
class PolygonCollider;
}

/// A polygon of a cell graph to wander in. Its collider only lends the outline, and is switched off.
class PathfindingBounds : public engine::Component {
 public:
  static void Describe(engine::Type<PathfindingBounds>& type);

  /// One unit above one of its nodes; nothing without any.
  std::optional<engine::Vec2> GetRandomPoint() const;
  /// A point of the polygon within the radius, or failing that `GetRandomPoint`.
  std::optional<engine::Vec2> GetRandomAround(engine::Vec2 fromPosition, float radius);
  /// Takes the graph's nodes that lie inside the polygon.
  void FindPoints();
  bool DoesItExistsInTheList(engine::Vec2 position) const;

  engine::Ref<engine::PolygonCollider> polyCol;
  engine::AssetPtr<PF_Graph> graph;
  std::vector<const PF_Node*> nodes;
  engine::Vec2 RandomPoint{0};  ///< The last that `GetRandomAround` gave.
  engine::Rect fullBounds;

 private:
  void OnCreate() override;
  bool Contains(engine::Vec2 point) const;
};

/// Finds ways over the scene's cell graph.
class VeskPathfinding : public engine::Component {
 public:
  static inline engine::Ref<VeskPathfinding> S;
  static void Describe(engine::Type<VeskPathfinding>& type);

  std::optional<PF_Path> GetRandomPath(engine::Vec2 startPos, const PathfindingBounds* bounds) const;
  std::optional<PF_Path> GetRandomPathInside(engine::Vec2 startPos, float radius, PathfindingBounds* bounds) const;
  std::optional<PF_Path> GetPath(engine::Vec2 startPos, engine::Vec2 endPos, const PathfindingBounds* bounds) const {
    return graph->FindPath(startPos, endPos, bounds);
  }

  engine::AssetPtr<PF_Graph> graph;

 private:
  void OnCreate() override { S = this; }
};
