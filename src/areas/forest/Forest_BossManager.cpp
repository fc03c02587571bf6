/*
 * Plays the whole boss fight as one sequence: an introduction, then rounds of saw attacks, each
 * followed by a thrown pine cone, until the player is touched or the robot has taken its hits. The
 * steps hand their results on through members: touched_ from an attack, pineconeKicked from the
 * kick event, and RobotHealth, which counts hits upwards. The robot is polled through isAttacking
 * and the cone through hasExploded. A cone's flight changes the global time scale and physics
 * step, which RestoreTime must put back on every way out.
 */
#include "areas/forest/Forest_BossManager.h"

#include "areas/forest/ExplosivePineCone.h"
#include "areas/forest/Forest_BossRobot.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "core/persistence/DataManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "events/Beats.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Yields.h"
#include "ui/popups/RetryPanel.h"

using namespace engine;
using namespace Bobolulu::Event;

namespace {

// Must stay above the segments: objects in a file are initialised in the order they are declared,
// and both segments are added to this one.
EventLines lines;
const dialogueSegment dial_bossStart = lines.Add("bossStart");
const dialogueSegment dial_bossCatch = lines.Add("bossCatch");
// In seconds of game time, for the guided flight after a kick.
constexpr float flightToTheRobot = 0.45f;

BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }

}  // namespace

void Forest_BossManager::Describe(Type<Forest_BossManager>& type) {
  using Self = Forest_BossManager;
  type.Required("GiantRobot", &Self::GiantRobot)
      .Required("bobo", &Self::bobo)
      .Required("Villager_Left", &Self::Villager_Left)
      .Required("Villager_Right", &Self::Villager_Right)
      .Required("camBounds_robot", &Self::camBounds_robot)
      .Required("camBounds_stage", &Self::camBounds_stage)
      .Required("RobotTarget", &Self::RobotTarget)
      .Required("pinecone", &Self::pinecone)
      .Required("PineconeSpawn_Left", &Self::PineconeSpawn_Left)
      .Required("PineconeSpawn_Right", &Self::PineconeSpawn_Right)
      .Required("layersPinecone", &Self::layersPinecone)
      .Field("minVelocityRange", &Self::minVelocityRange)
      .Field("maxVelocityRange", &Self::maxVelocityRange)
      .Field("minRange", &Self::minRange)
      .Field("maxRange", &Self::maxRange)
      .Required("renderer_cracks", &Self::renderer_cracks)
      .Required("NextScene", &Self::NextScene)
      .Field("SFX_OnPineconeLaunch", &Self::SFX_OnPineconeLaunch)
      .Required("retryPanel", &Self::retryPanel)
      .Action("LaunchBattle", &Self::LaunchBattle);
}
ENGINE_COMPONENT(Forest_BossManager);

// _HitTheRobot uses RobotHealth as an index into the cracks, so three hits need entries 0, 1 and
// 2. Fewer would read past the end of the vector.
void Forest_BossManager::Validate(Problems& problems) const {
  lines.Validate(object(), problems);
  if (renderer_cracks.size() < hitsToWin) problems.Add("the robot needs a crack for each of its {} hits", hitsToWin);
}

void Forest_BossManager::OnStart() {
  for (const Ref<Villager> villager : villagers()) villager->LookIntenselyAt(Ref<NPC>(bobo));
  if (pinecone->km) pinecone->km->Event_Kicked.Add(this, &Forest_BossManager::OnPineconeKicked);
  camBounds_stage->ForceRegister();
  PlayerCamera().InstantBounds(camBounds_stage.get());
}

// Leaving in the middle of a flight must not leave the game slow.
void Forest_BossManager::OnDestroy() { RestoreTime(); }

void Forest_BossManager::LaunchBattle() { StartSequence(_GameLoop()); }

// Only raises a flag. _Flight looks at it once per physics step, and _Throw lowers it before the
// next cone.
void Forest_BossManager::OnPineconeKicked(NPC*, Vec2, Vec2) { pineconeKicked = true; }

