#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Node.h"

namespace engine {

struct ParsedYaml {
  std::optional<Node> root;  ///< Nothing if the text is malformed.
  std::vector<std::pair<SourceLine, std::string>> errors;
};

/// `file` must outlive the nodes. It touches no state, so any thread may call it.
ParsedYaml ParseYaml(const std::string& text, std::string_view file);

}  // namespace engine
