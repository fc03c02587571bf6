#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

/// A text measured character by character, ready to be broken into lines at any width. All measures are in ems.
class TextLayout {
 public:
  /// An inline sprite is this tall, and its middle, like a Chinese character's, this far above the baseline.
  static constexpr float spriteHeight = 1.2f, middleHeight = 0.36f;

  struct Character : StyledCharacter {
    Font* font = nullptr;
    float advance = 0;
    bool isSpace = false;
    bool mayBreakAfter = false;
  };

  struct Line {
    size_t begin = 0, end = 0;
    float width = 0;  ///< Without the spaces at its end.
    float scale = 1;  ///< Of its largest character.
  };

  TextLayout() = default;
  TextLayout(std::string_view text, Font& font);

  const std::vector<Character>& characters() const { return characters_; }
  /// Breaks where Unicode allows it, so that no line starts with a comma; a word too long for a line is cut.
  std::vector<Line> Lines(float maxWidth) const;
  Vec2 Size(float maxWidth, float lineHeight) const;

 private:
  size_t EndOfLine(size_t begin, float maxWidth) const;

  std::vector<Character> characters_;
};

}  // namespace engine
