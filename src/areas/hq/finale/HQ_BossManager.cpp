/*
 * Runs the finale as one chain of awaited sequences, so a phase begins only when the one before it
 * has finished. OnStart picks the first phase, _LaunchPart1 walks on from there, and a late start
 * first goes through _PrepareAt, which rebuilds the positions, music and counters that the skipped
 * phases would have left. What passes between phases is kept in members, such as the robot's retry
 * count. A change to how a phase ends may therefore need the same change in the preparation of the
 * next.
 */
#include "areas/hq/finale/HQ_BossManager.h"

#include <algorithm>

#include "areas/hq/HQ_Elevator.h"
#include "areas/hq/finale/HQ_Boss_Parts.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "core/LaunchSettings.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "npcs/Bird.h"
#include "npcs/Ghost.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "npcs/Worm_Ernie.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/SpeechBubble.h"
#include "progress/dialogue/dialogueSegment.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/SimpleMotion.h"
#include "services/util/Tween.h"
#include "world/carriers/AerialBucket.h"
#include "world/mechanisms/SwipeDoor.h"
#include "world/vehicles/PedalBoat.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = HQ_BossManager;

namespace {

constexpr int roundsToWin = 3;
/// After this many deaths, the last round before its laser has one smash only.
constexpr int retriesBeforeMercy = 4;
constexpr float robotToCentreDuration = 2;
constexpr float mayorJumpHeight = 1.1f;
constexpr float arrivalFadeIn = 3;
/// A walk that something blocks gives up after this long, and the story goes on.
constexpr float walkGiveUp = 6;

BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }
bool ChoiceShown() { return DialogueManager::S->choiceBubble->enabled(); }

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Required("MUSIC_Part1", &Self::MUSIC_Part1)
      .Required("AMB_Volcano", &Self::AMB_Volcano)
      .Required("bobo", &Self::bobo)
      .Required("mayor", &Self::mayor)
      .Required("robot1", &Self::robot1)
      .Required("robot2", &Self::robot2)
      .Required("giantRobot", &Self::giantRobot)
      .Required("trigger_bossStart", &Self::trigger_bossStart)
      .Required("door_entrance", &Self::door_entrance)
      .Required("elevator", &Self::elevator)
      .Required("neonSprite", &Self::neonSprite)
      .Required("camBounds_fullStage", &Self::camBounds_fullStage)
      .Required("camBounds_robots", &Self::camBounds_robots)
      .Required("camBounds_robotAndMayor", &Self::camBounds_robotAndMayor)
      .Required("pos_boboWhileErnie", &Self::pos_boboWhileErnie)
      .Field("pedalboat_mayor", &Self::pedalboat_mayor);
  DescribeChase(type);
  DescribeEnding(type);
}
ENGINE_COMPONENT(HQ_BossManager);

void Self::Validate(Problems& problems) const {
  lines.Validate(object(), problems);
  ValidateChase(problems);
}

void Self::OnStart() {
  // An unset phase gives 1, and values outside the range are pulled in: 0 becomes 1 and 14 becomes
  // 10.
  startPhase = std::clamp(LaunchSettings::Get(phaseSetting).value_or(firstPhase), firstPhase, lastPhase);
  StartSequence(_LaunchPart1());
}

// Only records the kick, leaving the reaction to whatever waits on mayorKicked. The flag goes up
// last, when the point and direction are already filled in.
void Self::MayorKick(NPC* /*kicker*/, Vec2 point, Vec2 direction) {
  kickPoint = point;
  kickDirection = direction;
  mayorKicked = true;
}

// ---- The finale, phase after phase

Sequence Self::_LaunchPart1() {
  // Phase 1 places everyone itself, so it has no preparation.
  if (startPhase > firstPhase) co_await _PrepareAt(startPhase);
  for (int phase = startPhase; phase <= lastPhase; ++phase) {
    currentPhase = phase;
    co_await _Phase(phase);
  }
}

Sequence Self::_Phase(int phase) {
  switch (phase) {
    case 1:
      return _Phase1_Arrival();
    case 2:
      return _Phase2_MayorTalk();
    case 3:
      return _Phase3_RobotRounds();
    case 4:
      return _Phase4_Helicopter();
    case 5:
      return _Phase5_PedalboatChase();
    case 6:
      return _Phase6_RedButton();
    case 7:
      return _Phase7_BoulderInSpace();
    case 8:
      return _Phase8_MayorLastWords();
    case 9:
      return _Phase9_EndingRoom();
    default:
      return _Phase10_Farewell();
  }
}

