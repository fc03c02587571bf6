/*
 * Gathers the entries of a text sheet that may be spread over several YAML files, reads single
 * texts from them, and lists the sheets of a folder. Mistakes in the content are reported as
 * problems, and reading goes on with what is there.
 */
#include "progress/dialogue/SheetReader.h"

#include <set>

#include "engine/content/Content.h"
#include "engine/content/Type.h"

using namespace engine;

std::optional<std::vector<const Node*>> SheetReader::Entries(std::string_view folder, std::string_view name) {
  const std::string base = fmt::format("{}/{}", folder, name);
  std::vector<std::string> paths = Content::List(base, ".yaml");
  if (Content::Exists(base + ".yaml")) paths.push_back(base + ".yaml");
  if (paths.empty()) return std::nullopt;

  Reader reader;
  std::vector<const Node*> entries;
  std::set<std::string_view> keys;
  for (const std::string& path : paths) {
    const Node* file = Content::ReadYaml(path);
    if (!file || !reader.ExpectMap(*file)) continue;
    if (file->items.empty()) Problems::At(Content::LineOf(path, 1), "the sheet has no text");
    // The views and the returned pointers lead into the nodes from Content::ReadYaml(), which must
    // outlive them. A repeated key is reported but its entry is still returned, so callers can
    // meet the same key twice.
    for (const Node& entry : file->items) {
      if (!keys.insert(entry.key).second) reader.Error(entry, "the sheet '{}' has '{}' twice", name, entry.key);
      entries.push_back(&entry);
    }
  }
  return entries;
}

SheetReader::Text SheetReader::ReadText(const Node& node) {
  Reader reader;
  Text text;
  if (const Node* zh = node.Find("zh")) reader.Read(*zh, text.zh);
  if (const Node* en = node.Find("en")) reader.Read(*en, text.en);
  if (const Node* glyph = node.Find("glyph")) reader.Read(*glyph, text.glyph);
  if (text.zh.empty() || text.en.empty()) reader.Error(node, "a text needs 'zh' and 'en'");
  if (text.glyph && text.zh.find('%') == text.zh.npos) reader.Error(node, "a text with a glyph needs a '%' for it");
  return text;
}

std::vector<std::string> SheetReader::Names(std::string_view folder) {
  std::set<std::string> names;
  for (const std::string& path : Content::List(folder, ".yaml")) {
    const std::string below = path.substr(folder.size() + 1);
    // Cutting at the first slash or dot gives a sheet's folder and its single file the same name:
    // below `folder`, both "Town/Inn.yaml" and "Town.yaml" give "Town", which the set keeps once.
    names.insert(below.substr(0, below.find_first_of("/.")));
  }
  return {names.begin(), names.end()};
}
