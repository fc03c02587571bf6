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
  void AddFile(const std::string& path, std::string text) { files[path] = {std::move(text)}; }

  std::map<std::string, File, std::less<>> files;
  std::unique_ptr<ReadAhead> disk;
  std::vector<std::string> errors;
  /// Counts repeats of an error too, so that a load can tell whether it went wrong.
  int reportCount = 0;
};

/// A file's text, and its asset if it was parsed as it was read; nothing if there is no such file.
std::optional<ReadAhead::File> TakeContentFile(std::string_view path);

}  // namespace engine