// Picks by ranges, so the order of the tests counts: 2 and 3 are taken first, 4 to 8 then fall to
// the chase, and 9 and 10 to the ending.
Sequence Self::_PrepareAt(int phase) {
  if (phase == 2) return _PrepareMayorTalk();
  if (phase == 3) return _PrepareRobotRounds();
  if (phase <= 8) return _PrepareChase(phase);
  return _PrepareEnding(phase);
}

// ---- Phase 1: the elevator brings the player up into the hall

Sequence Self::_Phase1_Arrival() {
  AMB_Volcano->Play(arrivalFadeIn);
  elevator->meshRenderer_cache->SetEnabled(true);
  elevator->SetCacheAlpha(1);
  const Transform& cabin = *elevator->walkPos;
  bobo->Teleport(cabin.position2(), true, true);
  // Reads the body's position, so it has to follow the teleport.
  PlayerCamera().InstantMove(bobo->bodyTransform->position2(), true);
  bobo->SetDepth(cabin.position().z);
  bobo->BehaviorStart_StickTo(direction::right);

  co_await NoTransition();
  co_await elevator->_Open();
  // The player leaves the cabin's depth while the doors stand open, before they close again.
  bobo->SetDepth(0);
  co_await elevator->_Close();

  bobo->PlayerInput();
  mayor->BehaviorStart_StickTo(direction::right);
  mayor->Act(expressionEnum::none);
  if (pedalboat_mayor) mayor->LookIntenselyAt(pedalboat_mayor->limit_end);
  // Control is already back, so the phase lasts until the player walks into the trigger.
  co_await trigger_bossStart->WaitUntilInside(Ref<NPC>(bobo));
}

// ---- Phase 2: the mayor's talk from his balcony

Sequence Self::_PrepareMayorTalk() {
  AMB_Volcano->Play(0);
  // Phase 1 ends with the player inside this trigger, so a late start puts the player there.
  bobo->Teleport(trigger_bossStart->transform().position2(), true, true);
  PlayerCamera().InstantMove(bobo->bodyTransform->position2(), true);
  co_await NextFrame;
}

Sequence Self::_Phase2_MayorTalk() {
  door_entrance->Close(false);
  bobo->LookIntenselyAt(Ref<NPC>(mayor));
  bobo->WalkTo(pos_boboWhileErnie, direction::right);
  co_await ArrivalWithin(bobo, walkGiveUp);

  mayor->BehaviorStart_StickTo(direction::left);
  mayor->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Say(mayor, dial_bossStart1, bobo, DialMove::NoneAndNoDirection);
  co_await WaitSeconds(1);

  co_await _AskTheChoice();
  // The talk may still have lines to play once the question is gone, and the next ones must not
  // cut in.
  co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
  co_await _SignAndSay(1, dial_bossStart5);
  co_await _SignAndSay(2, dial_bossStart6);
  co_await _SignAndSay(3, dial_bossStart7);
  neonSprite->Stop();
  co_await Say(mayor, dial_bossStart9, bobo);

  co_await _RobotToTheCentre();
  co_await Say(mayor, dial_bossStart12, bobo);
  MUSIC_Part1->Play(0);
  bobo->LookStopIntense();
  bobo->PlayerInput();
  // Reset on the way into phase 3 and not inside it, because its loop has to keep the retry count
  // from one death to the next.
  giantRobot_isDone = false;
  giantRobot_retries = 0;
}

// The sign lights up once the player has answered, whatever the answer.
Sequence Self::_AskTheChoice() {
  mayor->Act(expressionEnum::mad, 0, false);
  mayor->Jump(mayorJumpHeight, true, NPC::movementEnum::None);
  DialogueManager& dialogues = *DialogueManager::S;
  // Launched without being awaited, so that the waits below can watch for the question while the
  // talk plays.
  dialogues.LaunchDialogue(dial_bossStart2, mayor.get(), bobo.get(), DialMove::None);
  // A talk that ends without its question, cut short some other way, must not hold the finale.
  co_await WaitUntil([] { return ChoiceShown() || !DialogueManager::S->isPlaying(); });
  // Passes at once if the talk ended without a question.
  co_await WaitWhile([] { return ChoiceShown(); });
  neonSprite->Launch(0);
}

