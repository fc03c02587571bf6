#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Node.h"

namespace engine {

/// Which files the names written in content may lead to, found without knowing what each field holds.
class FileNames {
 public:
  /// A folder that names lead into: "a/b" names `folder`/a/b`extension`, or an entry of the table `folder`/a.yaml.
  /// A folder of sheets gives the name "a/b" to `folder`/a/b.yaml and to every file below `folder`/a/b/.
  struct Folder {
    std::string_view folder;
    std::string_view extension = ".yaml";
    bool sheets = false;
  };

  FileNames(const std::vector<std::string>& paths, const std::vector<Folder>& folders);

  /// The files that `node` and its descendants may name, as places in `paths`, in the order they name them: the
  /// scenes and prefabs that a tree is built from in `parts`, and the rest, palettes included, in `rest`.
  void FindIn(const Node& node, std::vector<int>& parts, std::vector<int>& rest) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  using Index = std::unordered_map<std::string, std::vector<int>, Hash, std::equal_to<>>;

  static void Add(Index& index, std::string_view name, int file);
  static void Find(const Index& index, std::string_view name, std::vector<int>& found);
  void FindPath(const std::string& path, std::vector<int>& found) const;

  Index paths_;
  Index names_;   ///< The files of each name.
  Index tables_;  ///< The tables that hold the entries "name/…".
};

}  // namespace engine
