/*
 * Scripts a match between two players as one coroutine, with the court doing the shared work. The
 * sides are lifted in, a count-down hands over control, and the script then sleeps until the court
 * reports a winner. After the celebration it polls the first player for a choice, which loads a
 * scene either way. A rematch is thus a fresh load, and nothing here resets the score or the
 * celebration.
 */
#include "minigames/basket/COOP_Baskick.h"

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/input/InputPlayer.h"
#include "engine/text/TextBlock.h"
#include "minigames/basket/BasketCourt.h"
#include "services/input/InputWorld.h"
#include "services/input/WaitForInput.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"

using namespace engine;

void COOP_Baskick::Describe(Type<COOP_Baskick>& type) {
  type.Base<EventScript>()
      .Required("court", &COOP_Baskick::court)
      .Required("Player1", &COOP_Baskick::Player1)
      .Required("Player2", &COOP_Baskick::Player2)
      .Required("scoreWrapper", &COOP_Baskick::scoreWrapper)
      .Required("CountdownText", &COOP_Baskick::CountdownText)
      .Required("countdownAutoJuicer", &COOP_Baskick::countdownAutoJuicer)
      .Field("SFX_Countdown", &COOP_Baskick::SFX_Countdown)
      .Field("SFX_OnEnd", &COOP_Baskick::SFX_OnEnd)
      .Required("canvas_inputs", &COOP_Baskick::canvas_inputs)
      .Required("scene_coopBaskick", &COOP_Baskick::scene_coopBaskick)
      .Required("scene_titleScreen", &COOP_Baskick::scene_titleScreen);
}
ENGINE_COMPONENT(COOP_Baskick);

Sequence COOP_Baskick::EventsCoroutine() {
  court->LineUp(*Player1, *Player2);
  co_await court->_RaisePlatforms();
  co_await WaitWhile(WaitForInput::IsOpen);  // The players may still be picking their controllers.
  co_await _CountDown();
  co_await court->_WaitForFinalWhistle();
  co_await WaitSeconds(2);
  GameManager::SoundSystem->PlayW_SFX(SFX_OnEnd, 1);
  co_await court->_Celebrate();
  co_await _OfferRematch();
}

Sequence COOP_Baskick::_CountDown() {
  GameManager::SoundSystem->PlayW_SFX(SFX_Countdown, 1);
  CountdownText->SetEnabled(true);
  for (const char* number : {"3", "2", "1"}) {
    Announce(number);
    co_await WaitSeconds(1);
  }
  // With the three numbers this puts the kick-off 3.5 seconds after the count-down begins.
  co_await WaitSeconds(0.5f);
  // Goals are opened before the players can move, so the first touch of the ball already counts.
  court->KickOff();
  Player1->PlayerInput();
  Player2->PlayerInput();
  Announce("GO!");
  co_await WaitSeconds(1);
  CountdownText->SetEnabled(false);
  // The score display is switched on a second after the kick-off, together with the end of the
  // announcement.
  scoreWrapper->SetActive(true);
}

void COOP_Baskick::Announce(std::string text) {
  CountdownText->text = std::move(text);
  // Relaunched for each text, so every number gets its own pop.
  countdownAutoJuicer->Launch_Scale(Vec3(0.4f), 0.2f, AutoJuicer::EasingTypes::CUBIC_OUT);
}

Sequence COOP_Baskick::_OfferRematch() {
  canvas_inputs->SetEnabled(true);
  GameManager::CanOpenMenu = false;  // On the keyboard, cancel and pause are one key.
  AssetPtr<SceneSO> next;
  while (!next) {
    next = ChosenScene();
    // This frame is waited out even after a choice, so the menu is allowed again only on a later
    // frame than the key press that chose.
    co_await NextFrame;
  }
  GameManager::CanOpenMenu = true;
  canvas_inputs->SetEnabled(false);
  TransitionModule::S->SceneTransition_Smooth(next, false);
}

AssetPtr<SceneSO> COOP_Baskick::ChosenScene() const {
  // Presses made in the pause menu or during a transition must not count as an answer.
  if (GameManager::isPausing || TransitionModule::S->isPlaying) return nullptr;
  const InputPlayer& input = GameManager::players(0);
  // Submit is tested first, so it wins if both buttons go down in the same frame.
  if (input.GetButtonDown(InputWorld::UI_Submit)) return scene_coopBaskick;
  return input.GetButtonDown(InputWorld::UI_Cancel) ? scene_titleScreen : nullptr;
}
