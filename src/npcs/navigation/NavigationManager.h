#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "npcs/navigation/Graph.h"

namespace Bobolulu::Navigation {

class AI;

/// The shapes of a tile set, for whoever lays out a graph over it.
class TilesData : public engine::Asset {
 public:
  struct TileData {
    static void Describe(engine::Type<TileData>& type);

    NodeType Type = NodeType::None;
    engine::Vec2 Offset{0};
    bool ObstacleLeft = false, ObstacleRight = false, CanWalkInside = false;
  };

  static void Describe(engine::Type<TilesData>& type);

  std::vector<TileData> tiles;
};

/// A scene's notes for laying out graphs, and the drawing of graphs as debug lines.
class NavigationManager : public engine::Component {
 public:
  static inline engine::Ref<NavigationManager> S;
  static void Describe(engine::Type<NavigationManager>& type);

  /// Disabled nodes are red.
  static void DrawGraph(const Graph& graph);
  static void DrawPath(const Path& path);
  static void DrawEdge(engine::Vec2 a, engine::Vec2 b, engine::Color color);

  engine::AssetPtr<TilesData> tilesData;
  engine::LayerMask groundLayer;
  float axisHorizontalSmallJump = 0.5f;
  float axisHorizontalSmallFall = 0.5f;
  std::vector<engine::Ref<AI>> AIs;

 private:
  void OnCreate() override { S = this; }
};

/// Opens or closes the bridge node nearest to it, in the graph of every driver in the scene.
class NodeConnector : public engine::Component {
 public:
  static void Describe(engine::Type<NodeConnector>& type);

  void SetNodeEnabled(bool enabled);
  void SetNodeEnabledFor(const AI& ai, bool enabled) const;

  bool Enabled = true;

 private:
  void OnStart() override { SetNodeEnabled(Enabled); }
};

class SafeNodeArea : public engine::Component {
 public:
  static void Describe(engine::Type<SafeNodeArea>& type);

  /// The top and right edges are outside.
  bool IsInside(const Node& node) const;

  engine::Rect area{{0, 0}, {10, 10}};
};

}  // namespace Bobolulu::Navigation
