#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

struct Brush;

/// What `Text` on a canvas and `WorldText` share; a `Ref<TextBlock>` takes either. Set the fields at any time: every
/// measure is right at once. The text is UTF-8 with the tags of `ParseRichText`.
class TextBlock {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };
  static constexpr int allCharacters = std::numeric_limits<int>::max();

  /// Without tags; an inline sprite counts as one.
  int characterCount() const;
  /// The room it takes at `fontSize` when lines may be that long.
  Vec2 PreferredSize(float maxWidth = infinity) const;
  /// On as few lines as can be.
  float preferredWidth() const { return PreferredSize().x; }
  /// At its present width.
  float preferredHeight() const { return PreferredSize(wrap ? textArea().width() : infinity).y; }
  /// Each character's box in the object's units, without `characterOffsets`.
  std::vector<Rect> CharacterAreas() const;
  virtual Color& textColor() = 0;

  std::string text;
  AssetPtr<Font> font;  ///< Unset: "fonts/normal".
  float fontSize = 36;
  float lineHeight = 1.3f;  ///< In ems.
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  bool shrinkToFit = false;  ///< `fontSize` is then the largest size.
  /// The rest keep their places, unseen.
  int visibleCharacters = allCharacters;
  /// Moves the vertices of each character that has an entry.
  std::vector<Vec2> characterOffsets;

 protected:
  ~TextBlock() = default;

  template <class T>
  static void DescribeText(Type<T>& type) {
    type.Shorthand("text")
        .Field("text", &T::text)
        .Field("font", &T::font)
        .Field("fontSize", &T::fontSize)
        .Field("lineHeight", &T::lineHeight)
        .Field("align", &T::align)
        .Field("verticalAlign", &T::verticalAlign)
        .Field("wrap", &T::wrap)
        .Field("shrinkToFit", &T::shrinkToFit)
        .Field("visibleCharacters", &T::visibleCharacters);
  }

  /// Where the text goes, in the object's units.
  virtual Rect textArea() const = 0;
  /// Inline sprites keep their own colours, and take only the alpha.
  void DrawText(const Brush& brush, Color color) const;

 private:
  const TextLayout& layout() const;
  /// The font size once shrunk to fit.
  float FittedSize() const;

  mutable TextLayout layout_;
  mutable std::string laidOutText_;
  mutable AssetPtr<Font> laidOutFont_;
  mutable AssetPtr<Font> defaultFont_;  ///< Looked up once: the interface lays its text out every frame.
};

}  // namespace engine
