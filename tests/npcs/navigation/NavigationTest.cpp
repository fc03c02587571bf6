/*
 * Tests the path searches of three separate graph classes, and the AI that walks and jumps along a
 * Graph. The searches run on a handful of nodes whose costs and order are chosen so that a
 * different rule would give a different path. The AI tests share one course text: each loads it
 * into a new world, gives an order through Follow or Lead, runs the world and judges by Result and
 * position.
 */
#include "characters/NPC.h"
#include "engine/content/Problems.h"
#include "npcs/navigation/AI.h"
#include "npcs/navigation/JumpTrajectory.h"
#include "npcs/navigation/NavigationManager.h"
#include "npcs/navigation/VeskPF.h"
#include "npcs/navigation/VeskPathfinding.h"
#include "support/TestWorld.h"

using namespace Bobolulu::Navigation;
using engine::Vec2;

namespace {

Graph::NodePtr NodeAt(Vec2 position, NodeType type = NodeType::Platform) {
  return std::make_shared<Node>(Node{position, type});
}

TEST(Graph, FindsTheCheapestWayOverEnabledNodesEvenAfterBeingStored) {
  Graph written;
  const auto start = NodeAt({0, 0}), detour = NodeAt({5, 1}), goal = NodeAt({10, 0});
  written.AddEdge(start, goal, EdgeType::Zipline, {});
  written.AddEdge(start, detour, EdgeType::Fall, {}, 0, 3);
  written.AddEdge(detour, goal, EdgeType::Swim, {});
  // Store turns the nodes into their serializable form. The second graph receives nothing else,
  // and OnLoaded has to rebuild nodes and edges from it.
  written.Store();
  Graph graph;
  graph.SerializableNodes = written.SerializableNodes;
  engine::Problems problems({});
  graph.OnLoaded(problems);

  EXPECT_EQ(Graph::Cost(graph.FindPath({0, 0}, {10, 0})), 6);
  // Nodes keep the order in which the edges brought them in: start 0, goal 1, detour 2. With the
  // detour closed only the zipline is left, and the cost rises from 6 to 22.
  graph.Nodes[2]->Enabled = false;
  EXPECT_EQ(Graph::Cost(graph.FindPath({0, 0}, {10, 0})), 22);
  // The node closest to 1, 0 is the start itself, which gives an empty path: a success, unlike the
  // two failures below.
  EXPECT_EQ(graph.FindPath({0, 0}, {1, 0}), Path{});
  // Edges lead one way, so nothing leaves the goal. The next probe, at height -1, lies below every
  // node and finds none to start from.
  EXPECT_FALSE(graph.FindPath({10, 0}, {0, 0}));
  EXPECT_FALSE(graph.FindPath({0, -1}, {10, 0}));

  written.RemoveNode(goal);
  EXPECT_FALSE(start->IsConnectedTo(*goal) || detour->IsConnectedTo(*goal));
  // The test still holds the removed node, which is marked with the type None.
  EXPECT_EQ(goal->Type, NodeType::None);
}

TEST(Graph, TheQueueHasNoLimit) {
  Graph graph;
  const auto hub = NodeAt({0, 0});
  // The goal costs 800 and the others less, so the search has to hold all 800 neighbours and
  // reaches the goal last.
  for (int i = 1; i <= 800; ++i) graph.AddEdge(hub, NodeAt({i, 0}), EdgeType::Walk, {});
  EXPECT_EQ(Graph::Cost(graph.FindPath({0, 0}, {800, 0})), 800);
}

TEST(Graph, OnlyWaterMayLieAboveTheProbe) {
  Graph graph;
  graph.Nodes = {NodeAt({0, 1}), NodeAt({0, 1.5f}, NodeType::Water)};
  // Both nodes lie above the probe, so the platform is ruled out although it is nearer. Without
  // that rule it wins with 1 against 1.5, and with a reach of 1 the water is too far away as well.
  EXPECT_EQ(graph.FindClosestNode({0, 0}), graph.Nodes[1].get());
  EXPECT_EQ(graph.FindClosestNode({0, 0}, {.mustBeBelow = false}), graph.Nodes[0].get());
  EXPECT_EQ(graph.FindClosestNode({0, 0}, {.maxDistance = 1}), nullptr);
}

TEST(Graph, AnEdgeToNowhereIsAContentError) {
  TestWorld world({.files = {{"data/broken.yaml", "{type: Graph, Nodes: [{Position: [0, 0], Edges: [4]}]}"}}});
  // The graph has a single node, index 0, so an edge to 4 leads nowhere. Loading reports a fault,
  // which is taken from the world here and names the index.
  engine::LoadAsset<Graph>("broken");
  EXPECT_THAT(world.TakeFaults(), testing::ElementsAre(testing::HasSubstr("edge to 4")));
}

TEST(JumpTrajectory, StepsWithTheNewVelocity) {
  const std::vector<Vec2> points = JumpTrajectory({0, 0}, {2, 10}, 0, -10, 2, 0.5f).Trajectory();
  ASSERT_EQ(points.size(), 5);
  // The speed changes first: 10 - 10 * 0.5 = 5, and then the height is 5 * 0.5 = 2.5. Moving with
  // the old speed would give 5. Two seconds in steps of 0.5 make four steps, plus the start.
  EXPECT_EQ(points[1], Vec2(1, 2.5f));
}

/// A gap, then a ledge whose far end is a bridge node.
constexpr std::string_view course = R"(
- include: kit/adventure
  overrides:
    Bobo:
      position: [0, 1.5]
      components:
        Bobo: {behaviourState: None}
        AI:
          npc: .
          MaxDistance: 1.5
          graph:
            Nodes:
              - {Position: [0, 1], Edges: [1]}
              - {Position: [8, 1], Edges: [{DestinationId: 2, Type: Jump, Input: {ButtonJump: true}}]}
              - {Position: [15, 3], Edges: [3]}
              - {Position: [24, 3], Type: Bridge}
- {name: Near, layer: Ground, position: [0, -1], components: {BoxCollider: {size: [18, 2]}}}
- {name: Far, layer: Ground, position: [25, 1], components: {BoxCollider: {size: [24, 2]}}}
- {name: Goal, position: [24, 3.5], components: {NodeConnector: {}}}
- {name: Pupil, position: [-3, 1.5]}
)";

