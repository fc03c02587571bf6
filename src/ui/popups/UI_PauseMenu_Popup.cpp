/*
 * Asks a question and keeps the answer in lastChoice. Both forms of _Launch set up the second
 * button and hand over to _Ask, which fills the texts, pops the window in, waits for SubmitChoice
 * and pops it out. The caller has to await the whole sequence before it reads the answer.
 */
#include "ui/popups/UI_PauseMenu_Popup.h"

#include "core/GameManager.h"
#include "engine/canvas/Selectable.h"
#include "engine/content/Type.h"
#include "services/sound/SoundSystem.h"
#include "ui/menu/UI_ButtonSound.h"
#include "ui/text/AutoText_UI.h"

using namespace engine;

void UI_PauseMenu_Popup::Describe(Type<UI_PauseMenu_Popup>& type) {
  type.Base<Popup>()
      .Required("autoText_info", &UI_PauseMenu_Popup::autoText_info)
      .Required("autoText_button1", &UI_PauseMenu_Popup::autoText_button1)
      .Required("autoText_button2", &UI_PauseMenu_Popup::autoText_button2)
      .Required("button1", &UI_PauseMenu_Popup::button1)
      .Required("button2", &UI_PauseMenu_Popup::button2)
      .Action("SubmitChoice", &UI_PauseMenu_Popup::SubmitChoice);
}
ENGINE_COMPONENT(UI_PauseMenu_Popup);

// The strings are taken by value so that the coroutine owns them, even if the caller's own are
// gone when it runs.
Sequence UI_PauseMenu_Popup::_Launch(std::string info_ID, std::string button1_ID, std::string button2_ID) {
  // Read first, because _PopIn inside _Ask clears the selection.
  const Ref<Object> opener = Selection::current();
  autoText_button2->SetTextID(std::move(button2_ID));
  button2->SetActive(true);
  co_await _Ask(std::move(info_ID), std::move(button1_ID));
  button2->SetActive(false);
  Selection::Select(opener.get());
}

Sequence UI_PauseMenu_Popup::_Launch(std::string info_ID, std::string button1_ID) {
  button2->SetActive(false);
  GameManager::SoundSystem->PlayUI_SFX(SFX_OnOpen);
  co_await _Ask(std::move(info_ID), std::move(button1_ID));
}

Sequence UI_PauseMenu_Popup::_Ask(std::string info_ID, std::string button1_ID) {
  UI_ButtonSound::selectIsMuted = true;
  autoText_info->SetTextID(std::move(info_ID));
  autoText_button1->SetTextID(std::move(button1_ID));
  co_await _PopIn(button1);
  // Clears the previous answer, and any given while the window was still arriving.
  lastChoice = -1;
  // A choice of -1 would never end the wait. SubmitChoice(1) ends it, and lastChoice is still 1
  // after the pop-out.
  co_await WaitWhile([this] { return lastChoice == -1; });
  co_await _PopOut();
}
