#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {

class Sprite;
class Texture;

/// A typeface installed on the system, found by its family and style as data/fonts.yaml names them, wherever the
/// system keeps it. Its measures are in ems.
class Font : public Asset {
 public:
  /// Where a character's picture lies in a texture, and around the pen on the baseline.
  struct Glyph {
    const Texture* page = nullptr;  ///< Null for a blank.
    Rect uv;
    Rect area;
  };

  static void Describe(Type<Font>& type);
  Font();
  ~Font() override;
  void OnLoaded(Problems& problems) override;

  bool Has(char32_t character) const;
  /// This font, or its fallback if only that has the character.
  Font& For(char32_t character);
  float Advance(char32_t character);
  /// Drawn on first use. It stays valid until the next `TrimPages`.
  const Glyph& GlyphAt(char32_t character, int pixelsPerEm);
  /// Forgets all glyphs once they take too much memory. Call it between pictures.
  void TrimPages();

  std::string family;
  std::string style = "Regular";
  AssetPtr<Font> bold;
  AssetPtr<Font> fallback;

 private:
  struct Face;

  /// The installed file and the face inside it, or none when no font of that family is installed.
  std::optional<std::pair<std::string, int>> Find() const;
  Glyph Rasterize(char32_t character, int pixelsPerEm);
  /// Finds room on the last page, or starts another.
  Vec2i Reserve(Vec2i size);

  std::unique_ptr<Face> face_;
  std::map<char32_t, float> advances_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  Vec2i cursor_{0};
  int rowHeight_ = 0;
};

/// Pictures that text can show inline, as `<sprite="its/name" index=0>`.
class SpriteSheet : public Asset {
 public:
  static void Describe(Type<SpriteSheet>& type);

  /// Null for an index that it lacks.
  AssetPtr<Sprite> At(int index) const;

  std::vector<AssetPtr<Sprite>> sprites;
};

}  // namespace engine
