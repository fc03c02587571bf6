#pragma once

#include <string_view>

namespace engine {

/// Takes the first character off a text that isn't empty. Malformed bytes give the replacement character.
char32_t TakeCharacter(std::string_view& text);

}  // namespace engine
