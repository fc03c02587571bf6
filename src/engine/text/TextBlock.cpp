/*
 * Lays out, fits and draws the text of the objects that share this base. The layout is cached in
 * ems and rebuilt when the text or the font changes; font size, wrapping and alignment are applied
 * to it afterwards. Drawing works from the same character boxes that callers can ask for, so an
 * index means the same character in both.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/Mesh.h"
#include "engine/scene/System.h"
#include "engine/text/Brush.h"

namespace engine {
namespace {

constexpr float italicSlant = 0.2f;
constexpr float smallestShrink = 0.4f;

/// Keeps the glyph pages of the fonts that are drawn within bounds.
class GlyphCaretaker : public System {
 public:
  void Present() override {
    // Swapping in an empty set trims each font once, however many glyphs it drew, and keeps no
    // pointer for the next round. Trimming while drawing would invalidate glyphs still in use.
    for (Font* font : std::exchange(drawn, {})) font->TrimPages();
  }

  std::set<Font*> drawn;
};
ENGINE_SYSTEM(GlyphCaretaker);

/// Glyphs are drawn at up to twice the size shown, which smoothing averages into an even look at any position.
/// The few steps keep a growing text from filling the pages.
int GlyphResolution(float shownPixelsPerEm) {
  for (const int size : {32, 40, 48, 56, 64, 80, 96, 128, 176}) {
    // Text shown at 36 pixels per em asks for 61.2, so it gets 64.
    if (size >= shownPixelsPerEm * 1.7f) return size;
  }
  return 256;
}

template <class Alignment>
float ShareOf(Alignment alignment) {
  // Relies on the order of both enums: 0, 1 and 2 become 0, 0.5 and 1, the share of the free room
  // that goes before the text.
  return static_cast<float>(alignment) / 2;
}

void DrawGlyph(const Brush& brush, const TextLayout::Character& character, const Rect& area, Color color) {
  const float em = area.height();
  System::Get<GlyphCaretaker>().drawn.insert(character.font);
  const Font::Glyph& glyph = character.font->GlyphAt(character.code, GlyphResolution(em * brush.pixelsPerUnit));
  if (!glyph.page) return;
  // Undoes the placement in `CharacterAreas`, which centres each box `middleHeight` ems above the
  // baseline.
  const Vec2 pen{area.min.x, area.center().y - TextLayout::middleHeight * em};
  std::vector<Vertex> corners;
  corners.reserve(6);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    Vec2 point = glyph.area.min + corner * glyph.area.size();
    // Slants around the middle of the character, so it stays centred in its box: a point half an
    // em above the middle moves 0.1 em to the right.
    if (character.italic) point.x += (point.y - TextLayout::middleHeight) * italicSlant;
    corners.push_back({WithZ(pen + point * em), color, glyph.uv.min + corner * glyph.uv.size()});
  }
  brush.Triangles(std::move(corners), glyph.page);
}

void DrawSprite(const Brush& brush, const Sprite& sprite, const Rect& area, float alpha) {
  const Vec2 size = sprite.frame.size() * (area.height() * TextLayout::spriteHeight / sprite.frame.height());
  brush.Tinted(Color::white.WithAlpha(alpha)).Triangles(Brush::TrianglesOf(sprite, Rect::Around(area.center(), size)));
}

}  // namespace

const TextLayout& TextBlock::layout() const {
  if (!font && !defaultFont_) defaultFont_ = LoadAsset<Font>("fonts/normal");
  const AssetPtr<Font>& wanted = font ? font : defaultFont_;
  // On the first call `laidOutFont_` is unset, so even an empty text is laid out once.
  if (wanted != laidOutFont_ || text != laidOutText_) {
    layout_ = TextLayout(text, *wanted);
    laidOutFont_ = wanted;
    laidOutText_ = text;
  }
  return layout_;
}

int TextBlock::characterCount() const { return static_cast<int>(layout().characters().size()); }

Vec2 TextBlock::PreferredSize(float maxWidth) const {
  // The layout knows only ems: a width of 360 at size 36 is asked for as 10, and the answer is
  // scaled back.
  return fontSize > 0 ? layout().Size(maxWidth / fontSize, lineHeight) * fontSize : Vec2(0);
}

float TextBlock::FittedSize() const {
  const Vec2 room = textArea().size();
  float size = fontSize;
  // Each step takes off 5% and measures again, since smaller text fits more ems on a line and may
  // wrap differently. The loop ends at the first size no larger than 0.4 of `fontSize`, whether or
  // not the text fits then.
  for (; shrinkToFit && size > fontSize * smallestShrink; size *= 0.95f) {
    const Vec2 needed = layout().Size(wrap ? room.x / size : infinity, lineHeight) * size;
    if (needed.x <= room.x * 1.01f && needed.y <= room.y * 1.01f) break;
  }
  return size;
}

std::vector<Rect> TextBlock::CharacterAreas() const {
  const TextLayout& measured = layout();
  const Rect area = textArea();
  const float size = FittedSize();
  const float maxWidth = wrap && size > 0 ? area.width() / size : infinity;
  // Y points up, so lines start at the top and go down. With 100 units of height and 60 of text,
  // Middle starts 20 below the top; text that is too tall sticks out equally at both ends.
  float top = area.max.y - (area.height() - measured.Size(maxWidth, lineHeight).y * size) * ShareOf(verticalAlign);

  std::vector<Rect> areas;
  for (const TextLayout::Line& line : measured.Lines(maxWidth)) {
    const float height = line.scale * lineHeight * size;
    const float baseline = top - height / 2 - TextLayout::middleHeight * line.scale * size;
    float left = area.min.x + (area.width() - line.width * size) * ShareOf(align);
    for (const TextLayout::Character& character :
         std::span(measured.characters()).subspan(line.begin, line.end - line.begin)) {
      const Vec2 box = Vec2(character.advance, character.scale) * size;
      // Spaces and newlines get boxes too, which keeps the indices equal to those of
      // `characters()`.
      areas.push_back(Rect::Around({left + box.x / 2, baseline + TextLayout::middleHeight * box.y}, box));
      left += box.x;
    }
    top -= height;
  }
  return areas;
}

void TextBlock::DrawText(const Brush& brush, Color color) const {
  const std::vector<Rect> areas = CharacterAreas();
  for (int i = 0; i < std::min(static_cast<int>(areas.size()), visibleCharacters); ++i) {
    // `CharacterAreas` has just brought `layout_` up to date, so it can be read directly.
    const TextLayout::Character& character = layout_.characters()[i];
    const Brush placed = i < std::ssize(characterOffsets) ? brush.Shifted(characterOffsets[i]) : brush;
    if (character.sprite) {
      DrawSprite(placed, *character.sprite, areas[i], color.a);
    } else if (!character.isSpace) {
      DrawGlyph(placed, character, areas[i],
                character.color ? *character.color * Color::white.WithAlpha(color.a) : color);
    }
  }
}

}  // namespace engine
