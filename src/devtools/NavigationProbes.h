#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class NPC;

namespace Bobolulu::Navigation {

class Graph;

/// Draws a graph, and the cheapest way over it between two objects.
class AStarTest : public engine::Component {
 public:
  static void Describe(engine::Type<AStarTest>& type);

  engine::AssetPtr<Graph> graph;
  engine::Ref<engine::Transform> Source, Goal;

 private:
  void OnUpdate() override;
};

/// Draws where each of a character's jumps should go.
class JumpTest : public engine::Component {
 public:
  static void Describe(engine::Type<JumpTest>& type);

  engine::Ref<NPC> npc;

 private:
  void OnUpdate() override;
};

/// Has a character copy the first player's stick and jumps, to compare how the two move.
class TestCloneInput : public engine::Component {
 public:
  static void Describe(engine::Type<TestCloneInput>& type);

  engine::Ref<NPC> npc;
  bool drawJumps = false;

 private:
  void OnStart() override;
  void CopyInputs();
};

}  // namespace Bobolulu::Navigation
