/*
 * Checks line breaking, font coverage, font lookup and rich text parsing against the real content
 * and the fonts of the system. The cases with Chinese text matter because lengths are counted in
 * characters there, not bytes.
 */
#include "engine/text/TextLayout.h"

#include "engine/content/Content.h"
#include "engine/text/Utf8.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(TextTest, LinesBreakAsChineseAndEnglishAllow) {
  TestWorld world;
  struct Case {
    std::string text;
    float width;
    std::vector<size_t> lengths;
  };
  // The lengths include the space or newline that ends a line: "long legs" gives 5 and 4, and the
  // blank line between the two newlines counts 1. With no width at all a line still takes one
  // character, so the layout always ends; empty text has no lines.
  for (const Case& given : {
           Case{"你的腿可真长", 4, {4, 2}},
           Case{"你的腿长，真好", 4, {3, 4}},  // The comma takes a character with it.
           Case{"long legs", 3, {5, 4}},
           Case{"一\n\n二", 9, {2, 1, 1}},
           Case{"一二", 0, {1, 1}},
           Case{"", 4, {}},
       }) {
    std::vector<size_t> lengths;
    for (const TextLayout::Line& line : TextLayout(given.text, *LoadAsset<Font>("fonts/normal")).Lines(given.width)) {
      lengths.push_back(line.end - line.begin);
    }
    EXPECT_EQ(lengths, given.lengths) << given.text;
  }
}

TEST(TextTest, EveryFontCanShowEveryCharacterInTheContent) {
  TestWorld world;
  for (const char* folder : {"text", "scenes", "prefabs", "data"}) {
    const std::vector<std::string> paths = Content::List(folder, ".yaml");
    // Without this a renamed or empty folder would pass with nothing checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
      const std::string file = Content::ReadText(path).value();
      for (std::string_view rest = file; !rest.empty();) {
        // Takes the character off the front of the rest, which is what brings the loop to its end.
        const char32_t code = TakeCharacter(rest);
        if (code < 0x80) continue;
        for (const char* name : {"fonts/normal", "fonts/bold", "fonts/robot"}) {
          EXPECT_TRUE(LoadAsset<Font>(name)->For(code).Has(code))
              << fmt::format("{}: {} lacks U+{:04X}", path, name, static_cast<uint32_t>(code));
        }
      }
    }
  }
}

TEST(TextTest, FontsAreFoundByFamilyAndStyleWhereverTheSystemKeepsThem) {
  TestWorld world({.files = {{"data/test_fonts.yaml", "type: Font\nassets:\n  gone: {family: No Such Family}\n"}}});
  Font& normal = *LoadAsset<Font>("fonts/normal");
  Font& bold = *LoadAsset<Font>("fonts/bold");
  ASSERT_TRUE(normal.Has(U'腿') && bold.Has(U'腿') && LoadAsset<Font>("fonts/robot")->Has(U'腿'));
  // Different glyph sizes show that the bold asset didn't end up with the normal face.
  EXPECT_NE(normal.GlyphAt(U'腿', 64).area.size(), bold.GlyphAt(U'腿', 64).area.size());  // Bold is broader.

  // The system always offers its nearest font, which may be of another family altogether.
  EXPECT_FALSE(LoadAsset<Font>("test_fonts/gone")->Has(U'a'));
  EXPECT_THAT(world.TakeFaults(), testing::ElementsAre(testing::HasSubstr("'No Such Family'")));
}

TEST(TextTest, TagsStyleAndEverythingElseIsText) {
  TestWorld world;
  const std::vector<StyledCharacter> styled =
      ParseRichText("<color=#f00><b>a</b><size=50%>b</size></color><sprite=\"input/sheets/keys\" index=1>");
  // The sprite tag counts as one character. It follows the closing tags, so it has neither the
  // colour nor the half size of the letter before it.
  ASSERT_EQ(styled.size(), 3u);
  EXPECT_TRUE(styled[0].bold && styled[0].color == Color::red);
  EXPECT_TRUE(!styled[1].bold && styled[1].scale == 0.5f);
  EXPECT_TRUE(styled[2].sprite && !styled[2].color && styled[2].scale == 1);

  // Unknown, unfinished or malformed tags stay as text, and a broken UTF-8 byte becomes one
  // character, so the count equals the number of bytes.
  for (const std::string_view plain :
       {"1 < 2 > 0", "<color=none>", "<b", "<sprite=\"", "<size=%>", "\xe4", "\x80\xff"}) {
    EXPECT_EQ(ParseRichText(plain).size(), plain.size()) << plain;
  }
}

}  // namespace
