/*
 * Runs a match against a villager, from the moment the world music fades to the talk and prize
 * afterwards. _StartMatch awaits four stages in order, and the changes of place happen behind
 * closed doors. The court's score carries the result through the later stages, so it is cleared
 * only at the very end. During play the villager is steered by VillagerAI, which picks a direction
 * on each call and leaves jumps and kicks to Decide at intervals.
 */
#include "minigames/basket/MountainVillage_BasketManager.h"

#include "characters/Bobo.h"
#include "characters/NPC.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "engine/base/Random.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "events/Beats.h"
#include "events/mountain/Event_MountainVillage_Basket.h"
#include "minigames/basket/BasketCourt.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/inventory/CoinsManager.h"
#include "services/platform/AchievementManager.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"

using namespace engine;
using namespace Bobolulu::Event;

using Bobolulu::Achievements::AchievementManager;

namespace {

// Has to stand above the segments: objects in one source file are initialized from top to bottom,
// and each segment is made by a call on this one.
EventLines lines;
const dialogueSegment MatchRules = lines.Add("vilBasketRules");
const dialogueSegment basketWin = lines.Add("vilBasketWin");
const dialogueSegment basketLose = lines.Add("vilBasketLose");

constexpr int prize = 5;
constexpr int notableStreak = 3;
constexpr float musicFade = 3;
constexpr float decisionInterval = 0.7f;

void OpenDoors() { TransitionModule::S->Open(1, TransitionModule::S->TFX_HorizontalDoors); }

// Returns once the doors are shut, so callers can move things out of sight. OpenDoors doesn't
// wait.
Sequence CloseDoors() {
  TransitionModule::S->Close(1, TransitionModule::S->TFX_HorizontalDoors);
  co_await TransitionModule::WaitUntilOver();
}

}  // namespace

void MountainVillage_BasketManager::Describe(Type<MountainVillage_BasketManager>& type) {
  type.Required("court", &MountainVillage_BasketManager::court)
      .Required("Player1", &MountainVillage_BasketManager::Player1)
      .Required("Player2", &MountainVillage_BasketManager::Player2)
      .Required("HousePos1", &MountainVillage_BasketManager::HousePos1)
      .Required("HousePos2", &MountainVillage_BasketManager::HousePos2)
      .Field("SFX_OnWin", &MountainVillage_BasketManager::SFX_OnWin)
      .Field("SFX_OnLoss", &MountainVillage_BasketManager::SFX_OnLoss)
      .Required("eventScript", &MountainVillage_BasketManager::eventScript);
}
ENGINE_COMPONENT(MountainVillage_BasketManager);

void MountainVillage_BasketManager::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence MountainVillage_BasketManager::_StartMatch() {
  LevelSpecific::S->StopWorldMusic(musicFade);
  // The villager can neither fall asleep nor be interacted with during the match; both are turned
  // back on once the talk is over.
  Player2->canSleep = Player2->actionModule->isEnabled = false;
  Player1->BehaviorStart_StickTo(direction::right);
  co_await _EnterCourt();
  co_await _Play();
  co_await _LeaveCourt();
  co_await _Debrief();
  Player2->BehaviorStart_Wander();
  Player1->PlayerInput();
  Player2->canSleep = Player2->actionModule->isEnabled = true;
  // Comes after _LeaveCourt and _Debrief, which both still ask the score who won.
  court->score = {0, 0};
}

Sequence MountainVillage_BasketManager::_EnterCourt() {
  co_await CloseDoors();
  court->LowerPlatforms();
  // These waits let a frame and a physics step pass between lowering the platforms and standing
  // the characters on them.
  co_await NextFrame;
  court->ResetScore();
  co_await NextPhysicsStep;
  co_await EndOfFrame;
  court->LineUp(*Player1, *Player2);
  co_await WaitSeconds(1);
  OpenDoors();
  co_await court->_RaisePlatforms();
  co_await Say(Player2, MatchRules, Player1, DialMove::NoneAndNoDirection);
  co_await WaitSeconds(0.5f);
}

