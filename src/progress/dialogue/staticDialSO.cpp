/*
 * Loads sheets of short texts in two languages and looks them up by key. Loading reads the entries
 * first and then lays the fixed Chinese wordings over them; `GetString` uses the current language
 * unless given one.
 */
#include "progress/dialogue/staticDialSO.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "progress/dialogue/SheetReading.h"

using namespace engine;

namespace {

constexpr std::string_view sheetFolder = "text/static";

constexpr int chinese = static_cast<int>(languageEnum::SCH);

/// These have one fixed Chinese wording, whatever a sheet says. The controllers window's "press any button" keeps its
/// own: a tap on the screen takes no seat there.
constexpr std::pair<std::string_view, std::string_view> fixedWordings[]{
    {"dontTurnOff_console", "出现此图标时，不要关闭设备"},
    {"dontTurnOff_pc", "出现此图标时，不要关闭设备"},
};

staticDialSegment ReadEntry(const Node& node) {
  staticDialSegment entry;
  // An entry with unexpected keys comes back with its defaults and is still stored under its key.
  if (!Reader().ExpectKeys(node, {"zh", "en", "glyph"})) return entry;
  const SheetReading::Words words = SheetReading::ReadWords(node);
  entry.segment[chinese] = words.zh;
  entry.segment[static_cast<int>(languageEnum::EN)] = words.en;
  entry.hasSprite = words.glyph.has_value();
  entry.spriteInput = words.glyph.value_or(entry.spriteInput);
  return entry;
}

bool LoadSheet(staticDialSO& sheet, std::string_view name) {
  const auto entries = SheetReading::Entries(sheetFolder, name);
  if (!entries) return false;
  for (const Node* entry : *entries) sheet.list[entry->key] = ReadEntry(*entry);
  // This has to follow the reading, or the sheet's own wording would replace the fixed one. Keys
  // that the sheet lacks are skipped, so it gains no entries.
  for (const auto& [key, wording] : fixedWordings) {
    if (const auto entry = sheet.list.find(key); entry != sheet.list.end()) entry->second.segment[chinese] = wording;
  }
  return true;
}

}  // namespace

void staticDialSO::Describe(Type<staticDialSO>& type) { type.Provided(&LoadSheet).ProvidedFrom(sheetFolder); }
ENGINE_ASSET(staticDialSO);

std::string staticDialSO::GetString(std::string_view ID) const { return GetString(ID, GameManager::CurrentLanguage()); }

std::string staticDialSO::GetString(std::string_view ID, languageEnum language) const {
  const auto entry = list.find(ID);
  // A missing key yields this message as the text, not an empty string or a failure, so a caller
  // can't tell it from a real entry by type.
  if (entry == list.end()) return fmt::format("No segment found for {} in {}", ID, EnumName(language));
  return entry->second.segment[static_cast<int>(language)];
}
