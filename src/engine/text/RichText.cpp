/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their full style, so that
 * later code needs no knowledge of tags. The parser walks the text once: at a '<' with a later '>'
 * it tries the tag, and whatever it refuses is taken as text, one character at a time. Colours and
 * sizes nest through stacks, while bold and italic are plain switches.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/content/Content.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Lines break around an inline sprite as they do around this.
constexpr char32_t objectCharacter = 0xfffc;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Without a number at the front nothing is taken. One too large for an int is taken but yields
// nothing.
std::optional<int> TakeNumber(std::string_view& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(end - text.data());
  return error == std::errc{} ? std::optional(number) : std::nullopt;
}

class Parser {
 public:
  std::vector<StyledCharacter> Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
      // A refused tag gives up only its '<' as text and the rest is read again, so "<<b>" shows
      // one '<' and then turns bold on.
      if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        Add(TakeCharacter(text), nullptr);
      }
    }
    return std::move(characters_);
  }

 private:
  void Add(char32_t code, AssetPtr<Sprite> sprite) {
    characters_.push_back({code, std::move(sprite), colors_.back(), scales_.back(), bold_, italic_});
  }

  bool ApplyTag(std::string_view tag) {
    if (TakePrefix(tag, "sprite=\"")) return AddSprite(tag);
    if (TakePrefix(tag, "color=")) {
      const std::optional<Color> color = Content::ParseColor(tag);
      if (color) colors_.push_back(color);
      return color.has_value();
    }
    if (TakePrefix(tag, "size=")) {
      const std::optional<int> percent = TakeNumber(tag);
      if (!percent || *percent <= 0 || tag != "%") return false;
      // The innermost size replaces the outer one rather than multiplying it: 50% inside 150%
      // gives 0.5.
      scales_.push_back(static_cast<float>(*percent) / 100);
      return true;
    }
    const bool closes = TakePrefix(tag, "/");
    if (tag == "b") bold_ = !closes;
    if (tag == "i") italic_ = !closes;
    // The bottom entry is the default and must stay, because `Add` reads the back of both stacks.
    // A stray closing tag is still swallowed.
    if (closes && tag == "color" && colors_.size() > 1) colors_.pop_back();
    if (closes && tag == "size" && scales_.size() > 1) scales_.pop_back();
    return tag == "b" || tag == "i" || (closes && (tag == "color" || tag == "size"));
  }

  bool AddSprite(std::string_view rest) {
    const std::string_view sheet = rest.substr(0, rest.find('"'));
    rest.remove_prefix(sheet.size());
    const std::optional<int> index = TakePrefix(rest, "\" index=") ? TakeNumber(rest) : std::nullopt;
    AssetPtr<Sprite> sprite = index && rest.empty() ? LoadAsset<SpriteSheet>(sheet)->At(*index) : nullptr;
    if (!sprite) return false;
    Add(objectCharacter, std::move(sprite));
    return true;
  }

  std::vector<StyledCharacter> characters_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<float> scales_{1};
  bool bold_ = false;
  bool italic_ = false;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) { return Parser().Parse(text); }

}  // namespace engine
