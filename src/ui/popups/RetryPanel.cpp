/*
 * Runs the card as one coroutine: it appears, polls until choice_ is set, then lets that choice
 * pick the sound, the scene and whether to save. The polled buttons and the public Retry and Leave
 * all end in Answer, the one place that accepts a choice. The active state of
 * gameover_wrapper_inputs is the flag for accepting: _Appear raises it last and Answer drops it.
 */
#include "ui/popups/RetryPanel.h"

#include "core/GameManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "services/input/InputWorld.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"

using namespace engine;

void RetryPanel::Describe(Type<RetryPanel>& type) {
  using Self = RetryPanel;
  type.Required("gameover_wrapper", &Self::gameover_wrapper)
      .Required("gameover_wrapper_inputs", &Self::gameover_wrapper_inputs)
      .Required("background", &Self::background)
      .Required("rectTransform_gameOver", &Self::rectTransform_gameOver)
      .Field("SFX_UI_Confirm", &Self::SFX_UI_Confirm)
      .Field("SFX_UI_Back", &Self::SFX_UI_Back)
      .Action("Retry", &Self::Retry)
      .Action("Leave", &Self::Leave);
}
ENGINE_COMPONENT(RetryPanel);

Sequence RetryPanel::_RetryOrLeave(AssetPtr<SceneSO> sceneToLeaveFor, bool saveOnRetry) {
  co_await _Appear();
  // The choice is cleared on each run, or an answer from an earlier one would end the loop at
  // once.
  for (choice_ = Choice::None; choice_ == Choice::None; co_await NextFrame) {
    // Leave is tested first, so it wins when both buttons go down in one frame: its Answer hides
    // the inputs, and Retry is then refused.
    if (GameManager::players(0).GetButtonDown(InputWorld::Dialogue)) Leave();
    if (GameManager::players(0).GetButtonDown(InputWorld::Action)) Retry();
  }
  const bool retry = choice_ == Choice::Retry;
  GameManager::SoundSystem->PlayUI_SFX(retry ? SFX_UI_Confirm : SFX_UI_Back);
  // The last argument is true whenever the player leaves; saveOnRetry counts only for a retry.
  // With saveOnRetry false, a retry passes false and leaving still passes true.
  TransitionModule::S->SceneTransition_Smooth(retry ? GameManager::CurrentSceneName() : sceneToLeaveFor->SceneName,
                                              !retry || saveOnRetry);
}

Sequence RetryPanel::_Appear() {
  // Hidden inputs make isAsking false, so nothing can be answered while the card moves in.
  gameover_wrapper_inputs->SetActive(false);
  gameover_wrapper->SetActive(true);
  co_await Over(appearDuration, [&](float t) {
    rectTransform_gameOver->SetLocalScale(Vec3(Ease::Spring(t)));
    background->color.a = 0.8f * Ease::OutSine(t);
  });
  co_await Yields::WaitForASec;
  gameover_wrapper_inputs->SetActive(true);
}

void RetryPanel::Answer(Choice choice) {
  // A refused answer changes nothing: choice_ stays None, and the loop goes on waiting for another
  // press.
  if (!isAsking() || GameManager::isPausing || TransitionModule::S->isPlaying) return;
  choice_ = choice;
  gameover_wrapper_inputs->SetActive(false);
}
