#include "progress/dialogue/staticDialSO.h"

#include "core/GameManager.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Type.h"
#include "progress/dialogue/SheetReader.h"

using namespace engine;

namespace {

constexpr std::string_view folder = "text/static";

/// The publisher's wording, which holds whatever a sheet says.
constexpr std::pair<std::string_view, std::string_view> fixedTexts[] = {
    {"pressAny", "点击屏幕继续"},
    {"dontTurnOff_console", "出现此图标时，不要关闭设备"},
    {"dontTurnOff_pc", "出现此图标时，不要关闭设备"},
};

staticDialSegment ReadSegment(const Node& node) {
  staticDialSegment segment;
  if (!Reader().ExpectKeys(node, {"zh", "en", "glyph"})) return segment;
  const SheetReader::Text text = SheetReader::ReadText(node);
  segment.segment[static_cast<int>(languageEnum::SCH)] = text.zh;
  segment.segment[static_cast<int>(languageEnum::EN)] = text.en;
  segment.hasSprite = text.glyph.has_value();
  if (text.glyph) segment.spriteInput = *text.glyph;
  return segment;
}

bool ReadSheet(staticDialSO& sheet, std::string_view name) {
  const auto entries = SheetReader::Entries(folder, name);
  if (!entries) return false;
  for (const Node* entry : *entries) sheet.list[entry->key] = ReadSegment(*entry);
  for (const auto& [key, text] : fixedTexts) {
    const auto entry = sheet.list.find(key);
    if (entry != sheet.list.end()) entry->second.segment[static_cast<int>(languageEnum::SCH)] = text;
  }
  return true;
}

void CheckStaticSheets(const std::vector<CheckedScene>&) {
  for (const std::string& name : SheetReader::Names(folder)) LoadAsset<staticDialSO>(name);
}
ENGINE_SCENE_RULE(CheckStaticSheets);

}  // namespace

void staticDialSO::Describe(Type<staticDialSO>& type) { type.Provided(ReadSheet); }
ENGINE_ASSET(staticDialSO);

std::string staticDialSO::GetString(std::string_view ID) const { return GetString(ID, GameManager::CurrentLanguage()); }

std::string staticDialSO::GetString(std::string_view ID, languageEnum language) const {
  const auto entry = list.find(ID);
  if (entry == list.end()) return fmt::format("No segment found for {} in {}", ID, EnumName(language));
  return entry->second.segment[static_cast<int>(language)];
}
