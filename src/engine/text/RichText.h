#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {

class Sprite;

/// One character with the style that the tags around it give it. An inline sprite counts as one.
struct StyledCharacter {
  char32_t code = 0;
  AssetPtr<Sprite> sprite;
  std::optional<Color> color;
  float scale = 1;
  bool bold = false;
  bool italic = false;
};

/// Reads UTF-8 with the tags `<b>`, `<i>`, `<color=#f80>` or `<color=ui.accent>`, `<size=150%>`, their closing tags,
/// and `<sprite="sheet" index=0>`. Anything else in angle brackets is plain text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

}  // namespace engine
