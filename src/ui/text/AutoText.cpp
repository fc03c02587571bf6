/*
 * Decides when a text may be refreshed: setup comes first, an inactive text puts the work off, and
 * OnEnabled catches up.
 */
#include "ui/text/AutoText.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/text/TextBlock.h"

using namespace engine;

void AutoText::Describe(Type<AutoText>& type) { type.Base<LocalisedText>(); }
ENGINE_COMPONENT(AutoText);

void AutoText::OnStart() {
  if (!std::exchange(hasBeenSetup, true)) SetUp();
}

void AutoText::OnEnabled() {
  // Uses the language current at this moment, not the one passed when the refresh was put off.
  if (std::exchange(ShouldUpdateWhenEnabled, false)) RefreshText(PlayerID, GameManager::CurrentLanguage());
}

void AutoText::RefreshText(int forPlayer, languageEnum newLanguage) {
  // SetUp calls RefreshText in turn; hasBeenSetup is already true by then, so the recursion stops
  // there.
  OnStart();
  PlayerID = forPlayer;
  if (!activeAndEnabled()) {
    ShouldUpdateWhenEnabled = true;
  } else if (!TextID.empty()) {
    Show(newLanguage);
  }
}

void AutoText::Show(languageEnum language) {
  SetFont(language);
  text->text = Compose(GameManager::CurrentLanguage());
}
