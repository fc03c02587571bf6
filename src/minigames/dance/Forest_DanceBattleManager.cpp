/*
 * Plays the dance battle as one chain of sequences, from the frog's explanation to the return to
 * the forest. _LaunchEvent loops through explanation, song, score count and verdict, then either
 * celebrates or asks for another try, and leaves once isDone is set by a win or by quitting. The
 * number of losses in retries picks the opponent's accuracy before each song. While a result
 * window waits for an answer, GameManager::OpenedMenu is raised, and it has to be lowered again on
 * every way out. The dancing itself belongs to rhythmGameManager, watched here through isPlaying.
 */
#include "minigames/dance/Forest_DanceBattleManager.h"

#include <fmt/format.h>

#include <cmath>

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "events/Beats.h"
#include "minigames/dance/RhythmGameManager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/input/InputWorld.h"
#include "services/input/RumbleInstance.h"
#include "services/platform/AchievementManager.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"

using namespace engine;
using Bobolulu::Achievements::AchievementManager;
using Bobolulu::Event::EventLines;

namespace {

// Has to stand above instructionsLine: globals of one source file are initialised in order, and
// the line is added to this collection.
EventLines lines;
const dialogueSegment instructionsLine = lines.Add("danceBattleInstructions_noScore");

constexpr float holeDuration = 0.4f, frogDuration = 0.4f, panelDuration = 0.6f, countDuration = 1;
// Measured in eased progress from 0 to 1, not in seconds.
constexpr float tickSpacing = 0.05f;
constexpr float orchestraVolume = 0.5f;
constexpr Vec3 scorePunch{0.3f, 0.3f, 0};
constexpr float scorePunchDuration = 0.75f;
constexpr float verdictRumble = 0.2f;
/// How far above the top of the view the panel goes between tries.
constexpr float panelParking = 5;
constexpr float closeDuration = 1.3f;

/// The first player pressed this action of the interface this frame.
bool Pressed(InputWorld action) { return GameManager::players(0).GetButtonDown(action); }

}  // namespace

void Forest_DanceBattleManager::Describe(Type<Forest_DanceBattleManager>& type) {
  using Self = Forest_DanceBattleManager;
  type.Required("rhythmGameManager", &Self::rhythmGameManager)
      .Required("Window_Success", &Self::Window_Success)
      .Required("Window_Fail", &Self::Window_Fail)
      .Required("frog_rb", &Self::frog_rb)
      .Required("frog_dm", &Self::frog_dm)
      .Required("pos_frog_hidden", &Self::pos_frog_hidden)
      .Required("pos_frog_show", &Self::pos_frog_show)
      .Required("transform_hole", &Self::transform_hole)
      .Required("Scene_Forest", &Self::Scene_Forest)
      .Required("scoreWrapper", &Self::scoreWrapper)
      .Required("pos_scoreShow", &Self::pos_scoreShow)
      .Required("score_opponent", &Self::score_opponent)
      .Required("score_player", &Self::score_player)
      .Required("autoJuicer_scorePlayer", &Self::autoJuicer_scorePlayer)
      .Required("autoJuicer_scoreOpponent", &Self::autoJuicer_scoreOpponent)
      .Required("meshRenderer_lights_Bobo", &Self::meshRenderer_lights_Bobo)
      .Required("meshRenderer_lights_Robot", &Self::meshRenderer_lights_Robot)
      .Field("rumble_scoreCalculation", &Self::rumble_scoreCalculation)
      .Field("SFX_Orch1", &Self::SFX_Orch1)
      .Field("SFX_Orch2", &Self::SFX_Orch2)
      .Field("SFX_Orch3", &Self::SFX_Orch3)
      .Field("SFX_OnSuccess", &Self::SFX_OnSuccess)
      .Required("as_tick", &Self::as_tick)
      .Action("Launch", &Self::Launch)
      .Action("ChooseRetry", &Self::ChooseRetry)
      .Action("ChooseQuit", &Self::ChooseQuit);
}
ENGINE_COMPONENT(Forest_DanceBattleManager);

void Forest_DanceBattleManager::Validate(Problems& problems) const { lines.Validate(object(), problems); }

float Forest_DanceBattleManager::OpponentAccuracy(int retries) {
  // Retries 0 and 1 give 0.64, and from 2 on it is 0.59.
  return static_cast<float>(retries < easierFromRetry ? robotScore : tiredRobotScore) * 0.01f;
}

// The arithmetic has to stay in single precision. 0.64 is stored slightly low, but its float
// product with 100 rounds to exactly 64; multiplied in double precision it would stay below 64 and
// floor to 63.
int Forest_DanceBattleManager::OpponentScore(float accuracy) { return static_cast<int>(std::floor(accuracy * 100.f)); }

void Forest_DanceBattleManager::Launch() { StartSequence(_LaunchEvent()); }

