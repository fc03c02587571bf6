/*
 * Converts between bytes and Base64 by shifting through a small bit buffer, whose older bits are
 * left to run off the top.
 */
#include "engine/base/Base64.h"

namespace engine {
namespace {

constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(std::span<const uint8_t> bytes) {
  std::string text;
  uint32_t pending = 0;
  int bits = 0;
  for (const uint8_t byte : bytes) {
    pending = pending << 8 | byte;
    for (bits += 8; bits >= 6; bits -= 6) text += digits[pending >> (bits - 6) & 63];
  }
  // The last bits are filled up with zeros: the single byte 77 gives T, its last 2 bits give Q,
  // and == follows.
  if (bits > 0) text += digits[pending << (6 - bits) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // A third = stays and fails as a digit, so A=== is refused.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
  Bytes bytes;
  uint32_t pending = 0;
  int bits = 0;
  for (const char digit : text) {
    const size_t value = digits.find(digit);
    if (value == digits.npos) return std::nullopt;
    pending = pending << 6 | static_cast<uint32_t>(value);
    for (bits += 6; bits >= 8; bits -= 8) bytes.push_back(static_cast<uint8_t>(pending >> (bits - 8)));
  }
  return bytes;
}

}  // namespace engine
