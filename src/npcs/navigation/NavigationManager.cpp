/*
 * Holds the scene side of navigation: the settings offered to the asset and component loaders,
 * graphs and paths drawn as arrows, and the switching of bridge nodes. A connector finds its
 * bridge by position in the graph of each AI, so it keeps no link to a node and works the same on
 * whatever graph an AI carries. Its state is applied once at the start and again whenever
 * SetNodeEnabled is called.
 */
#include "npcs/navigation/NavigationManager.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"
#include "npcs/navigation/AI.h"
#include "services/debug/DebugX.h"

using namespace engine;

namespace Bobolulu::Navigation {

void TilesData::TileData::Describe(engine::Type<TileData>& type) {
  type.Field("Type", &TileData::Type)
      .Field("Offset", &TileData::Offset)
      .Field("ObstacleLeft", &TileData::ObstacleLeft)
      .Field("ObstacleRight", &TileData::ObstacleRight)
      .Field("CanWalkInside", &TileData::CanWalkInside);
}

void TilesData::Describe(Type<TilesData>& type) { type.Field("tiles", &TilesData::tiles); }
ENGINE_ASSET(TilesData);

void NavigationManager::Describe(Type<NavigationManager>& type) {
  type.Order(Tier::Managers)
      .Field("tilesData", &NavigationManager::tilesData)
      .Field("groundLayer", &NavigationManager::groundLayer)
      .Field("axisHorizontalSmallJump", &NavigationManager::axisHorizontalSmallJump)
      .Field("axisHorizontalSmallFall", &NavigationManager::axisHorizontalSmallFall)
      .Field("AIs", &NavigationManager::AIs);
}
ENGINE_COMPONENT(NavigationManager);

void NavigationManager::DrawGraph(const Graph& graph) {
  for (const Graph::NodePtr& node : graph.Nodes) {
    DebugX::DrawSquare(node->Position, Vec2(0.5f), node->Enabled ? Color::white : Color::red);
    // An edge runs one way, so two nodes that lead to each other get two arrows, one over the
    // other.
    for (const Edge& edge : node->Edges) DrawEdge(node->Position, edge.Destination->Position, Color::grey);
  }
}

void NavigationManager::DrawPath(const Path& path) {
  for (const Edge* edge : path) DrawEdge(edge->Source->Position, edge->Destination->Position, Color::green);
}

void NavigationManager::DrawEdge(Vec2 a, Vec2 b, Color color) { DebugX::DrawPointingArrow(a, b, 0.3f, color); }

void NodeConnector::Describe(Type<NodeConnector>& type) {
  type.Field("Enabled", &NodeConnector::Enabled).Action("SetNodeEnabled", &NodeConnector::SetNodeEnabled);
}
ENGINE_COMPONENT(NodeConnector);

void NodeConnector::SetNodeEnabled(bool enabled) {
  // Inactive drivers are included, or one that is switched on later would still have the bridge in
  // its old state.
  for (const AI* ai : Scenes::FindAll<AI>(Inactive::Include)) SetNodeEnabledFor(*ai, enabled);
  Enabled = enabled;
}

void NodeConnector::SetNodeEnabledFor(const AI& ai, bool enabled) const {
  // Disabled nodes must be asked for, since a bridge that was closed before has to be found again
  // to be opened. A bridge above the connector will do as well.
  const NodeFilter anyBridge{.isAvailable = [](const Node& node) { return node.Type == NodeType::Bridge; },
                             .mustBeBelow = false,
                             .getDisabledNodes = true};
  if (Node* bridge = ai.graph->FindClosestNode(transform().position2(), anyBridge)) bridge->Enabled = enabled;
}

void SafeNodeArea::Describe(Type<SafeNodeArea>& type) { type.Field("area", &SafeNodeArea::area); }
ENGINE_COMPONENT(SafeNodeArea);

bool SafeNodeArea::IsInside(const Node& node) const {
  // The area is compared with node positions directly, without the component's transform. With the
  // default area a node at x = 10 is outside and one at 9.9 is inside, so areas that touch don't
  // share a node.
  return area.Contains(node.Position) && node.Position.x < area.max.x && node.Position.y < area.max.y;
}

}  // namespace Bobolulu::Navigation
