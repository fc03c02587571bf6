#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "npcs/navigation/Graph.h"
#include "services/util/Timer.h"

namespace Bobolulu::Navigation {

enum class AIState { IDLE = 0, FOLLOW = 1, PATROL = 2, LEAD = 4 };
enum class AIResult { IDLE, FOLLOWING, REACHED, UNREACHABLE };

/// Takes a character over a graph as a player would, by writing its inputs between its behaviour and its movement.
class AI : public engine::Component {
 public:
  using Point = engine::Ref<engine::Transform>;

  static void Describe(engine::Type<AI>& type);

  void Follow(Point target);
  /// Walks to `target` while `leadTarget` keeps up, waits for it, and goes back for it.
  void Lead(Point leadTarget, Point target);
  /// Only notes the points: a patrol writes no inputs.
  void Patrol(std::vector<Point> targetPoints);
  void Pause();
  void Resume();
  engine::WaitUntil WaitUntilTargetReached();

  void CalculatePath();
  void CalculatePath(engine::Vec3 start, engine::Vec3 goal);
  void CalculatePath(const Node* sourceNode, const Node* goalNode);
  bool HasDestinationChanged() const;
  bool NextNodeReached() const;
  /// False at the end of the path.
  bool GoToNextNode();
  void MoveTowardsTarget();

  engine::Ref<NPC> npc;
  engine::AssetPtr<Graph> graph;
  bool paused = false;
  AIState State = AIState::IDLE;
  AIResult Result = AIResult::IDLE;
  float maxWalkingSpeed = 1;  ///< How far it tilts the stick.
  Point Target, DestinationTarget, LeadTarget;
  float MaxDistance = 0;  ///< Following, it has arrived within this; leading, it goes back beyond it.
  float MinDistance = 0;  ///< Leading, it walks on within this.
  std::vector<Point> TargetPoints;
  int TargetPointIndex = 0;
  Timer stuckTimer{0, 0.5f};  ///< How long it stands still before it jumps.
  float stuckEpsilon = 0.01f;
  Timer lostTimer{0, 3};  ///< How long one edge may take before it plans anew.
  float goalEpsilon = 0.01f;
  bool debugGraph = false, debugPath = false;

 private:
  void OnEnabled() override { RestartTimers(); }
  void OnStart() override;
  void Steer();
  void SteerLeading();
  void Halt(AIResult result);
  void JumpIfStuck();
  void Begin(AIState state);
  void RestartTimers();
  void DrawDebug() const;
  engine::Vec2 bodyPosition() const;
  float DistanceTo(Point point) const;
  const Node* NodeUnder(engine::Vec2 position) const;

  engine::Vec2 _previousPosition{0};
  Path _path;
  const Edge* _currentEdge = nullptr;
  size_t _edgeIndex = 0;
  engine::Vec3 _goalPosition{0};
  const Node* _goalNode = nullptr;
};

}  // namespace Bobolulu::Navigation