Sequence Forest_DanceBattleManager::_LaunchEvent() {
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
  LevelSpecific::S->Bobo->BehaviorStart_StickTo(direction::none);
  // Cleared so that the battle can be launched again; retries is kept, and with it the opponent's
  // tiredness.
  isDone = false;
  rhythmGameManager->opponentAccuracy = OpponentAccuracy(retries);
  while (true) {
    // Inside the loop, so the frog comes back before each new try.
    co_await _FrogExplains();
    rhythmGameManager->StartMusic();
    co_await WaitWhile([this] { return rhythmGameManager->isPlaying; });
    // Read from the accuracy set for this round, before _AskRetry can raise retries.
    const int opponentScore = OpponentScore(rhythmGameManager->opponentAccuracy);
    const int playerScore = std::min(rhythmGameManager->GetFinalScore(), 100);
    co_await _ShowScores(opponentScore, playerScore);
    const bool won = PlayerWins(playerScore, opponentScore);
    co_await _Verdict(won);
    // The conditional evaluates just the chosen side, so the other sequence is never created.
    co_await (won ? _Celebrate(playerScore) : _AskRetry());
    // Lets the frame of the press that closed the window pass before the loop goes on or the scene
    // changes.
    co_await NextFrame;
    if (isDone) break;
    // _AskRetry has raised retries by now: after the first loss it is 1 and the accuracy stays at
    // 0.64, after the second it is 2 and drops to 0.59.
    rhythmGameManager->opponentAccuracy = OpponentAccuracy(retries);
  }
  TransitionModule::S->SceneTransition_Smooth(Scene_Forest, true, TransitionType::PRETTY_LITTLE_CIRCLES, closeDuration);
}

Sequence Forest_DanceBattleManager::_FrogExplains() {
  // The hole opens before the frog rises and closes after it has gone down, so the last two steps
  // mirror the first two.
  co_await _ScaleHole(0, 1);
  co_await _MoveFrog(pos_frog_hidden, pos_frog_show);
  DialogueManager::S->LaunchDialogue(dialogueSegment{instructionsLine}, &*frog_dm, nullptr,
                                     DialMove::NoneAndNoDirection);
  co_await WaitWhile([] { return GameManager::dialogueIsPlaying; });
  co_await _MoveFrog(pos_frog_show, pos_frog_hidden);
  co_await _ScaleHole(1, 0);
}

Sequence Forest_DanceBattleManager::_ScaleHole(float from, float to) {
  // Capturing by reference is sound because from and to live in this coroutine's frame, which
  // lasts through the co_await.
  co_await Over(holeDuration, [&](float t) { transform_hole->SetLocalScale(Vec3(Lerp(from, to, Ease::OutBack(t)))); });
  // Sets the exact end, whatever t the last step had.
  transform_hole->SetLocalScale(Vec3(to));
}

Sequence Forest_DanceBattleManager::_MoveFrog(Ref<Transform> from, Ref<Transform> to) {
  // Counted in physics steps, so that the rise takes as many frames whatever the frame's length.
  for (float i = 0; i < frogDuration; i += Time::step()) {
    frog_rb->MovePosition(Lerp(from->position2(), to->position2(), Ease::Spring(i / frogDuration)));
    co_await NextFrame;
  }
  frog_rb->MovePosition(to->position2());
}

Sequence Forest_DanceBattleManager::_ShowScores(int opponentScore, int playerScore) {
  const Vec3 show = pos_scoreShow->position();
  // The panel drops in from the top edge of the view as the camera stands now, keeping the column
  // and depth of its resting place.
  const Vec3 start(show.x, LevelSpecific::S->BoboCam->camRect().max.y, show.z);
  scoreWrapper->SetPosition(start);
  // Keeps the scores of an earlier try from showing while the panel slides in.
  score_opponent->text.clear();
  score_player->text.clear();
  co_await Over(panelDuration, [&](float t) { scoreWrapper->SetPosition(Lerp(start, show, Ease::Spring(t))); });
  scoreWrapper->SetPosition(show);
  co_await WaitSeconds(0.5f);

  // _ResetForRetry switches both texts off, so each round has to switch them on again.
  score_opponent->SetEnabled(true);
  score_player->SetEnabled(true);
  // Counts to one short of the score; ShowScore then prints the true number together with the
  // sound and the punch.
  co_await _CountUp(score_opponent, opponentScore);
  co_await WaitSeconds(0.25f);
  ShowScore(*score_opponent, *autoJuicer_scoreOpponent, SFX_Orch1, opponentScore);
  co_await WaitSeconds(scorePunchDuration);

  co_await _CountUp(score_player, playerScore);
  co_await WaitSeconds(0.25f);
  ShowScore(*score_player, *autoJuicer_scorePlayer, SFX_Orch2, playerScore);
  co_await WaitSeconds(1);
  co_await WaitSeconds(0.5f);
}

