/*
 * Finds an installed font through Fontconfig, opens it with FreeType and draws its glyphs into
 * shared texture pages as they are first asked for. Advances and glyph areas are in ems, so
 * callers scale them by the text size. GlyphAt caches what Rasterize returns, and Rasterize gets
 * its room from Reserve. TrimPages empties cache and pages together, because glyphs point into the
 * pages.
 */
#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/content/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int pageSize = 512;
constexpr size_t mostPages = 32;
/// Clear pixels around each glyph, so that smoothing doesn't pick up its neighbours.
constexpr int margin = 2;

/// Fontconfig keeps the system's configuration for as long as the process lives, and some of it only its own teardown
/// gives back: releasing it at exit keeps a leak check's report to the game's own memory.
struct FontconfigSession {
  FontconfigSession() { FcInit(); }
  ~FontconfigSession() { FcFini(); }
  FontconfigSession(const FontconfigSession&) = delete;
  FontconfigSession& operator=(const FontconfigSession&) = delete;
};

}  // namespace

struct Font::Face {
  // Closing the library also closes the faces opened from it, so `face` needs no call of its own.
  ~Face() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

void Font::Describe(Type<Font>& type) {
  type.Required("family", &Font::family)
      .Field("style", &Font::style)
      .Field("bold", &Font::bold)
      .Field("fallback", &Font::fallback);
}
ENGINE_ASSET(Font);

Font::Font() = default;
// Defined here because `face_` can only be destroyed where Face is a complete type.
Font::~Font() = default;

std::optional<std::pair<std::string, int>> Font::Find() const {
  static const FontconfigSession session;
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(wanted, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  // FcFontMatch expects both substitutions to have been applied to the pattern.
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  std::optional<std::pair<std::string, int>> found;
  // A match is never refused: it is only the nearest font, which may be of another family altogether.
  FcChar8 *matchedFamily = nullptr, *path = nullptr;
  int index = 0;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(family.c_str())) == 0 &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The path belongs to `match`, so it is copied before that is destroyed. The index picks a
    // face in a file that holds several, and stays 0 if none is given.
    found.emplace(reinterpret_cast<const char*>(path), index);
  }
  if (match) FcPatternDestroy(match);
  return found;
}

void Font::OnLoaded(Problems& problems) {
  const std::optional<std::pair<std::string, int>> found = Find();
  if (!found) return problems.Add("no font of the family '{}' is installed", family);
  face_ = std::make_unique<Face>();
  const auto& [path, index] = *found;
  if (FT_Init_FreeType(&face_->library) == 0 && FT_New_Face(face_->library, path.c_str(), index, &face_->face) == 0) {
    return;
  }
  // The other methods take a set `face_` to mean an open face, so a half-made one must not stay.
  face_.reset();
  problems.Add("the font {} can't be read", path);
}

// Index 0 is FreeType's answer for a character that the font lacks.
bool Font::Has(char32_t character) const { return face_ && FT_Get_Char_Index(face_->face, character) != 0; }

Font& Font::For(char32_t character) {
  // Looks one font further and no more: the fallback's own fallback isn't asked. If neither has
  // the character, this font stays in charge.
  return !Has(character) && fallback && fallback->Has(character) ? *fallback : *this;
}

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character, 0.f);
  if (isNew && face_ && FT_Load_Char(face_->face, character, FT_LOAD_NO_SCALE) == 0) {
    // Unscaled advances are in font units: 1024 of 2048 to the em gives 0.5. A failed load leaves
    // the 0, which is cached as well.
    entry->second = static_cast<float>(face_->face->glyph->advance.x) / face_->face->units_per_EM;
  }
  return entry->second;
}

const Font::Glyph& Font::GlyphAt(char32_t character, int pixelsPerEm) {
  const auto [entry, isNew] = glyphs_.try_emplace({character, pixelsPerEm});
  // Empty results are kept too, so a space or a character that fails to load isn't tried again.
  if (isNew) entry->second = Rasterize(character, pixelsPerEm);
  return entry->second;
}

Font::Glyph Font::Rasterize(char32_t character, int pixelsPerEm) {
  if (!face_ || FT_Set_Pixel_Sizes(face_->face, 0, pixelsPerEm) != 0) return {};
  if (FT_Load_Char(face_->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  const FT_GlyphSlotRec& slot = *face_->face->glyph;
  const Vec2i size(slot.bitmap.width, slot.bitmap.rows);
  const Vec2i padded = size + 2 * margin;
  // Reserve relies on this limit: a larger glyph would not fit even a new page.
  if (size.x == 0 || size.y == 0 || std::max(padded.x, padded.y) > pageSize) return {};

  // Comes before `pages_.back()` is read, since it may add a page.
  const Vec2i corner = Reserve(padded);
  const std::span<Texture::Pixel> pixels = pages_.back()->EditPixels();
  for (int y = 0; y < size.y; ++y) {
    // FreeType's rows start at the top and the page's at the bottom, so of 10 rows the last, 9, is
    // copied first. Writing just the alpha leaves the page's white in place.
    const unsigned char* row = slot.bitmap.buffer + ptrdiff_t{size.y - 1 - y} * slot.bitmap.pitch;
    for (int x = 0; x < size.x; ++x) pixels[(corner.y + margin + y) * pageSize + corner.x + margin + x].a = row[x];
  }
  // The lower left corner relative to the pen, margin included. With left 1, top 20 and 24 rows it
  // is (-1, -6), which at 40 pixels per em makes (-0.025, -0.15).
  const Vec2 low = Vec2(slot.bitmap_left, slot.bitmap_top - size.y) - Vec2(margin);
  const float em = static_cast<float>(pixelsPerEm);
  return {.page = pages_.back().get(),
          .uv = {Vec2(corner) / Vec2(pageSize), Vec2(corner + padded) / Vec2(pageSize)},
          .area = {low / em, (low + Vec2(padded)) / em}};
}

Vec2i Font::Reserve(Vec2i size) {
  // Glyphs fill rows from left to right, each row as high as its tallest glyph. With the cursor at
  // (500, 0) and a row height of 30, a glyph 20 wide goes to (0, 30).
  if (cursor_.x + size.x > pageSize) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  if (pages_.empty() || cursor_.y + size.y > pageSize) {
    pages_.push_back(std::make_unique<Texture>(Vec2i(pageSize), Color::white.WithAlpha(0)));
    cursor_ = Vec2i(0);
    rowHeight_ = 0;
  }
  rowHeight_ = std::max(rowHeight_, size.y);
  return std::exchange(cursor_, cursor_ + Vec2i(size.x, 0));
}

void Font::TrimPages() {
  if (pages_.size() <= mostPages) return;
  glyphs_.clear();
  // The cursor can stay as it is, because Reserve starts afresh when there are no pages. Glyph
  // references and page pointers taken earlier are invalid from here on.
  pages_.clear();
}

void SpriteSheet::Describe(Type<SpriteSheet>& type) { type.Required("sprites", &SpriteSheet::sprites); }
ENGINE_ASSET(SpriteSheet);

AssetPtr<Sprite> SpriteSheet::At(int index) const {
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

}  // namespace engine
