/*
 * Decodes UTF-8 from the front of a view, taking at least one byte per call so that loops over it
 * end.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t replacementCharacter = 0xfffd;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones count the bytes: 0xe4 is 11100100, so three.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacementCharacter;
  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return replacementCharacter;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

}  // namespace engine