// Despite its name, nearness is 0 close to the player and 1 far away. With the default range of 3
// to 10, a distance of 3 or less gives 0.1875, 6.5 gives 0.59375 and 10 or more gives 1. Equal
// ranges would divide by zero, so they give the slowest scale at any distance.
float Forest_BossManager::SlowMotionScale(float distance) const {
  const float nearness = maxRange == minRange ? 0 : Clamp01((distance - minRange) / (maxRange - minRange));
  return slowestTimeScale + (1 - slowestTimeScale) * nearness;
}

// Each pass is one round of attacks and one throw. A loss is checked before the throw and a win
// right after the hit, so _AfterTheBlast runs only when the fight goes on.
Sequence Forest_BossManager::_GameLoop() {
  co_await _Introduce();
  for (bool firstThrow = true;; firstThrow = false) {
    co_await _RoundOfAttacks();
    if (touched_) co_return co_await _Lose();

    co_await _Throw(Random().Value() > 0.5f ? Villager_Left : Villager_Right, firstThrow);
    co_await _Flight();
    if (!pineconeKicked) {
      // A cone that lands without a kick blows up where it lies and costs the robot nothing.
      pinecone->Explode();
    } else {
      co_await _HitTheRobot();
      if (RobotHealth >= hitsToWin) co_return co_await _Win();
    }
    co_await _AfterTheBlast();
  }
}

Sequence Forest_BossManager::_Introduce() {
  co_await TransitionModule::WaitUntilOver();
  co_await Say(Villager_Left, dial_bossStart, bobo, DialMove::None);
  co_await Yields::WaitForASec;
}

// The upper bound of the range is left out, so strikes is 1 or 2.
Sequence Forest_BossManager::_RoundOfAttacks() {
  const int strikes = Random().Range(1, 3);
  for (int strike = 0; strike < strikes && !touched_; ++strike) co_await _Attack();
}

Sequence Forest_BossManager::_Attack() {
  const bool left = Random().Value() > 0.5f;
  // The robot swings its second attack more often as it weakens.
  const bool second = Random().Value() < (RobotHealth + 1) * 0.1f;
  LaunchAttack(left, second);
  // Touched twice in one attack, the player still dies once; the loss waits for the attack's end.
  for (touched_ = false; GiantRobot->isAttacking; co_await NextFrame) {
    if (!touched_ && GiantRobot->sawCollider->IsTouching(*bobo->bodyCollider)) {
      touched_ = true;
      TouchedBySaw();
    }
  }
  if (touched_) bobo->PlayerInput();
}

void Forest_BossManager::LaunchAttack(bool left, bool second) {
  Forest_BossRobot& robot = *GiantRobot;
  if (left) {
    second ? robot.LaunchAttack_LeftS() : robot.LaunchAttack_Left();
  } else {
    second ? robot.LaunchAttack_RightS() : robot.LaunchAttack_Right();
  }
}

void Forest_BossManager::TouchedBySaw() {
  for (const Ref<Villager> villager : villagers()) {
    villager->Jump(1);
    villager->Act(expressionEnum::sad, 0);
  }
  bobo->Kill();
}

Sequence Forest_BossManager::_Throw(Ref<Villager> thrower, bool firstThrow) {
  // Cleared before anything is awaited, so that a kick from an earlier throw does not count for
  // this one.
  pineconeKicked = false;
  if (firstThrow) {
    co_await Say(thrower, dial_bossCatch, bobo, DialMove::None);
    co_await Yields::WaitForASemiSec;
  }
  GameManager::SoundSystem->PlayW_SFX(SFX_OnPineconeLaunch, thrower->bodyTransform->position2());
  co_await Yields::WaitForASemiSec;
  thrower->Jump(1);

  const bool fromTheLeft = thrower == Villager_Left;
  Transform& cone = pinecone->transform();
  cone.SetPosition((fromTheLeft ? PineconeSpawn_Left : PineconeSpawn_Right)->position());
  cone.SetLocalEuler(Vec3(0));
  // The cone is placed first and then made whole and dynamic again; the velocity comes last, so
  // that it acts on the body Reset has prepared.
  pinecone->Reset();
  // Both default ranges are the single value 12, 16, so a cone from the left leaves at (12, 16)
  // and one from the right at (-12, 16).
  const Vec2 velocity{Random().Range(minVelocityRange.x, maxVelocityRange.x),
                      Random().Range(minVelocityRange.y, maxVelocityRange.y)};
  pinecone->rb->SetVelocity({fromTheLeft ? velocity.x : -velocity.x, velocity.y});
}