Sequence Self::_SignAndSay(int group, dialogueSegment line) {
  neonSprite->Launch(group);
  co_await Say(mayor, line, bobo);
}

Sequence Self::_RobotToTheCentre() {
  giantRobot_startPos = giantRobot->desiredPosition;
  const Vec2 centre = giantRobot->pos_centerRobot->position2();
  i = 0;
  while (i < robotToCentreDuration) {
    // The factor 0.5 is one over the duration of 2, so the two must change together: i runs from 0
    // to 2 and the ease's input from 0 to 1. At i = 1 the robot has covered about 71% of the way.
    giantRobot->desiredPosition = giantRobot_startPos + (centre - giantRobot_startPos) * Ease::OutSine(i * 0.5f);
    co_await NextPhysicsStep;
    i += Time::step();
  }
  // The loop stops before it places the robot for i = 2, so the last stretch is set here exactly.
  giantRobot->desiredPosition = centre;
}

// ---- Phase 3: the giant robot's rounds

Sequence Self::_PrepareRobotRounds() {
  co_await _PrepareMayorTalk();
  door_entrance->Close(true);
  bobo->Teleport(pos_boboWhileErnie, true, true);
  PlayerCamera().InstantMove(bobo->bodyTransform->position2(), true);
  mayor->BehaviorStart_StickTo(direction::left);
  mayor->LookIntenselyAt(Ref<NPC>(bobo));
  // Where _RobotToTheCentre would have ended.
  giantRobot->desiredPosition = giantRobot->pos_centerRobot->position2();
  MUSIC_Part1->Play(0);
  bobo->PlayerInput();
  giantRobot_isDone = false;
  giantRobot_retries = 0;
}

// Three lasers in a row survived win. Each round after the first has the hammers break the bridge first, once and
// then twice, so the player has less and less to stand on; a death starts the count again from a laser alone.
Sequence Self::_Phase3_RobotRounds() {
  while (!giantRobot_isDone) {
    // Cleared at each attempt, while the retry count is kept.
    giantRobot_attackCount = 0;
    co_await _RobotRounds();
    if (!giantRobot_isDone) co_await _DeathAndRetry();
  }
}

// Returns either on a death, with giantRobot_isDone still false, or after the third laser. A run
// without a death goes laser, one smash, laser, two smashes, laser.
Sequence Self::_RobotRounds() {
  while (true) {
    // Also catches a death under the hammers at the end of the last pass, before another laser
    // starts.
    if (bobo->isDead) co_return;
    co_await giantRobot->_LaunchLaser();
    if (bobo->isDead) co_return;
    giantRobot->RepairBridge();
    co_await WaitSeconds(1);
    co_await WaitSeconds(0.5f);
    // Looked at again after the wait, so a death that comes late doesn't count as a laser
    // survived.
    if (bobo->isDead) co_return;
    if (++giantRobot_attackCount >= roundsToWin) {
      giantRobot_isDone = true;
      co_return;
    }
    co_await NextFrame;
    if (giantRobot_attackCount >= 1 && !bobo->isDead) co_await giantRobot->_LaunchBridgeDestruction();
    // Four deaths still give the second smash; from the fifth on it is left out.
    if (giantRobot_attackCount >= 2 && !bobo->isDead && giantRobot_retries <= retriesBeforeMercy) {
      co_await giantRobot->_LaunchBridgeDestruction();
    }
  }
}

Sequence Self::_DeathAndRetry() {
  TransitionModule& screen = *TransitionModule::S;
  screen.Close(1, screen.TFX_PrettyLittleCircles);
  ++giantRobot_retries;
  co_await NoTransition();
  // The bridge is mended and the player put back while the screen is closed, so neither is seen.
  giantRobot->RepairBridge();
  co_await WaitSeconds(0.5f);
  bobo->ResetAfterKill(pos_boboWhileErnie);
  co_await NextFrame;
  screen.Open(1, screen.TFX_PrettyLittleCircles);
  co_await NoTransition();

  bobo->WalkTo(pos_boboWhileErnie, direction::right);
  bobo->LookIntenselyAt(Ref<NPC>(mayor));
  co_await ArrivalWithin(bobo, walkGiveUp);
  mayor->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Say(mayor, dial_bossStart12, bobo);
  bobo->LookStopIntense();
  bobo->PlayerInput();
}
