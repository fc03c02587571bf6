/*
 * Moves the credits block upwards from below the wrapper until it has left at the top, then
 * changes the scene. Creation sets the stage and disables the component, so nothing scrolls until
 * `Launch` enables it. Running out and skipping both end in `Finish`, where `comeFromBoss`, worked
 * out once on creation, helps decide whether the save is rewritten for a restart.
 */
#include "core/Credits.h"

#include "core/GameManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "core/persistence/Slot.h"
#include "engine/canvas/Canvas.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "progress/story/MainStory_Manager.h"
#include "services/input/InputWorld.h"
#include "services/sound/SimpleAudioSource.h"

using namespace engine;

void Credits::Describe(Type<Credits>& type) {
  type.Required("rect_creditsBlock", &Credits::rect_creditsBlock)
      .Required("rect_wrapper", &Credits::rect_wrapper)
      .Field("speed", &Credits::speed)
      .Required("nextScene", &Credits::nextScene)
      .Field("scene_HQBoss", &Credits::scene_HQBoss)
      .Required("restartScene", &Credits::restartScene)
      .Field("forceAsEnding", &Credits::forceAsEnding)
      .Required("music", &Credits::music)
      .Required("mayor", &Credits::mayor)
      .Required("thanks", &Credits::thanks)
      .Required("meshRenderer_background", &Credits::meshRenderer_background)
      .Required("go_backButton", &Credits::go_backButton)
      .Action("Launch", &Credits::Launch)
      .Action("Skip", &Credits::Skip);
}
ENGINE_COMPONENT(Credits);

void Credits::OnCreate() {
  const bool storyIsOver = GameManager::CurrentSlot().MainStoryIndex >= MainStory_Manager::afterFinale;
  meshRenderer_background->SetEnabled(!storyIsOver);
  mayor->SetActive(storyIsOver);
  thanks->SetActive(storyIsOver);
  comeFromBoss = scene_HQBoss && GameManager::LastRuntimePlayedScene == scene_HQBoss->SceneName;
  go_backButton->SetActive(!comeFromBoss);

  // The wrapper's height is read right below, so the layout has to be up to date by then; a stale
  // height would start the block at the wrong place.
  Layout::Rebuild(rect_wrapper->rootCanvas()->box());
  currentPosition = {0, -rect_wrapper->size().y};
  rect_creditsBlock->SetAnchoredPosition(currentPosition);
  SetEnabled(false);
}

void Credits::Launch() {
  SetEnabled(true);
  music->Play(0);
}

void Credits::OnUpdate() {
  currentPosition.y += Time::delta() * speed;
  rect_creditsBlock->SetAnchoredPosition(currentPosition);
  // With a wrapper of 1000 units and a block of 3000, y runs from -1000 to 3000, which takes 800
  // seconds at a speed of 5. The test still holds on later frames, so a `Finish` that returned
  // early is tried again.
  if (currentPosition.y >= rect_creditsBlock->size().y) Finish();
  if (GameManager::players(0).GetButtonDown(InputWorld::UI_Cancel)) Skip();
}

void Credits::Skip() {
  if (!comeFromBoss) Finish();
}

void Credits::Finish() {
  // The scene change would be dropped, and the credits would stand still for good.
  if (TransitionModule::S->isPlaying) return;
  // Stops `OnUpdate`, which would otherwise call `Finish` again on the next frame.
  SetEnabled(false);
  const bool isEnding = comeFromBoss || forceAsEnding;
  if (isEnding) {
    Slot& slot = GameManager::CurrentSlot();
    slot.MainStoryIndex = MainStory_Manager::afterFinale;
    slot.LastScene = restartScene->SceneName;
    slot.SetSlotBoboPosition(restartPosition);
  }
  TransitionModule::S->SceneTransition_Smooth(isEnding ? restartScene : nextScene, isEnding);
}
