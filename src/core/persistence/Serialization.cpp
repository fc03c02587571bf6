/*
 * Turns a value into Base64 text by way of bytes and back again, with a failure at either step
 * coming out as an empty optional. Separate helpers lay out debug text, where braces set the
 * depth.
 */
#include "core/persistence/Serialization.h"

#include "engine/base/ValueEncoding.h"

using namespace engine;

std::optional<std::string> Serialization::Serialize(const Value& value) {
  const std::optional<Bytes> bytes = EncodeValue(value);
  return bytes ? std::optional(ToBase64(*bytes)) : std::nullopt;
}

std::optional<Value> Serialization::Deserialize(std::string_view text) {
  const std::optional<Bytes> bytes = FromBase64(text);
  return bytes ? DecodeValue(*bytes) : std::nullopt;
}

// The limit of 100 doesn't depend on `kept`: with `kept` at 20, a text of 100 characters stays
// whole and one of 101 shrinks to 20 plus the marker.
std::string StringFormatter::Cut(std::string text, size_t kept) {
  return text.size() > 100 ? text.substr(0, kept) + "... [cut]" : text;
}

std::string StringFormatter::Indent(int level) {
  std::string indent;
  for (int i = 0; i < level; ++i) indent += "|   ";
  return indent;
}

// "{a|b}" becomes an opening brace, "a," and "b" on lines indented by one level, and a closing
// brace back at level 0.
std::string StringFormatter::Prettify(std::string_view text) {
  std::string pretty;
  int level = 0;
  for (const char character : text) {
    if (character == '{') {
      pretty += "\n" + Indent(level) + "{\n" + Indent(level + 1);
      ++level;
    } else if (character == '|') {
      pretty += ",\n" + Indent(level);
    } else if (character == '}') {
      pretty += "\n" + Indent(--level) + "}";
    } else if (character != '\n' && character != '\r') {
      pretty += character;
    }
  }
  return pretty;
}
