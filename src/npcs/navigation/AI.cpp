/*
 * Steers a character along a path of graph edges by writing its inputs. `Follow` and `Lead` set
 * the state; after that `Steer`, called through the character's `onSteer`, plans when needed,
 * checks whether the current edge is done and applies the one to take. `_path`, `_edgeIndex` and
 * `_currentEdge` change together, and a null `_currentEdge` means there is nothing to walk. The
 * outcome is left in `Result`.
 */
#include "npcs/navigation/AI.h"

#include "characters/NPC.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "npcs/navigation/NavigationManager.h"

using namespace engine;

namespace Bobolulu::Navigation {

void AI::Describe(Type<AI>& type) {
  type.Required("npc", &AI::npc)
      .Required("graph", &AI::graph)
      .Field("paused", &AI::paused)
      .Field("State", &AI::State)
      .Field("maxWalkingSpeed", &AI::maxWalkingSpeed)
      .Field("Target", &AI::Target)
      .Field("DestinationTarget", &AI::DestinationTarget)
      .Field("LeadTarget", &AI::LeadTarget)
      .Field("MaxDistance", &AI::MaxDistance)
      .Field("MinDistance", &AI::MinDistance)
      .Field("TargetPoints", &AI::TargetPoints)
      .Field("stuckTimer", &AI::stuckTimer)
      .Field("stuckEpsilon", &AI::stuckEpsilon)
      .Field("lostTimer", &AI::lostTimer)
      .Field("goalEpsilon", &AI::goalEpsilon)
      .Field("debugGraph", &AI::debugGraph)
      .Field("debugPath", &AI::debugPath)
      .Action("Follow", &AI::Follow)
      .Action("Pause", &AI::Pause)
      .Action("Resume", &AI::Resume);
}
ENGINE_COMPONENT(AI);

void AI::OnStart() {
  npc->onSteer.Add(this, &AI::Steer);
  _previousPosition = bodyPosition();
  if (Target) CalculatePath();
}

void AI::Follow(Point target) {
  Target = target;
  CalculatePath();
  Begin(AIState::FOLLOW);
}

void AI::Lead(Point leadTarget, Point target) {
  LeadTarget = leadTarget;
  DestinationTarget = target;
  Begin(AIState::LEAD);
}

void AI::Patrol(std::vector<Point> targetPoints) {
  TargetPoints = std::move(targetPoints);
  TargetPointIndex = 0;
  Begin(AIState::PATROL);
}

void AI::Begin(AIState state) {
  State = state;
  // Clears a `REACHED` left by an earlier errand, which would end `WaitUntilTargetReached` at
  // once.
  Result = AIResult::FOLLOWING;
  RestartTimers();
}

void AI::Pause() {
  // `Steer` writes nothing while paused, so the last inputs would otherwise stay held.
  Input::Reset(*npc);
  paused = true;
}

void AI::Resume() {
  paused = false;
  // Time spent paused must not count as being stuck or lost.
  RestartTimers();
}

void AI::RestartTimers() {
  stuckTimer.Start(true);
  lostTimer.Start(true);
}

WaitUntil AI::WaitUntilTargetReached() {
  return WaitUntil([self = Ref(this)] { return self->Result == AIResult::REACHED; });
}

void AI::CalculatePath() { CalculatePath(WithZ(bodyPosition()), Target->position()); }

void AI::CalculatePath(Vec3 start, Vec3 goal) {
  _goalPosition = goal;
  CalculatePath(NodeUnder(XY(start)), NodeUnder(XY(goal)));
}

void AI::CalculatePath(const Node* sourceNode, const Node* goalNode) {
  _goalNode = goalNode;
  // No path becomes an empty one, like the path from a node to itself. Both leave no edge, which
  // `MoveTowardsTarget` reports as `UNREACHABLE`.
  _path = AStarSearch::FindPath(sourceNode, goalNode).value_or(Path{});
  _edgeIndex = 0;
  _currentEdge = _path.empty() ? nullptr : _path.front();
  if (_currentEdge) lostTimer.Start(true);
}

bool AI::HasDestinationChanged() const {
  // A target that has moved but still belongs to the same node needs no new path.
  return glm::distance(Target->position(), _goalPosition) >= goalEpsilon && NodeUnder(Target->position2()) != _goalNode;
}

bool AI::NextNodeReached() const {
  if (!_currentEdge) return true;
  constexpr float overshoot = 0.25f;
  const Vec2 body = bodyPosition(), from = _currentEdge->Source->Position, to = _currentEdge->Destination->Position;
  const EdgeType type = _currentEdge->Type;
  if (type == EdgeType::Trampoline || type == EdgeType::Zipline)
    return glm::distance(body, to) < glm::distance(body, from);
  // The body must be no lower than the node, unless swimming, and no more than its own height
  // above it. It must also be 0.25 past it in the direction of travel: from x 2 to x 5 that means
  // 5.25, and on the way back 1.75.
  if (type != EdgeType::Swim && body.y < to.y) return false;
  if (body.y > to.y + npc->bodyBounds().height()) return false;
  return (from.x < to.x && body.x >= to.x + overshoot) || (from.x > to.x && body.x <= to.x - overshoot);
}

bool AI::GoToNextNode() {
  _currentEdge = ++_edgeIndex < _path.size() ? _path[_edgeIndex] : nullptr;
  if (_currentEdge) lostTimer.Start(true);
  return _currentEdge != nullptr;
}

void AI::MoveTowardsTarget() {
  if (HasDestinationChanged() || lostTimer.IsDone()) CalculatePath();
  if (!_currentEdge) return Halt(AIResult::UNREACHABLE);
  if (NextNodeReached() && !GoToNextNode()) return Halt(AIResult::REACHED);
  Result = AIResult::FOLLOWING;
  _currentEdge->ApplyTo(*npc, maxWalkingSpeed);
}

void AI::Steer() {
  // The callback stays registered while the component is disabled, so it has to test for that
  // itself.
  if (!activeAndEnabled()) return;
  DrawDebug();
  if (paused) return;
  if (State == AIState::LEAD) SteerLeading();
  if (State == AIState::FOLLOW) DistanceTo(Target) > MaxDistance ? MoveTowardsTarget() : Halt(AIResult::REACHED);
  // Comes last because `ApplyTo` sets `buttonJump` from the edge and would undo this jump.
  if (_currentEdge) JumpIfStuck();
}

void AI::SteerLeading() {
  const float gap = DistanceTo(LeadTarget);
  // With distances of 2 and 5, a gap of 3 waits, 1 walks on and 6 goes back.
  if (gap >= MinDistance && gap <= MaxDistance) return Halt(AIResult::IDLE);
  Target = gap < MinDistance ? DestinationTarget : LeadTarget;
  MoveTowardsTarget();
}

void AI::Halt(AIResult result) {
  _currentEdge = nullptr;
  Result = result;
  Input::Reset(*npc);
}

void AI::JumpIfStuck() {
  // The old position is kept until the limit is passed, so slow movement adds up: steps of 0.004
  // against 0.01 count on the third, at 0.012.
  if (glm::distance(bodyPosition(), _previousPosition) > stuckEpsilon) {
    stuckTimer.Start(true);
    _previousPosition = bodyPosition();
  }
  if (!stuckTimer.IsDone()) return;
  stuckTimer.Start(true);
  npc->buttonJump = true;
}

void AI::DrawDebug() const {
  if (debugGraph) NavigationManager::DrawGraph(*graph);
  if (!debugPath || paused || !_currentEdge) return;
  NavigationManager::DrawPath(_path);
  NavigationManager::DrawEdge(bodyPosition(), _currentEdge->Source->Position, Color::cyan);
  NavigationManager::DrawEdge(bodyPosition(), _currentEdge->Destination->Position, Color::cyan);
}

Vec2 AI::bodyPosition() const { return npc->bodyRb->position(); }

float AI::DistanceTo(Point point) const { return glm::distance(point->position(), WithZ(bodyPosition())); }

const Node* AI::NodeUnder(Vec2 position) const { return graph->FindClosestNode(position, {.character = npc.get()}); }

}  // namespace Bobolulu::Navigation
