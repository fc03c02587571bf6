/*
 * Ends a level once both players are in the boat. The boat's trigger counts them and launches one
 * long sequence: fix the players to the boat, hoist the sail, cast off, show the time, wait for a
 * choice and change the scene. The sailing itself runs in a sequence of its own, beside the texts.
 * Once isPlaying is set, the boat stops counting. The kick counters work apart from all this, from
 * the start of the level.
 */
#include "minigames/coop/TwoPlayers_Ending.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera_Multiplayer.h"
#include "characters/camera/CamBounds.h"
#include "characters/camera/SplitCamera.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "services/input/InputWorld.h"
#include "services/platform/AchievementManager.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"
#include "world/props/Ornaments.h"

using namespace engine;
using Bobolulu::Achievements::AchievementManager;

namespace {

constexpr int kicksForAchievement = 50;
constexpr int minutesForAchievement = 2;

std::array<Ref<Bobo>, 2> Players() { return {LevelSpecific::S->Bobo, LevelSpecific::S->Lulu}; }
int MinutesOf(float seconds) { return FloorToInt(seconds / 60); }

// Starts from whatever scale the transform has when this is called. The lambda captures by value
// because it runs after this function has returned, and the unclamped lerp lets an elastic ease
// shoot past full size.
Sequence GrowToFullSize(Ref<Transform> shown, float seconds, float (*ease)(float)) {
  const Vec3 from = shown->localScale();
  return Over(seconds, [=](float t) { shown->SetLocalScale(LerpUnclamped(from, Vec3(1), ease(t))); });
}

}  // namespace

void TwoPlayers_Boat::Describe(Type<TwoPlayers_Boat>& type) {
  type.Required("boatTransform", &TwoPlayers_Boat::boatTransform)
      .Required("boatRenderer", &TwoPlayers_Boat::boatRenderer)
      .Required("boatRb", &TwoPlayers_Boat::boatRb)
      .Field("boatForce", &TwoPlayers_Boat::boatForce)
      .Required("sailTransform", &TwoPlayers_Boat::sailTransform)
      .Required("endScript", &TwoPlayers_Boat::endScript);
}
ENGINE_COMPONENT(TwoPlayers_Boat);

// A low centre of mass makes the boat harder to tip over.
void TwoPlayers_Boat::OnStart() { boatRb->SetCenterOfMass({0, -1}); }

void TwoPlayers_Boat::OnTriggerEnter(Collider& other) {
  if (endScript->isPlaying || !LevelSpecific::S->IsBobo(&other)) return;
  // A player who steps in and out again brings the count from 1 back to 0, so both have to be
  // aboard at the same time.
  if (++BobosOnBoat == 2) endScript->Launch();
}

void TwoPlayers_Boat::OnTriggerExit(Collider& other) {
  if (!endScript->isPlaying && LevelSpecific::S->IsBobo(&other)) --BobosOnBoat;
}

void TwoPlayers_Ending::Describe(Type<TwoPlayers_Ending>& type) {
  type.Required("Boat", &TwoPlayers_Ending::Boat)
      .Required("camBounds", &TwoPlayers_Ending::camBounds)
      .Required("fireworks", &TwoPlayers_Ending::fireworks)
      .Required("nextScene", &TwoPlayers_Ending::nextScene)
      .Required("titleScene", &TwoPlayers_Ending::titleScene)
      .Required("rectCompleted", &TwoPlayers_Ending::rectCompleted)
      .Required("rectTiming", &TwoPlayers_Ending::rectTiming)
      .Required("textTiming", &TwoPlayers_Ending::textTiming)
      .Required("PromptWrapper", &TwoPlayers_Ending::PromptWrapper)
      .Field("shallNotPass", &TwoPlayers_Ending::shallNotPass)
      .Required("go_2PlayersAnimation", &TwoPlayers_Ending::go_2PlayersAnimation)
      .Required("shadowRenderer", &TwoPlayers_Ending::shadowRenderer)
      .Field("SFX_Victory", &TwoPlayers_Ending::SFX_Victory)
      .Field("SFX_SailOpen", &TwoPlayers_Ending::SFX_SailOpen);
}
ENGINE_COMPONENT(TwoPlayers_Ending);

// Each part is cut off, not rounded, so the seconds cannot read 60: 59.999 gives 0 minutes, 59
// seconds and 99 hundredths.
std::string TwoPlayers_Ending::FormatTime(float seconds) {
  const float rest = seconds - 60 * MinutesOf(seconds);
  return fmt::format(" {}'{:02}\"{:02}", MinutesOf(seconds), FloorToInt(rest),
                     FloorToInt((rest - std::floor(rest)) * 100));
}

void TwoPlayers_Ending::OnStart() {
  LevelSpecific::S->Bobo->kickModule->Event_Kicked.Add(this, &TwoPlayers_Ending::OnKicked_Bobo);
  LevelSpecific::S->Lulu->kickModule->Event_Kicked.Add(this, &TwoPlayers_Ending::OnKicked_Lulu);
}

// The reference picks one player's own total, so 30 kicks of each do not add up to the 50 needed.
// When either total gets there, both handlers are removed and the achievement is reported just
// once from here.
void TwoPlayers_Ending::CountKick(int& kicks) {
  if (++kicks < kicksForAchievement) return;
  for (const Ref<Bobo> player : Players()) player->kickModule->Event_Kicked.RemoveAll(this);
  AchievementManager::S->Coop_KickCount(true);
}

