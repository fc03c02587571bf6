#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"
#include "services/input/InputWorld.h"

/// What the loaders of the two kinds of sheet share.
namespace SheetReading {

/// `{zh: ..., en: ..., glyph: Jump}`.
struct Words {
  std::string zh, en;
  std::optional<InputWorld> glyph;
};

/// The entries of `folder`/`name`.yaml and of every file below `folder`/`name`/, without those whose key is repeated,
/// which are reported. Nothing if there is no such file.
std::optional<std::vector<const engine::Node*>> Entries(std::string_view folder, std::string_view name);
/// Reads those three keys of a map, and leaves others to the caller.
Words ReadWords(const engine::Node& node);

}  // namespace SheetReading
