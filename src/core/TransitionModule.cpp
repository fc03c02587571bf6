/*
 * Runs the covering and uncovering of the screen, and the changes of scene, as sequences.
 * `SceneTransition_Smooth` checks a request, then closes the screen, leaves the scene and loads
 * the next one behind the loading bar. The screen then stays covered until `Open` or
 * `InstantOpen`. `isPlaying` turns away a second scene change, and `isClosed` tells a scene change
 * whether it still has to play its closing effect.
 */
#include "core/TransitionModule.h"

#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/SceneSO.h"
#include "core/Tiers.h"
#include "core/TransitionFX.h"
#include "core/persistence/SavingLogo.h"
#include "core/persistence/SlotManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "ui/hud/UI_LoadingBar.h"

using namespace engine;

namespace {

constexpr Wait SafetyWaitBetweenScenes = WaitSeconds(0.6f);
constexpr Wait SafetyAfterLoad = WaitSeconds(0.5f);
// The progress at which a load counts as ready while its activation is held back.
constexpr float readyProgress = 0.9f;

// Call it after the effect's `Open` or `Close`, which clear `isDone`; before that, the flag from
// an earlier run would end the wait at once.
WaitUntil UntilDone(Ref<TransitionFX> effect) {
  return WaitUntil([effect] { return effect->isDone; });
}

}  // namespace

void TransitionModule::Describe(Type<TransitionModule>& type) {
  type.Order(Tier::Managers)
      .Field("shouldBeClosedOnStart", &TransitionModule::shouldBeClosedOnStart)
      .Required("savingLogo", &TransitionModule::savingLogo)
      .Required("cam", &TransitionModule::cam)
      .Required("BlackPanel", &TransitionModule::BlackPanel)
      .Required("loadingBar", &TransitionModule::loadingBar)
      .Required("TFX_Default", &TransitionModule::TFX_Default)
      .Required("TFX_HorizontalDoors", &TransitionModule::TFX_HorizontalDoors)
      .Required("TFX_Circle", &TransitionModule::TFX_Circle)
      .Required("TFX_SwipeLeft", &TransitionModule::TFX_SwipeLeft)
      .Required("TFX_SwipeRight", &TransitionModule::TFX_SwipeRight)
      .Required("TFX_SwipeUp", &TransitionModule::TFX_SwipeUp)
      .Required("TFX_SwipeDown", &TransitionModule::TFX_SwipeDown)
      .Required("TFX_PrettyLittleCircles", &TransitionModule::TFX_PrettyLittleCircles)
      .Action("InstantClose", &TransitionModule::InstantClose)
      .Action("InstantOpen", &TransitionModule::InstantOpen);
}
ENGINE_COMPONENT(TransitionModule);

void TransitionModule::OnCreate() {
  S = this;
  shouldBeClosedOnStart ? InstantClose() : InstantOpen();
}

std::string TransitionModule::Destination(std::string sceneName) {
  return sceneName == "08_CREDITS" ? SceneSO::titleName : sceneName;
}

TransitionModule::Effect TransitionModule::GetTransition(TransitionType type) const {
  switch (type) {
    case TransitionType::CIRCLE:
      return TFX_Circle;
    case TransitionType::DOORS_HORIZONTAL:
      return TFX_HorizontalDoors;
    case TransitionType::SWIPE_LEFT:
      return TFX_SwipeLeft;
    case TransitionType::SWIPE_RIGHT:
      return TFX_SwipeRight;
    case TransitionType::SWIPE_UP:
      return TFX_SwipeUp;
    case TransitionType::SWIPE_DOWN:
      return TFX_SwipeDown;
    case TransitionType::PRETTY_LITTLE_CIRCLES:
      return TFX_PrettyLittleCircles;
  }
  // Reached only by a value outside the enum. Without a `default` label, a compiler can warn about
  // a new type that has no case.
  return TFX_Default;
}

bool TransitionModule::SceneTransition_Smooth(std::string nextSceneName, bool ShouldSave, float closeDuration,
                                              Effect effect, Easing curve) {
  if (isPlaying) return false;
  const std::string destination = Destination(std::move(nextSceneName));
  // A name may come from a save. Refuse it now, rather than behind a screen that would never open again.
  if (Scenes::IndexOf(destination) < 0) {
    Log::Error("There is no scene '{}' to go to", destination);
    return false;
  }
  StartSequence(_SceneTransition_Smooth(destination, ShouldSave, closeDuration, effect ? effect : TFX_Circle, curve));
  return true;
}

bool TransitionModule::SceneTransition_Smooth(std::string nextSceneName, bool ShouldSave, TransitionType type,
                                              float closeDuration, Easing curve) {
  return SceneTransition_Smooth(nextSceneName, ShouldSave, closeDuration, GetTransition(type), curve);
}

bool TransitionModule::SceneTransition_Smooth(const AssetPtr<SceneSO>& nextScene, bool ShouldSave, TransitionType type,
                                              float closeDuration, Easing curve) {
  // Checked here because the scene's name is read through the pointer on the next line.
  if (!nextScene) Fail("a scene change names no scene");
  return SceneTransition_Smooth(nextScene->SceneName, ShouldSave, type, closeDuration, curve);
}

