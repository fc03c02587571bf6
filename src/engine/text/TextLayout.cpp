/*
 * Measures parsed text once, in ems, and then breaks it into lines at whatever width is asked for.
 * The constructor gives each character its font, advance and break flag; the line breaking and the
 * total size are worked out from those on every call, without being stored.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr float spriteGap = 0.16f;
/// A text must fit a box that was sized to it, whatever the rounding.
constexpr float widthTolerance = 0.01f;

float AdvanceOf(const StyledCharacter& character, Font& font) {
  if (character.code == '\n') return 0;
  if (!character.sprite) return font.Advance(character.code);
  const Vec2 size = character.sprite->frame.size();
  // A sprite twice as wide as it is tall advances 0.16 + 2.4 = 2.56 ems. The test avoids dividing
  // by an empty frame's height.
  return spriteGap + (size.y > 0 ? TextLayout::spriteHeight * size.x / size.y : 0);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font) {
  std::vector<utf32_t> codes;
  for (const StyledCharacter& styled : ParseRichText(text)) {
    Font& used = (styled.bold && font.bold ? *font.bold : font).For(styled.code);
    characters_.push_back({styled, &used, AdvanceOf(styled, used) * styled.scale});
    characters_.back().isSpace = styled.code == ' ' || styled.code == '\n';
    codes.push_back(styled.code);
  }
  if (codes.empty()) return;
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  for (size_t i = 0; i < breaks.size(); ++i) characters_[i].mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK;
}

size_t TextLayout::EndOfLine(size_t begin, float maxWidth) const {
  size_t lastBreak = begin;
  float width = 0;
  for (size_t i = begin; i < characters_.size(); ++i) {
    const Character& character = characters_[i];
    if (character.code == '\n') return i + 1;
    width += character.advance;
    // Spaces may hang over the edge. Requiring `i > begin` leaves at least one character on a line
    // however narrow it is, without which `Lines` would never advance.
    if (width > maxWidth + widthTolerance && !character.isSpace && i > begin) return lastBreak > begin ? lastBreak : i;
    if (character.mayBreakAfter) lastBreak = i + 1;
  }
  return characters_.size();
}

std::vector<TextLayout::Line> TextLayout::Lines(float maxWidth) const {
  std::vector<Line> lines;
  // A newline belongs to the line it ends, so one at the very end of the text adds no empty line.
  for (size_t begin = 0; begin < characters_.size(); begin = lines.back().end) {
    // Starts from 0, not the default 1, so that a line of only small characters keeps its small
    // height.
    Line line{.begin = begin, .end = EndOfLine(begin, maxWidth), .scale = 0};
    float pen = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      pen += characters_[i].advance;
      if (!characters_[i].isSpace) line.width = pen;
      line.scale = std::max(line.scale, characters_[i].scale);
    }
    lines.push_back(line);
  }
  return lines;
}

Vec2 TextLayout::Size(float maxWidth, float lineHeight) const {
  Vec2 size{0};
  for (const Line& line : Lines(maxWidth)) size = {std::max(size.x, line.width), size.y + line.scale * lineHeight};
  return size;
}

}  // namespace engine
