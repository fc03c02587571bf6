/*
 * Collects the entries of a sheet from its single file and its folder, and reads the two languages
 * and the optional glyph of a line. Faulty content is reported, and the caller still gets a result
 * to go on with.
 */
#include "progress/dialogue/SheetReading.h"

#include <set>

#include "engine/content/Content.h"
#include "engine/content/Type.h"

using namespace engine;

namespace SheetReading {
namespace {

std::string ReadText(const Node& words, std::string_view language) {
  Reader reader;
  const Node* node = words.Find(language);
  // A missing or null node becomes an empty text, so it is reported in the same way as one that
  // was left blank.
  std::string text = node && !node->isNull() ? reader.As<std::string>(*node) : "";
  if (text.empty()) reader.Error(words, "a line needs its '{}' text", language);
  return text;
}

}  // namespace

std::optional<std::vector<const Node*>> Entries(std::string_view folder, std::string_view name) {
  const std::string stem = fmt::format("{}/{}", folder, name);
  std::vector<std::string> paths = Content::List(stem, ".yaml");
  // The single file comes last, so when it repeats a key from the folder, the folder's entry is
  // the one kept.
  if (Content::Exists(stem + ".yaml")) paths.push_back(stem + ".yaml");
  // Nothing means that there are no files; files without usable entries give an empty list
  // instead.
  if (paths.empty()) return std::nullopt;

  Reader reader;
  std::vector<const Node*> entries;
  std::set<std::string_view> keys;
  for (const std::string& path : paths) {
    const Node* file = Content::ReadYaml(path);
    if (!file || !reader.ExpectMap(*file)) continue;
    if (file->items.empty()) Problems::At(Content::LineOf(path, 1), "the sheet has no entries");
    for (const Node& entry : file->items) {
      if (keys.insert(entry.key).second) {
        entries.push_back(&entry);
      } else {
        reader.Error(entry, "the sheet '{}' already has the key '{}'", name, entry.key);
      }
    }
  }
  return entries;
}

Words ReadWords(const Node& node) {
  Words words{ReadText(node, "zh"), ReadText(node, "en"), {}};
  if (const Node* glyph = node.Find("glyph")) {
    Reader reader;
    reader.Read(*glyph, words.glyph);
    // The check covers the `zh` text alone, so a "%" missing from `en` goes unreported.
    if (words.zh.find('%') == std::string::npos) reader.Error(node, "a line with a glyph needs a % to put it at");
  }
  return words;
}

}  // namespace SheetReading
