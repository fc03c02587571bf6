/*
 * Draws navigation data while the game runs, for development. One component shows a graph and the
 * path between two objects, another the jump of an NPC, and a third makes an NPC repeat Bobo's
 * inputs.
 */
#include "devtools/NavigationProbes.h"

#include "characters/Bobo.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "npcs/navigation/JumpTrajectory.h"
#include "npcs/navigation/NavigationManager.h"

using namespace engine;

namespace Bobolulu::Navigation {
namespace {

void DrawJumpOf(const NPC& npc) {
  // Uses full speed in the direction of movement, not the current speed: with maxSpeed 5 and a
  // velocity of -2, the arc is drawn for -5.
  const float speed = npc.maxSpeed * Sign(npc.bodyRb->velocity().x);
  JumpTrajectory::DrawJumpTrajectory(npc.bodyRb->position(), speed, npc.jumpPower, 0, Physics::gravity.y, 2,
                                     Time::delta());
}

}  // namespace

void AStarTest::Describe(Type<AStarTest>& type) {
  type.DevelopmentOnly();

  type.Required("graph", &AStarTest::graph).Required("Source", &AStarTest::Source).Required("Goal", &AStarTest::Goal);
}
ENGINE_COMPONENT(AStarTest);

void AStarTest::OnUpdate() {
  NavigationManager::DrawGraph(*graph);
  // The path is searched anew in each update, so it follows Source and Goal as they move. Where
  // none is found, an empty path is drawn.
  NavigationManager::DrawPath(graph->FindPath(Source->position2(), Goal->position2()).value_or(Path{}));
}

void JumpTest::Describe(Type<JumpTest>& type) {
  type.DevelopmentOnly();
  type.Required("npc", &JumpTest::npc);
}
ENGINE_COMPONENT(JumpTest);

void JumpTest::OnUpdate() {
  if (npc->buttonJump) DrawJumpOf(*npc);
}

void TestCloneInput::Describe(Type<TestCloneInput>& type) {
  type.DevelopmentOnly();

  type.Required("npc", &TestCloneInput::npc).Field("drawJumps", &TestCloneInput::drawJumps);
}
ENGINE_COMPONENT(TestCloneInput);

void TestCloneInput::OnStart() {
  // The NPC's own behaviour is turned off first, so that it doesn't compete with the copied
  // inputs.
  npc->canSleep = false;
  npc->behaviourState = NPC::behaviourEnum::None;
  npc->BehaviorUpdate = nullptr;
  npc->onSteer.Add(this, &TestCloneInput::CopyInputs);
}

void TestCloneInput::CopyInputs() {
  // Needs a level with a Bobo in it whenever the NPC steers.
  npc->axisHorizontal = LevelSpecific::S->Bobo->axisHorizontal;
  npc->buttonJump = LevelSpecific::S->Bobo->buttonJump;
  if (drawJumps && npc->buttonJump) DrawJumpOf(*npc);
}

}  // namespace Bobolulu::Navigation
