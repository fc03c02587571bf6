/*
 * Reads dialogue sheets into rows and hands out one row at a time. `LoadSheet` has a `SheetLoader`
 * fill the sheet's map: each entry becomes an object with one or more variants, and each variant a
 * row of lines in both languages plus its directions. Jump targets are gathered on the way and
 * checked at the end. During play, `dialogueSO::GetRow` finds the key and `DialObject::GetRow`
 * moves its rotation on, so asking for a row changes the sheet's state.
 */
#include "progress/dialogue/dialogueSO.h"

#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "progress/dialogue/SheetReading.h"

using namespace engine;

namespace {

constexpr std::string_view sheetFolder = "text/dialogue";

constexpr int chinese = static_cast<int>(languageEnum::SCH);
constexpr int english = static_cast<int>(languageEnum::EN);

/// Expands the compact notation of docs/dialogue.md.
class SheetLoader {
 public:
  explicit SheetLoader(dialogueSO& sheet) : sheet_(sheet) {}

  void Load(const std::vector<const Node*>& entries) {
    for (const Node* entry : entries) {
      DialObject& variants = sheet_.list[entry->key] = ReadObject(*entry);
      // Each variant carries the key, so a row can be traced back to its entry.
      for (DialRow& row : variants.list) row.NAME = entry->key;
    }
    // This waits until the map is full because a row may jump to a key that is read after it.
    for (const Node* jump : jumps_) {
      if (!sheet_.list.contains(jump->text)) reader_.Error(*jump, "the sheet has no key '{}' to go to", jump->text);
    }
  }

 private:
  DialObject ReadObject(const Node& node) {
    DialObject object;
    const Node* variants = node.Find("variants");
    // An entry without "variants" is itself the single variant.
    if (!variants) {
      object.list.push_back(ReadRow(node));
      return object;
    }
    reader_.ExpectKeys(node, {"variants", "random"});
    // The flag is the reverse of the notation: `random: true` stores false, and leaving it out
    // keeps the default of starting with the first variant.
    if (const Node* random = node.Find("random")) object.shouldBePlayedByFirst = !reader_.As<bool>(*random);
    if (reader_.ExpectList(*variants)) {
      for (const Node& variant : variants->items) object.list.push_back(ReadRow(variant));
    }
    if (object.list.empty()) reader_.Error(node, "'{}' has no variants", node.key);
    return object;
  }

  // A row comes in three shapes: a bare list of lines, a map with "lines" and directions, or a map
  // that is one line with its directions beside it.
  DialRow ReadRow(const Node& node) {
    DialRow row;
    if (node.isList()) {
      ReadLines(node, row);
    } else if (const Node* lines = node.Find("lines")) {
      reader_.ExpectKeys(node, {"lines", "face", "fx", "cut", "call", "to", "choices"});
      ReadLines(*lines, row);
    } else if (reader_.ExpectKeys(node, {"zh", "en", "glyph", "face", "fx", "cut", "call", "to", "choices"})) {
      AddLine(node, row);
    }
    // A bare list has no keys to hold directions, so such a row keeps the defaults.
    if (node.isMap()) ReadDirections(node, row);
    return row;
  }

  void ReadLines(const Node& lines, DialRow& row) {
    if (!reader_.ExpectList(lines)) return;
    if (lines.items.empty()) reader_.Error(lines, "a dialogue needs at least one line");
    for (const Node& line : lines.items) {
      if (reader_.ExpectKeys(line, {"zh", "en", "glyph"})) AddLine(line, row);
    }
  }

  // Both languages get their line together, which keeps the two cells equally long and line n of
  // one the counterpart of line n of the other.
  static void AddLine(const Node& node, DialRow& row) {
    const SheetReading::Words words = SheetReading::ReadWords(node);
    const InputWorld action = words.glyph.value_or(InputWorld::Action);
    row.CELLS[chinese].LINES.push_back({words.zh, action, words.glyph.has_value()});
    row.CELLS[english].LINES.push_back({words.en, action, words.glyph.has_value()});
  }

  void ReadDirections(const Node& node, DialRow& row) {
    if (const Node* face = node.Find("face")) reader_.Read(*face, row.expression);
    if (const Node* effects = node.Find("fx")) reader_.Read(*effects, row.TEXTFX);
    if (const Node* cut = node.Find("cut")) {
      // The key's presence turns cutting on; its value goes to the duration.
      row.ShouldCut = true;
      reader_.Read(*cut, row.CutDuration);
    }
    if (const Node* calls = node.Find("call")) {
      for (const std::string& name : reader_.As<std::vector<std::string>>(*calls)) {
        row.CALLBACKS.push_back({DialCallbackEnum::FUNCTION, name});
      }
    }
    // The jump is added after the functions, so a row's TO callback comes last in the list.
    if (const Node* to = node.Find("to")) row.CALLBACKS.push_back({DialCallbackEnum::TO, ReadJump(*to)});
    if (const Node* choices = node.Find("choices"); choices && reader_.ExpectList(*choices)) {
      for (const Node& choice : choices->items) row.CHOICES.push_back(ReadChoice(choice));
    }
  }

  ChoiceClass ReadChoice(const Node& node) {
    ChoiceClass choice;
    if (!reader_.ExpectKeys(node, {"zh", "en", "to"})) return choice;
    const SheetReading::Words words = SheetReading::ReadWords(node);
    choice.line[chinese] = words.zh;
    choice.line[english] = words.en;
    // Without "to" the result stays empty, which ends the dialogue.
    if (const Node* to = node.Find("to")) choice.resultSegment = ReadJump(*to);
    return choice;
  }

  std::string ReadJump(const Node& node) {
    // Keeps a pointer to the node rather than its text so that an error can name the place. The
    // nodes must therefore outlive `Load`.
    jumps_.push_back(&node);
    return reader_.As<std::string>(node);
  }

  dialogueSO& sheet_;
  Reader reader_;
  std::vector<const Node*> jumps_;
};

bool LoadSheet(dialogueSO& sheet, std::string_view name) {
  const auto entries = SheetReading::Entries(sheetFolder, name);
  // If no entries are found, the sheet stays untouched and the result is false.
  if (entries) SheetLoader(sheet).Load(*entries);
  return entries.has_value();
}

}  // namespace

// The first call picks the start and later ones step on and wrap: with three variants and a random
// start at 2, the rows are 2, 0, 1, 2. The reference points into `list`, so changing the list can
// invalidate it.
const DialRow& DialObject::GetRow() {
  const int count = static_cast<int>(list.size());
  if (count == 0) Fail("a dialogue has no rows");
  if (alreadyDoneOnce) {
    currentIndex = (currentIndex + 1) % count;
  } else {
    currentIndex = shouldBePlayedByFirst ? 0 : Random().Range(0, count);
    alreadyDoneOnce = true;
  }
  return list[currentIndex];
}

void dialogueSO::Describe(Type<dialogueSO>& type) { type.Provided(&LoadSheet).ProvidedFrom(sheetFolder); }
ENGINE_ASSET(dialogueSO);

const DialRow* dialogueSO::GetRow(std::string_view key) {
  const auto entry = list.find(key);
  return entry == list.end() ? nullptr : &entry->second.GetRow();
}
