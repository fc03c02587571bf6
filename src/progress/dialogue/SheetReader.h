#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "services/input/InputWorld.h"

/// What the two kinds of text sheet share.
namespace SheetReader {

/// A text as it is written: `{zh: ..., en: ...}`, with `glyph:` for the action that each "%" stands for.
struct Text {
  std::string zh, en;
  std::optional<InputWorld> glyph;
};

/// The keyed entries of the sheet's file `folder`/`name`.yaml and of every file in the folder `folder`/`name`.
/// Nothing if there is no such file. A key that comes twice is reported.
std::optional<std::vector<const engine::Node*>> Entries(std::string_view folder, std::string_view name);
/// Reads the three keys of a text from a map, which may have others.
Text ReadText(const engine::Node& node);
/// The sheets that have files in `folder`.
std::vector<std::string> Names(std::string_view folder);

}  // namespace SheetReader