TEST(AI, CrossesAGapWithARealJump) {
  TestWorld world;
  world.LoadText(course);
  AI& ai = world.First<AI>();
  ai.Follow(&world.Find("/Goal").transform());
  // The ground ends at x = 9 and the ledge begins at 13, two units higher, so the goal cannot be
  // reached on foot.
  ASSERT_TRUE(world.RunUntil([&] { return ai.Result == AIResult::REACHED; }));
  EXPECT_LT(glm::distance(ai.transform().position2(), Vec2(24, 3.5f)), 1.6f);
}

TEST(AI, StopsShortOfAClosedBridge) {
  TestWorld world;
  world.LoadText(course);
  AI& ai = world.First<AI>();
  // The connector switches off the bridge node beside the goal before the order is given, so no
  // way leads to the goal's end of the ledge.
  world.First<NodeConnector>().SetNodeEnabled(false);
  ai.Follow(&world.Find("/Goal").transform());
  world.RunSeconds(8);
  EXPECT_EQ(ai.Result, AIResult::UNREACHABLE);
  EXPECT_LT(ai.transform().position().x, 20);
}

TEST(AI, LeadsOnlyAsFarAsItsPupilFollows) {
  TestWorld world;
  world.LoadText(course);
  AI& ai = world.First<AI>();
  ai.MinDistance = 6;
  ai.MaxDistance = 12;
  ai.Lead(&world.Find("/Pupil").transform(), &world.Find("/Goal").transform());
  world.RunSeconds(3);
  EXPECT_EQ(ai.Result, AIResult::IDLE);
  // The pupil stays at -3. The leader stops about 6.5 away, a little past MinDistance, instead of
  // going on to the goal.
  EXPECT_NEAR(ai.transform().position().x, 3.5f, 1);
}

TEST(PF_Graph, KeepsTheFirstWayToAWaitingNodeAndCopesWithoutNodes) {
  TestWorld world;
  world.LoadText(R"(
- name: Area
  components:
    PolygonCollider: {points: [[1.5, -1], [3, -1], [3, 1], [1.5, 1]]}
    PathfindingBounds: {polyCol: ., graph: {}}
)");
  PathfindingBounds& area = world.First<PathfindingBounds>();
  PF_Graph& graph = *area.graph;
  EXPECT_FALSE(area.GetRandomAround({50, 50}, 1));
  EXPECT_FALSE(graph.FindPath({0, 0}, {2, 0}));

  // Edges hold pointers to nodes, so all nodes are added before the first edge; a list that grows
  // later could move them.
  for (const float x : {0, 1, 2}) graph.nodes.push_back({{{x, 0}}});
  const auto join = [&](int from, int to, int cost) {
    graph.nodes[from].edges.push_back({PF_EdgeType::Walk, &graph.nodes[from], &graph.nodes[to], cost});
  };
  join(0, 2, 10);
  join(0, 1, 0);
  join(1, 2, 0);
  // The way over node 1 costs nothing and the direct edge costs 10, yet the direct edge is
  // expected: it put node 2 in the queue first, and a cheaper way found later does not replace it.
  EXPECT_EQ(graph.FindPath({0, 0}, {2, 0}), PF_Path{&graph.nodes[0].edges[0]});
  // Both points belong to node 0. Here that counts as no path, whereas Graph answers with an empty
  // one.
  EXPECT_FALSE(graph.FindPath({0, 0}, {0.1f, 0}));
  area.FindPoints();
  // Of the nodes at 0, 1 and 2 only the last lies within the polygon, which starts at 1.5, so the
  // random choice has one outcome. It comes back one unit above the node.
  EXPECT_EQ(area.GetRandomAround({50, 50}, 1), Vec2(2, 1));
}

TEST(VeskPF, TakesTheFirstOfTheWaysWithFewestEdges) {
  TestWorld world({.files = {{"data/ways.yaml", R"(
type: VeskPF
nodes:
  - {position: [0, 0], edges: [1, 2]}
  - {position: [5, 90], edges: [3]}
  - {position: [5, 0], edges: [3]}
  - {position: [10, 0]}
)"}}});
  const auto graph = engine::LoadAsset<VeskPF>("ways");
  const auto path = graph->FindPath({0, 0}, {10, 0});
  ASSERT_TRUE(path);
  ASSERT_EQ(path->size(), 2);
  // Both ways have two edges. The one over node 1 is far longer, with its height of 90, but is
  // listed first, so distance plays no part.
  EXPECT_EQ(path->back()->Source, 1);
}

}  // namespace