Sequence TwoPlayers_Ending::_Ending() {
  // Taken before any wait, so that the celebration does not count towards the players' time.
  const float levelTime = Time::now() - LevelSpecific::S->timeOnStart;
  isPlaying = true;
  fireworks->Play();
  for (const Ref<Bobo> player : Players()) {
    player->BehaviorStart_StickTo(direction::right);
    player->ForceRoll = true;  // Else he stands up again at once, as nobody holds the button.
    if (!player->isRolling) player->SwitchRoll(true);
    // As children of the boat, the players are carried along when it sails.
    player->bodyTransform->SetParent(Boat->boatTransform.get());
    player->bodyRb->SetVelocity(Vec2(0));
  }
  GameManager::SoundSystem->WorldMusic->Pause(1);
  GameManager::SoundSystem->PlayW_SFX(SFX_Victory);
  co_await _HoistSail();
  co_await Yields::WaitForASemiSec;

  CastOff();
  co_await Yields::WaitForASec;
  co_await _ShowTime(levelTime);
  // Compares whole minutes: 179 s counts as 2 and earns the achievement, 180 s counts as 3 and
  // does not.
  if (MinutesOf(levelTime) <= minutesForAchievement) AchievementManager::S->Coop_FinishQuickly(true);
  co_await Yields::WaitForASec;
  co_await _OfferNextLevel();
}

// Not a coroutine itself: the sound plays at the call, and the caller awaits the tween that is
// returned. The sail's x scale runs from 0 to -1, so it opens mirrored.
Sequence TwoPlayers_Ending::_HoistSail() {
  GameManager::SoundSystem->PlayW_SFX(SFX_SailOpen, Boat->sailTransform->position2());
  return Over(1, [this](float t) { Boat->sailTransform->SetLocalScale({-Ease::OutBack(t), 1, 1}); });
}

void TwoPlayers_Ending::CastOff() {
  for (const Ref<Bobo> player : Players()) {
    player->bodyRb->SetType(BodyType::Kinematic);
    // Out of the simulation, the players neither push the boat nor get pushed by it, and move only
    // with their parent.
    player->bodyRb->SetSimulated(false);
  }
  LevelSpecific::S->BoboCam->shouldFollow = false;
  LevelSpecific::S->BoboCam->RegisterCamBounds(camBounds.get());
  // Started rather than awaited, so that the time can appear while the boat is still sailing.
  StartSequence(_SailOutOfSight());
  if (shallNotPass) shallNotPass->SetEnabled(false);
}

Sequence TwoPlayers_Ending::_SailOutOfSight() {
  LevelSpecific::S->splitCam->BoboCamera1->shouldFollow = false;
  LevelSpecific::S->splitCam->BoboCamera2->shouldFollow = false;
  // Pushes once per physics step, and only for as long as the boat can be seen.
  while (Boat->boatRenderer->isVisible()) {
    Boat->boatRb->AddForce(right2 * (Boat->boatForce * Time::step()));
    co_await NextPhysicsStep;
  }
}

Sequence TwoPlayers_Ending::_ShowTime(float seconds) {
  textTiming->text = FormatTime(seconds);
  co_await GrowToFullSize(rectCompleted, 1, &Ease::OutElastic);
  co_await GrowToFullSize(rectTiming, 0.5f, &Ease::OutQuad);
}

Sequence TwoPlayers_Ending::_OfferNextLevel() {
  PromptWrapper->SetActive(true);
  GameManager::CanOpenMenu = false;  // On the keyboard, cancel and pause are one key.
  ++GameManager::OpenedMenu;         // On a keyboard, cancel and pause are the same key.
  const InputPlayer& input = GameManager::players(0);
  co_await WaitUntil([&input] {
    // Presses during a pause or a scene transition belong to those, so they must not answer the
    // prompt.
    if (GameManager::isPausing || TransitionModule::S->isPlaying) return false;
    return input.GetButtonDown(InputWorld::UI_Submit) || input.GetButtonDown(InputWorld::UI_Cancel);
  });
  GameManager::CanOpenMenu = true;
  PromptWrapper->SetActive(false);
  --GameManager::OpenedMenu;
  // GetButtonDown holds only in the frame of the press, so this has to run in the frame that ended
  // the wait. With a wait in between, a submit would be missed and lead to the title. If both
  // buttons go down at once, submit wins.
  co_await _LeaveFor(input.GetButtonDown(InputWorld::UI_Submit) ? nextScene : titleScene);
}

Sequence TwoPlayers_Ending::_LeaveFor(AssetPtr<SceneSO> scene) {
  fireworks->Stop();
  TransitionModule::S->Close(TransitionModule::usualCloseDuration, TransitionModule::S->TFX_Circle);
  go_2PlayersAnimation->SetActive(true);
  // The closing transition and the animation run together, and the scene changes only after the
  // animation is over.
  co_await WaitWhile([this] { return shadowRenderer->enabled(); });
  TransitionModule::S->SceneTransition_Smooth(scene, true, TransitionType::PRETTY_LITTLE_CIRCLES);
}
