#pragma once

#include <string>

#include "ui/popups/Popup.h"

class AutoText_UI;

/// A question with one or two buttons. Await `_Launch`, then read `lastChoice`.
class UI_PauseMenu_Popup : public Popup {
 public:
  static void Describe(engine::Type<UI_PauseMenu_Popup>& type);

  /// Gives the selection back afterwards; the form with one button doesn't.
  engine::Sequence _Launch(std::string info_ID, std::string button1_ID, std::string button2_ID);
  engine::Sequence _Launch(std::string info_ID, std::string button1_ID);
  void SubmitChoice(int choice) { lastChoice = choice; }

  engine::Ref<AutoText_UI> autoText_info, autoText_button1, autoText_button2;
  engine::Ref<engine::Object> button1, button2;
  int lastChoice = -1;  ///< 0 is the first button; -1 while it waits.

 private:
  engine::Sequence _Ask(std::string info_ID, std::string button1_ID);
};