Sequence TransitionModule::_SceneTransition_Smooth(std::string sceneName, bool save, float duration, Effect effect,
                                                   Easing curve) {
  // The sound is gone shortly before the screen is covered: after 1.17 s of the usual 1.3 s.
  GameManager::SoundSystem->SetMainVolume(0, 0.9f * duration);
  Begin();
  // After `Close` the screen is already covered, so no effect is played and the scene is left at
  // once.
  if (!isClosed) {
    effect->Close(duration, curve);
    co_await UntilDone(effect);
  }
  LeaveScene(save);
  // `isPlaying` stays true when this ends, so further scene changes are refused until the screen
  // is opened.
  co_await _LoadBehindBar(sceneName);
}

void TransitionModule::LeaveScene(bool save) {
  GameManager::SoundSystem->WorldMusic->SetAsset(nullptr, false);
  // Takes over from the effect, which hides its own shape soon after it is done.
  BlackPanel->SetEnabled(true);
  PlayerManager::S->KillAllRumble();
  // Must come while the old scene still stands, since `Save_OnEnd` is read from its
  // `LevelSpecific`.
  if (save && SlotManager::S) SlotManager::S->Save(LevelSpecific::S->Save_OnEnd);
}

Sequence TransitionModule::_LoadBehindBar(std::string sceneName) {
  Log::Info("We want to go to {}", sceneName);
  // Noted before the load begins, while the current scene is still the one being left.
  GameManager::LastRuntimePlayedScene = GameManager::CurrentSceneName();
  const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(sceneName);
  // Keeps the new scene from taking over until the bar is complete and the waits have passed.
  load->allowActivation = false;
  co_await SafetyWaitBetweenScenes;

  loadingBar->Launch();
  while (load->progress < readyProgress) {
    loadingBar->SetCompletion(load->progress);
    // Gives the frame back, so that the bar is drawn and the load can go on.
    co_await NextFrame;
  }
  loadingBar->SetAsComplete();
  co_await SafetyAfterLoad;

  GameManager::SoundSystem->ResetSFXPlayers();
  GameManager::CanOpenMenu = true;
  GameManager::SoundSystem->SetMusicCutoff(1, 0);
  // Comes last, so that sound and menu are already reset when the new scene starts.
  load->allowActivation = true;
}

void TransitionModule::Close(float duration, Effect effect, Easing curve) {
  StartSequence(_Close(duration, effect ? effect : TFX_Default, curve));
}

Sequence TransitionModule::_Close(float duration, Effect effect, Easing curve) {
  // The effect is about to play from an uncovered screen, whatever the state was before.
  isClosed = false;
  Begin();
  effect->OnPreStart(true);
  // Leaves the effect the rest of the frame after `OnPreStart` before it begins to move.
  co_await EndOfFrame;
  effect->Close(duration, curve);
  co_await UntilDone(effect);
  BlackPanel->SetEnabled(true);
  // Unlike a scene change, this frees the module, so `SceneTransition_Smooth` may follow and finds
  // `isClosed` true. The canvas stays in use, since the black panel is drawn on it.
  isPlaying = false;
  isClosed = true;
}

void TransitionModule::Open(float duration, Effect effect, Callback<void()> callback, Easing curve) {
  StartSequence(_Open(duration, effect ? effect : TFX_Default, callback, curve));
}

Sequence TransitionModule::_Open(float duration, Effect effect, Callback<void()> callback, Easing curve) {
  isClosed = true;
  Begin();
  effect->OnPreStart(false);
  co_await EndOfFrame;
  effect->Open(duration, curve);
  // Only once the effect has taken its first pose, which covers the screen; the other way round,
  // the scene could show for a moment before the effect begins.
  BlackPanel->SetEnabled(false);
  co_await UntilDone(effect);
  // The flags are reset before the callback, or a scene change that it asks for would be refused.
  isPlaying = isClosed = false;
  GameManager::CanOpenMenu = true;
  SetUsingCamera(false);
  // Last, since it may begin another transition.
  if (callback) callback();
}

// Reads `S` at each check rather than holding on to one module.
WaitUntil TransitionModule::WaitUntilOver() {
  return WaitWhile([] { return S->isPlaying; });
}

// Sets `isPlaying` too, so a scene that starts covered refuses scene changes until it is opened.
void TransitionModule::InstantClose() {
  SetUsingCamera(true);
  isPlaying = isClosed = true;
  BlackPanel->SetEnabled(true);
}

void TransitionModule::InstantOpen() {
  SetUsingCamera(false);
  isPlaying = isClosed = false;
  BlackPanel->SetEnabled(false);
}

// The common start of each sequence that covers or uncovers the screen. `_Open` undoes all three
// steps at its end; `_Close` only resets `isPlaying`.
void TransitionModule::Begin() {
  SetUsingCamera(true);
  isPlaying = true;
  GameManager::CanOpenMenu = false;
}

void TransitionModule::SetUsingCamera(bool use) {
  isUsingCamera = use;
  // If the module is finished while the logo still needs the canvas, it stays on.
  cam->SetEnabled(use || savingLogo->isUsingCamera);
}