Sequence Forest_BossManager::_Flight() {
  // The step is recorded only while time runs normally; a slowed step taken for the normal one
  // would outlast the flight.
  if (!slowed_) normalStep_ = Time::step();
  slowed_ = true;
  while (!pinecone->rb->IsTouchingLayers(layersPinecone) && !pineconeKicked) {
    SlowDownNear(pinecone->rb->position());
    co_await NextPhysicsStep;
  }
  RestoreTime();
}

// Scales the physics step along with time, so that the physics runs as often per real second and
// slow motion stays smooth. At a scale of 0.1875, a normal step of 0.02 becomes 0.00375. It starts
// from normalStep_ each time, since scaling the current step would shrink it further at every
// call.
void Forest_BossManager::SlowDownNear(Vec2 cone) {
  const float scale = SlowMotionScale(glm::distance(cone, bobo->bodyRb->position()));
  GameManager::SetTimeScale(scale);
  Time::SetStep(scale * normalStep_);
}

void Forest_BossManager::RestoreTime() {
  // Without a flight under way normalStep_ may still be 0, and OnDestroy would set a step of no
  // length.
  if (!slowed_) return;
  slowed_ = false;
  GameManager::SetTimeScale(1);
  Time::SetStep(normalStep_);
}

// The cone is carried to the target rather than left to physics, so a kick in any direction hits.
// _Flight has restored time before this runs.
Sequence Forest_BossManager::_HitTheRobot() {
  const Vec2 from = pinecone->rb->position();
  camBounds_robot->ForceRegister();
  for (float i = 0; i < flightToTheRobot; co_await NextPhysicsStep) {
    i += Time::step();
    // The time is added before the move and clamped, so the last step lands exactly on the target.
    // With a step of 0.02 that is the 23rd, at 0.46 seconds.
    pinecone->rb->SetPosition(Lerp(from, RobotTarget->position2(), Clamp01(i / flightToTheRobot)));
  }
  pinecone->Explode();
  for (const Ref<Villager> villager : villagers()) {
    villager->Jump(1);
    villager->Act(expressionEnum::excited, 1);
  }
  PlayerCamera().Shake(0.2f, 5);
  GiantRobot->LaunchHit();
  // The crack is chosen before the count goes up: the first hit shows entry 0, and the third shows
  // entry 2 and brings the count to hitsToWin.
  renderer_cracks[RobotHealth]->SetEnabled(true);
  ++RobotHealth;
}

// Waits until the cone has blown, so that the next throw cannot reset it too early, and holds the
// robot's camera bounds a while longer before letting them go.
Sequence Forest_BossManager::_AfterTheBlast() {
  co_await WaitUntil([this] { return pinecone->hasExploded; });
  co_await Yields::WaitForASec;
  co_await Yields::WaitForASemiSec;
  camBounds_robot->ForceUnregister();
  co_await Yields::WaitForASec;
  co_await NextFrame;
}

Sequence Forest_BossManager::_Win() {
  GiantRobot->Destroy();
  co_await WaitSeconds(3);
  // The winning hit registered these bounds, and _AfterTheBlast, which otherwise releases them, is
  // skipped on a win.
  camBounds_robot->ForceUnregister();
  for (const Ref<Villager> villager : villagers()) {
    villager->Jump(1);
    villager->Act(expressionEnum::excited, 0);
    villager->Dance(true, 144);
  }
  co_await WaitSeconds(4);
  MainStory_Manager::S->StartNewSegment(Story::forestReport, false);
  // Stored before the transition is asked for, so the next scene can already read it.
  DataManager::Set(doneKey, true);
  TransitionModule::S->SceneTransition_Smooth(NextScene, true);
}

Sequence Forest_BossManager::_Lose() {
  // A missing key counts as 0, so the first loss stores 1. The loss is counted before the panel
  // opens, whether the player then retries or leaves.
  DataManager::Set(attemptsKey, DataManager::Get(attemptsKey, 0) + 1);
  co_await Yields::WaitForASec;
  co_await retryPanel->_RetryOrLeave(NextScene);
}
