#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "engine/scene/System.h"

namespace engine {

class ReadAhead;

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

}  // namespace engine