Sequence Forest_DanceBattleManager::_CountUp(Ref<WorldText> text, int score) {
  // A score of 64 counts up to 63 and leaves the last point to ShowScore. The lower limit keeps a
  // score of 0 from giving -1.
  const int target = std::max(score - 1, 0);
  // The rumble goes on after this sequence returns, through the caller's short wait, until
  // ShowScore stops it.
  countRumble_ = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_scoreCalculation);
  // With nothing to count there are no ticks, but the same time passes, so the reveal keeps its
  // pace.
  if (score < 1) {
    text->text = "0%";
    co_await WaitSeconds(countDuration);
    co_return;
  }
  float nextTick = 0;
  co_await Over(countDuration, [&](float t) {
    const float eased = Ease::OutQuad(t);
    // Halfway through the eased progress towards 63 this is 31.5, shown as 32%.
    text->text = fmt::format("{}%", CeilToInt(Clamp01(eased) * static_cast<float>(target)));
    // A tick sounds each time the progress has gained more than tickSpacing since the last one,
    // which makes 20 or so at most. The easing slows down, so the ticks spread out towards the
    // end.
    if (eased <= nextTick) return;
    as_tick->Play();
    nextTick = eased + tickSpacing;
  });
}

void Forest_DanceBattleManager::ShowScore(WorldText& text, AutoJuicer& juicer, AssetPtr<SFX_Object> sound, int score) {
  StopCountRumble();
  GameManager::SoundSystem->PlayW_SFX(sound, orchestraVolume);
  as_tick->Play();
  text.text = fmt::format("{}%", score);
  juicer.Launch_Scale(scorePunch, scorePunchDuration, AutoJuicer::EasingTypes::CUBIC_OUT);
}

void Forest_DanceBattleManager::StopCountRumble() {
  // The member is emptied before Stop runs on the old handle, so a second call finds nothing to
  // stop.
  if (countRumble_) std::exchange(countRumble_, nullptr)->Stop();
}

Sequence Forest_DanceBattleManager::_Verdict(bool won) {
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_scoreCalculation, verdictRumble);
  GameManager::SoundSystem->PlayW_SFX(SFX_Orch3, orchestraVolume);
  if (won) {
    rhythmGameManager->LaunchWIN_Player();
    meshRenderer_lights_Bobo->SetEnabled(true);
    GameManager::SoundSystem->PlayW_SFX(SFX_OnSuccess, 1);
  } else {
    rhythmGameManager->LaunchLOOSE_Player();
    meshRenderer_lights_Robot->SetEnabled(true);
  }
  co_await WaitSeconds(0.75f);
}

Sequence Forest_DanceBattleManager::_Celebrate(int playerScore) {
  // Read by _LaunchEvent after this returns; it ends the loop.
  isDone = true;
  Window_Success->SetActive(true);
  // The score is capped at 100 by _LaunchEvent, so this means a full 100.
  if (playerScore > 99) AchievementManager::S->SetDancingMachine(true);
  // Saved by the way back to the forest.
  MainStory_Manager::S->SetCurrentSegment(Story::afterDance);
  ++GameManager::OpenedMenu;
  co_await WaitUntil([] { return Pressed(InputWorld::UI_Submit); });
  --GameManager::OpenedMenu;
  Window_Success->SetActive(false);
}

Sequence Forest_DanceBattleManager::_AskRetry() {
  // Counts the loss before the player has chosen, so quitting counts as well.
  ++retries;
  Window_Fail->SetActive(true);
  // An open card keeps the pause menu, which shares the key that quits, from opening over it.
  ++GameManager::OpenedMenu;
  // Cleared first, so that a choice left from an earlier round does not end the wait. ChooseRetry
  // and ChooseQuit set the same field from outside, and the loop notices on its next check. If
  // both keys go down in one frame, the later test wins and the choice is Retry.
  for (choice_ = Choice::None; choice_ == Choice::None; co_await NextFrame) {
    if (Pressed(InputWorld::UI_Cancel)) choice_ = Choice::Quit;
    if (Pressed(InputWorld::UI_Submit)) choice_ = Choice::Retry;
  }
  --GameManager::OpenedMenu;
  Window_Fail->SetActive(false);
  // Quitting skips the reset, as the scene is about to change.
  if (choice_ == Choice::Quit) {
    isDone = true;
    co_return;
  }
  co_await _ResetForRetry();
}

Sequence Forest_DanceBattleManager::_ResetForRetry() {
  // Both lights go off, so this need not know who won the round.
  meshRenderer_lights_Bobo->SetEnabled(false);
  meshRenderer_lights_Robot->SetEnabled(false);
  score_opponent->SetEnabled(false);
  score_player->SetEnabled(false);
  rhythmGameManager->TriggerAnimation(2);
  rhythmGameManager->TriggerAnimationForOpponent(2);
  const Vec3 show = pos_scoreShow->position();
  // The view's top is read again here, since the camera may stand elsewhere than when the panel
  // came in. The next _ShowScores places the panel afresh before sliding it down.
  const Vec3 parked(show.x, LevelSpecific::S->BoboCam->camRect().max.y + panelParking, show.z);
  co_await Over(panelDuration,
                [&](float t) { scoreWrapper->SetPosition(LerpUnclamped(show, parked, Ease::InSine(t))); });
  scoreWrapper->SetPosition(parked);
  co_await WaitSeconds(1);
}
