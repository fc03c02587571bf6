#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "engine/content/ReadAhead.h"
#include "engine/scene/System.h"

namespace engine {

/// The state behind `Content`.
class ContentStore : public System {
 public:
  struct File {
    std::optional<std::string> givenText;  ///< Else it is on disk.
    bool parsed = false;
    std::optional<Node> yaml;
  };

  ContentStore();
  ~ContentStore() override;
  void AddFile(const std::string& path, std::string text);

  std::map<std::string, File, std::less<>> files;
  std::unique_ptr<ReadAhead> disk;
  std::vector<std::string> errors;
  /// Counts repeats of an error too, so that a load can tell whether it went wrong.
  int reportCount = 0;
  bool palettesOnDisk = true;  ///< Else the palettes were given, and what was read ahead may not use them.
};

/// A file's text, and with `asset` the asset of a type that parses on any thread; nothing if there is no such file.
std::optional<ReadAhead::File> TakeContentFile(std::string_view path, bool asset = false);

}  // namespace engine
