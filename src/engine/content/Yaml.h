#pragma once

#include <optional>
#include <string>

#include "engine/content/Node.h"

namespace engine {

/// Nothing if the text is malformed, which is reported. `file` must live as long as the nodes.
std::optional<Node> ParseYaml(const std::string& text, std::string_view file);

}  // namespace engine