Sequence MountainVillage_BasketManager::_Play() {
  court->KickOff();
  Player1->PlayerInput();
  // Stays in force until the final whistle replaces it with an empty behavior.
  Player2->CustomBehavior([this] { VillagerAI(); });
  co_await court->_WaitForFinalWhistle();
  // Clears the faces that the last goal put on.
  Player1->Act(expressionEnum::none);
  Player2->Act(expressionEnum::none);
  co_await WaitSeconds(1);
  GameManager::SoundSystem->PlayW_SFX(court->leftHasWon() ? SFX_OnWin : SFX_OnLoss, 1);
  co_await court->_Celebrate();
}

Sequence MountainVillage_BasketManager::_LeaveCourt() {
  co_await CloseDoors();
  court->EndCelebration();
  Player1->Teleport(HousePos1->position2() + up2, true, false);
  Player2->Teleport(HousePos2->position2() + up2, true, false);
  co_await WaitSeconds(1);
  eventScript->OnGameEnd(court->leftHasWon());
  co_await WaitSeconds(1);
  // Done before the doors open, so the ball isn't seen jumping back.
  court->ResetBall();
  LevelSpecific::S->ResumeWorldMusic(musicFade);
  OpenDoors();
  co_await TransitionModule::WaitUntilOver();
}

Sequence MountainVillage_BasketManager::_Debrief() {
  const bool won = court->leftHasWon();
  CountStreak(won);
  co_await Say(Player2, won ? basketWin : basketLose, Player1, DialMove::Talker);
  if (won) CoinsManager::S->AddCredit(prize);
  co_await NextFrame;
}

void MountainVillage_BasketManager::CountStreak(bool won) {
  // A win clears the losing streak and a loss the winning one, so at most one of them is above
  // zero.
  winRow = won ? winRow + 1 : 0;
  lossRow = won ? 0 : lossRow + 1;
  // Tested for equality, so a streak reports once: the third win in a row does, the fourth
  // doesn't.
  if (winRow == notableStreak) AchievementManager::S->Baskick_Wins(notableStreak);
  if (lossRow == notableStreak) AchievementManager::S->Baskick_Loss(notableStreak);
}

void MountainVillage_BasketManager::VillagerAI() {
  // The villager aims for a spot one unit right of the ball. With the ball at 4 it heads right
  // from 4.5, and turns left from 5 on.
  const bool leftOfBall = Player2->bodyRb->position().x < court->ballRb->position().x + 1;
  if (DistanceTiming >= decisionInterval) {
    Decide(leftOfBall);
    DistanceTiming = 0;
  } else {
    DistanceTiming += Time::delta();
  }
  // Eases towards the wanted direction instead of snapping to it. In a frame of 0.02 seconds it
  // covers 6% of the gap, so from 0 towards 1 it reaches 0.06.
  Player2->axisHorizontal = prevAxisHorizontal = Lerp(prevAxisHorizontal, leftOfBall ? 1 : -1, Time::delta() * 3);
}

void MountainVillage_BasketManager::Decide(bool leftOfBall) {
  Villager& villager = *Player2;
  const float x = villager.bodyRb->position().x;
  const Rect ball = court->ballCollider->bounds(), body = villager.bodyBounds();
  const auto strain = [&] { villager.Act(expressionEnum::surprised, 0.3f); };
  if (leftOfBall) {
    // Too far left to play the ball, it tries to jump over, but only when the ball is within 5
    // units.
    if (std::abs(court->ballRb->position().x - x) < 5) villager.buttonJump = true;
  } else if (villager.state_Movement() != NPC::movementEnum::Fall && std::abs(ball.max.x - body.min.x) < 2.5f) {
    strain();
    // A ball whose lowest point is no higher than the villager's top can be kicked. The return
    // then skips the kick at the player below.
    if (ball.min.y <= body.max.y) return villager.Kick(court->ballKm.get());
    villager.buttonJump = true;
  }
  // The chance is drawn anew at each decision, so the villager sometimes spares a player who is
  // within 3.5 units.
  if (Random().Value() > 0.2f && std::abs(Player1->bodyRb->position().x - x) < 3.5f) {
    villager.Kick(Player1->kickModule.get());
    strain();
  }
}
