/*
 * Indexes file paths by the names that content may use for them, then looks up the text of nodes
 * in those indexes. The constructor does all the filling and FindIn only reads, so several threads
 * may search at once.
 */
#include "engine/content/FileNames.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace engine {
namespace {

/// Numbers, paths of objects and colours written out name no file.
bool MayBeAName(std::string_view text) {
  // The cast is needed because isalpha is undefined for negative values, which non-ASCII bytes
  // have where char is signed.
  return !text.empty() && (std::isalpha(static_cast<unsigned char>(text.front())) || text.front() == '_');
}

}  // namespace

FileNames::FileNames(const std::vector<std::string>& paths, const std::vector<Folder>& folders) {
  for (int file = 0; file < std::ssize(paths); ++file) {
    const std::string_view path = paths[file];
    Add(paths_, path, file);
    for (const Folder& folder : folders) {
      const size_t start = folder.folder.size() + 1;
      // The size test leaves at least one character for the name and keeps the index after it in
      // range. The slash test keeps "database/x.yaml" out of the folder "data".
      if (!path.starts_with(folder.folder) || path.size() <= start + folder.extension.size() ||
          path[start - 1] != '/' || !path.ends_with(folder.extension)) {
        continue;
      }
      const std::string_view name = path.substr(start, path.size() - start - folder.extension.size());
      Add(names_, name, file);
      if (folder.sheets) {
        // The name "a/b/c" also lists its file under "a" and "a/b".
        for (size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1)) {
          Add(names_, name.substr(0, slash), file);
        }
      } else if (folder.extension == ".yaml") {
        Add(tables_, name, file);
      }
    }
  }
}

void FileNames::FindIn(const Node& node, std::vector<int>& parts, std::vector<int>& rest) const {
  for (const Node& item : node.items) FindIn(item, parts, rest);
  const std::string& text = node.text;
  if (!MayBeAName(text)) return;
  if (node.key == "include") return FindPath(fmt::format("scenes/{}.yaml", text), parts);
  if (node.key == "prefab") return FindPath(fmt::format("prefabs/{}.yaml", text), parts);
  Find(names_, text, rest);
  // "potion/red" may be an entry of the table "potion". Only text without a slash is tried as a
  // palette colour: "village.grass" leads to art/palettes/village.yaml.
  if (const size_t slash = text.rfind('/'); slash != std::string::npos) {
    Find(tables_, std::string_view(text).substr(0, slash), rest);
  } else if (const size_t dot = text.find('.'); dot != std::string::npos) {
    FindPath(fmt::format("art/palettes/{}.yaml", std::string_view(text).substr(0, dot)), rest);
  }
}

void FileNames::Add(Index& index, std::string_view name, int file) {
  std::vector<int>& files = index[std::string(name)];
  // One file's names are all added before the next file's, so comparing with the last element is
  // enough to avoid duplicates.
  if (files.empty() || files.back() != file) files.push_back(file);
}

void FileNames::Find(const Index& index, std::string_view name, std::vector<int>& found) {
  if (const auto files = index.find(name); files != index.end()) std::ranges::copy(files->second, back_inserter(found));
}

void FileNames::FindPath(const std::string& path, std::vector<int>& found) const { Find(paths_, path, found); }

}  // namespace engine
