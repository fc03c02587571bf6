/*
 * Finds the words for a key and a language in one of two kinds of sheet and puts input glyphs into
 * them. SetUp remembers the font size, refreshes once and subscribes to controller and language
 * changes; those events and SetTextID all lead to RefreshText, which derived classes override.
 * Compose only builds the string, and SetFont only touches the font, so a derived class decides
 * when to apply them.
 */
#include "ui/text/LocalisedText.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/content/Type.h"
#include "engine/text/TextBlock.h"
#include "progress/dialogue/dialogueSO.h"
#include "progress/dialogue/staticDialSO.h"
#include "ui/text/FontSettingsSO.h"
#include "ui/text/InputGlyphs.h"

using namespace engine;

// The "ui" sheet is the default, so a text that uses it needs to name only its key.
LocalisedText::LocalisedText() : staticDialSheet(LoadAsset<staticDialSO>("ui")) {}

void LocalisedText::Describe(Type<LocalisedText>& type) {
  type.Field("text", &LocalisedText::text)
      .Field("dialogueSheetType", &LocalisedText::dialogueSheetType)
      .Field("staticDialSheet", &LocalisedText::staticDialSheet)
      .Field("dialSheet", &LocalisedText::dialSheet)
      .Field("TextID", &LocalisedText::TextID)
      .Field("PlayerID", &LocalisedText::PlayerID)
      .Field("ChangeWithController", &LocalisedText::ChangeWithController)
      .Field("ChangeWithLanguage", &LocalisedText::ChangeWithLanguage)
      .Field("fontSettings", &LocalisedText::fontSettings)
      .Shorthand("TextID")
      .Action("SetTextID", static_cast<void (LocalisedText::*)(std::string)>(&LocalisedText::SetTextID));
}

void LocalisedText::Validate(Problems& problems) const {
  if (!text && !object().Get<TextBlock>()) problems.Add("there is no text to fill on {}", object().path());
  // Only the sheet that dialogueSheetType selects is searched; the other may be missing. An empty
  // key is no problem, as code can set one later.
  const bool known =
      dialogueSheetType == DialSheetType::STATIC ? hasStaticText() : dialSheet && dialSheet->list.contains(TextID);
  if (!TextID.empty() && !known) problems.Add("the sheet has no text '{}'", TextID);
}

void LocalisedText::OnCreate() {
  if (!text) text = object().Get<TextBlock>();
}

void LocalisedText::SetUp() {
  // Must be read before the refresh, which may write a scaled size into the block. Reading it
  // afterwards would make the scaled size the new default.
  fontDefaultSize = text->fontSize;
  RefreshText(PlayerID, GameManager::CurrentLanguage());
  if (ChangeWithController) PlayerManager::S->Event_OnControllerChanged.Add(this, &LocalisedText::OnControllerChanged);
  if (ChangeWithLanguage) GameManager::OnLanguageChanged.Add(this, &LocalisedText::OnLanguageChanged);
}

void LocalisedText::SetTextID(std::string ID) {
  TextID = std::move(ID);
  RefreshText(PlayerID, GameManager::CurrentLanguage());
}

void LocalisedText::SetTextID(std::string ID, AssetPtr<staticDialSO> sheet) {
  // The type and the sheet must be in place before the key is set, because that call refreshes at
  // once and would look the key up in the old sheet.
  dialogueSheetType = DialSheetType::STATIC;
  staticDialSheet = std::move(sheet);
  SetTextID(std::move(ID));
}

void LocalisedText::SetTextID(std::string ID, AssetPtr<dialogueSO> sheet) {
  dialogueSheetType = DialSheetType::NORMAL;
  dialSheet = std::move(sheet);
  SetTextID(std::move(ID));
}

void LocalisedText::OnControllerChanged(int changedPlayer) {
  RefreshText(changedPlayer, GameManager::CurrentLanguage());
}

void LocalisedText::SetFont(languageEnum newLanguage) {
  // Without font settings the block keeps its own font and size.
  if (fontSettings) fontSettings->SetupTextComponent(*text, fontDefaultSize, newLanguage);
}

bool LocalisedText::hasStaticText() const { return staticDialSheet && staticDialSheet->list.contains(TextID); }

std::string LocalisedText::Compose(languageEnum language) const {
  if (dialogueSheetType == DialSheetType::STATIC) {
    // A key missing from a static sheet gives an empty text, while one missing from a dialogue
    // sheet fails below.
    if (!hasStaticText()) return "";
    const staticDialSegment& entry = staticDialSheet->list.at(TextID);
    // The language's number is the index, so the segments must be stored in the order of
    // languageEnum.
    const std::string& words = entry.segment[static_cast<int>(language)];
    return entry.hasSprite ? WithGlyphs(words, entry.spriteInput, PlayerID) : words;
  }
  const DialRow* row = dialSheet ? dialSheet->GetRow(TextID) : nullptr;
  if (!row) Fail("the sheet has no text '{}'", TextID);
  // Only the first line of the dialogue is used; further lines are not shown here.
  const DialLine& line = row->GetLocalDial(language).LINES.at(0);
  return line.hasSprite ? WithGlyphs(line.cleanLine, line.spriteID, PlayerID) : line.cleanLine;
}
