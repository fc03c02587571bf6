/*
 * Keeps input glyphs in step with the controller that a player uses. Each widget subscribes in
 * OnStart to PlayerManager's controller event, so PlayerManager::S must exist by then, and each
 * ignores changes that concern another player. UI_InputSprite waits for such a change or a call of
 * SetSprite, while the others ask for their first glyph in OnStart. UI_InputWithText also follows
 * the language.
 */
#include "ui/widgets/InputWidgets.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "progress/dialogue/staticDialSO.h"
#include "services/input/InputCtrl.h"
#include "ui/text/FontSettingsSO.h"

using namespace engine;

void AutoTooltip_UI::Describe(Type<AutoTooltip_UI>& type) {
  type.Required("img", &AutoTooltip_UI::img)
      .Required("input", &AutoTooltip_UI::input)
      .Field("playerID", &AutoTooltip_UI::playerID);
}
ENGINE_COMPONENT(AutoTooltip_UI);

void AutoTooltip_UI::OnStart() {
  PlayerManager::S->Event_OnControllerChanged.Add(this, &AutoTooltip_UI::OnControllerChanged);
  RefreshSprite();
}

void AutoTooltip_UI::OnEnabled() {
  // Draws only if a refresh was put off, so switching the tooltip on and off does not look the
  // glyph up each time.
  if (shouldUpdateWhenEnabled) RefreshSprite();
}

void AutoTooltip_UI::OnControllerChanged(int PlayerID) {
  if (PlayerID == playerID) RefreshSprite();
}

void AutoTooltip_UI::RefreshSprite() {
  // While inactive, only the flag is set. Several changes in that time still lead to a single
  // lookup in OnEnabled, which then gets the latest glyph.
  shouldUpdateWhenEnabled = !activeAndEnabled();
  if (!shouldUpdateWhenEnabled) img->sprite = input.GetSprite(playerID);
}

void UI_InputSprite::Describe(Type<UI_InputSprite>& type) {
  type.Required("img", &UI_InputSprite::img)
      .Required("input", &UI_InputSprite::input)
      .Field("playerID", &UI_InputSprite::playerID)
      .Action("SetSprite", &UI_InputSprite::SetSprite);
}
ENGINE_COMPONENT(UI_InputSprite);

void UI_InputSprite::OnStart() {
  PlayerManager::S->Event_OnControllerChanged.Add(this, &UI_InputSprite::OnControllerChanged);
}

void UI_InputSprite::OnControllerChanged(int changedPlayer) {
  if (changedPlayer == playerID) SetSprite();
}

// Content can call this as an action to show the right glyph before any controller has changed.
void UI_InputSprite::SetSprite() { img->sprite = PlayerManager::S->GetPlayer(playerID).GetInputSprite(input); }

void UI_InputWithText::Describe(Type<UI_InputWithText>& type) {
  type.Field("PlayerID", &UI_InputWithText::PlayerID)
      .Required("dialSheet", &UI_InputWithText::dialSheet)
      .Required("Input", &UI_InputWithText::Input)
      .Required("TextID", &UI_InputWithText::TextID)
      .Required("spriteImage", &UI_InputWithText::spriteImage)
      .Required("text", &UI_InputWithText::text)
      .Field("fontSettings", &UI_InputWithText::fontSettings);
}
ENGINE_COMPONENT(UI_InputWithText);

void UI_InputWithText::Validate(Problems& problems) const {
  // A missing sheet or an empty id is passed over here, as Describe already declares both as
  // required. The test of the sheet also has to come before the lookup in it.
  if (dialSheet && !TextID.empty() && !dialSheet->list.contains(TextID)) {
    problems.Add("the sheet has no text '{}'", TextID);
  }
}

void UI_InputWithText::OnStart() {
  // Must be noted before RefreshAll: RefreshText hands this size to the font settings on each
  // change of language, and a size read later could already be an adjusted one.
  defaultSize = text->fontSize;
  GameManager::OnLanguageChanged.Add(this, &UI_InputWithText::RefreshText);
  PlayerManager::S->Event_OnControllerChanged.Add(this, &UI_InputWithText::RefreshSprite);
  RefreshAll();
}

void UI_InputWithText::OnUpdate() {
  // The flag is read but not cleared here, so glyph and caption are rebuilt in each frame in which
  // it is set.
  if (PlayerManager::S->UI_InputRefreshRequired) RefreshAll();
}

void UI_InputWithText::RefreshAll() {
  // Passing its own id gets past the filter in RefreshSprite.
  RefreshSprite(PlayerID);
  RefreshText(GameManager::CurrentLanguage());
}

void UI_InputWithText::RefreshSprite(int PlayerToCheck) {
  if (PlayerToCheck == PlayerID) spriteImage->sprite = PlayerManager::S->GetPlayer(PlayerID).GetInputSprite(Input);
}

void UI_InputWithText::RefreshText(languageEnum newLanguage) {
  if (fontSettings) fontSettings->SetupTextComponent(*text, defaultSize, newLanguage);
  text->text = dialSheet->GetString(TextID, newLanguage);
}

void UI_UltraButton::Describe(Type<UI_UltraButton>& type) {
  type.Required("inputSprite", &UI_UltraButton::inputSprite).Field("playerID", &UI_UltraButton::playerID);
}
ENGINE_COMPONENT(UI_UltraButton);

void UI_UltraButton::OnStart() {
  PlayerManager::S->Event_OnControllerChanged.Add(this, &UI_UltraButton::OnControllerChanged);
  RefreshSprite();
}

void UI_UltraButton::OnControllerChanged(int changedPlayer) {
  if (changedPlayer == playerID) RefreshSprite();
}

// The number alone selects the sprite; unlike the other widgets, this one has no InputStruct.
void UI_UltraButton::RefreshSprite() { inputSprite->sprite = InputCtrl::GetSprite(playerID); }
