#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

std::string ToBase64(std::span<const uint8_t> bytes);
/// Nothing unless the text is whole, padded Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace engine
