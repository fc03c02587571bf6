#include "progress/dialogue/dialogueSO.h"

#include "engine/base/Random.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Type.h"
#include "progress/dialogue/SheetReader.h"

using namespace engine;

namespace {

constexpr std::string_view folder = "text/dialogue";
constexpr int chinese = static_cast<int>(languageEnum::SCH), english = static_cast<int>(languageEnum::EN);

/// Expands a sheet's compact notation into rows.
class RowReader {
 public:
  explicit RowReader(const dialogueSO& sheet) : sheet_(sheet) {}

  DialObject ReadEntry(const Node& node) {
    DialObject entry;
    const Node* variants = node.isMap() ? node.Find("variants") : nullptr;
    if (!variants) {
      entry.list.push_back(ReadRow(node));
    } else if (reader_.ExpectKeys(node, {"variants", "random"}) && reader_.ExpectList(*variants)) {
      if (const Node* random = node.Find("random")) entry.shouldBePlayedByFirst = !reader_.As<bool>(*random);
      for (const Node& variant : variants->items) entry.list.push_back(ReadRow(variant));
    }
    if (entry.list.empty()) reader_.Error(node, "'{}' has no variants", node.key);
    return entry;
  }

 private:
  /// A list of lines; or a map of options, with either `lines` or the keys of its only line.
  DialRow ReadRow(const Node& node) {
    DialRow row;
    if (node.isList()) {
      ReadLines(node, row);
    } else if (reader_.ExpectKeys(node,
                                  {"zh", "en", "glyph", "lines", "expression", "fx", "cut", "call", "to", "choices"})) {
      const Node* lines = node.Find("lines");
      if (!lines || node.Find("zh")) AddLine(node, row);
      if (lines && reader_.ExpectList(*lines)) ReadLines(*lines, row);
      ReadOptions(node, row);
    }
    return row;
  }

  void ReadLines(const Node& lines, DialRow& row) {
    if (lines.items.empty()) reader_.Error(lines, "a dialogue needs a line");
    for (const Node& line : lines.items) {
      if (reader_.ExpectKeys(line, {"zh", "en", "glyph"})) AddLine(line, row);
    }
  }

  static void AddLine(const Node& node, DialRow& row) {
    const SheetReader::Text text = SheetReader::ReadText(node);
    const InputWorld glyph = text.glyph.value_or(InputWorld::Action);
    row.CELLS[chinese].LINES.push_back({text.zh, glyph, text.glyph.has_value()});
    row.CELLS[english].LINES.push_back({text.en, glyph, text.glyph.has_value()});
  }

  void ReadOptions(const Node& node, DialRow& row) {
    if (const Node* expression = node.Find("expression")) reader_.Read(*expression, row.expression);
    if (const Node* effects = node.Find("fx")) reader_.Read(*effects, row.TEXTFX);
    if (const Node* cut = node.Find("cut")) {
      row.ShouldCut = true;
      reader_.Read(*cut, row.CutDuration);
    }
    if (const Node* calls = node.Find("call")) {
      for (const std::string& name : reader_.As<std::vector<std::string>>(*calls)) {
        row.CALLBACKS.push_back({DialCallbackEnum::FUNCTION, name});
      }
    }
    if (const Node* next = node.Find("to")) row.CALLBACKS.push_back({DialCallbackEnum::TO, ReadKey(*next)});
    if (const Node* choices = node.Find("choices"); choices && reader_.ExpectList(*choices)) {
      for (const Node& choice : choices->items) row.CHOICES.push_back(ReadChoice(choice));
    }
  }

  ChoiceClass ReadChoice(const Node& node) {
    ChoiceClass choice;
    if (!reader_.ExpectKeys(node, {"zh", "en", "to"})) return choice;
    const SheetReader::Text text = SheetReader::ReadText(node);
    choice.line[chinese] = text.zh;
    choice.line[english] = text.en;
    if (const Node* next = node.Find("to")) choice.resultSegment = ReadKey(*next);
    return choice;
  }

  std::string ReadKey(const Node& node) {
    if (!sheet_.list.contains(node.text)) reader_.Error(node, "the sheet has no '{}'", node.text);
    return node.text;
  }

  const dialogueSO& sheet_;
  Reader reader_;
};

bool ReadSheet(dialogueSO& sheet, std::string_view name) {
  const auto entries = SheetReader::Entries(folder, name);
  if (!entries) return false;
  // The keys come first, so that a row can lead to a later one.
  for (const Node* entry : *entries) sheet.list.try_emplace(entry->key);
  for (const Node* entry : *entries) sheet.list[entry->key] = RowReader(sheet).ReadEntry(*entry);
  return true;
}

void CheckDialogueSheets(const std::vector<CheckedScene>&) {
  for (const std::string& name : SheetReader::Names(folder)) LoadAsset<dialogueSO>(name);
}
ENGINE_SCENE_RULE(CheckDialogueSheets);

}  // namespace

const DialRow& DialObject::GetRow() {
  const int count = static_cast<int>(list.size());
  if (std::exchange(alreadyDoneOnce, true)) {
    currentIndex = (currentIndex + 1) % count;
  } else {
    currentIndex = shouldBePlayedByFirst ? 0 : Random().Range(0, count);
  }
  return list[currentIndex];
}

void dialogueSO::Describe(Type<dialogueSO>& type) { type.Provided(ReadSheet); }
ENGINE_ASSET(dialogueSO);

const DialRow* dialogueSO::GetRow(std::string_view key) {
  const auto entry = list.find(key);
  return entry == list.end() || entry->second.list.empty() ? nullptr : &entry->second.GetRow();
}
