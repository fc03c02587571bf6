#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

inline constexpr int firstEnumValue = -2;
inline constexpr int enumValueCount = 66;

/// The compiler spells a template argument out as "... = Side::left]", or as "... = (Side)7]" if it has no name.
template <auto value>
constexpr std::string_view SpelledName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(" :)") + 1);
  return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view{} : text;
}

template <class Enum, int... offsets>
constexpr auto SpelledNames(std::integer_sequence<int, offsets...>) {
  return std::array{SpelledName<static_cast<Enum>(offsets + firstEnumValue)>()...};
}

template <class Enum>
inline constexpr auto enumNames = SpelledNames<Enum>(std::make_integer_sequence<int, enumValueCount>{});

}  // namespace detail

/// The name of an `enum class` value from -2 to 63, as content writes it; empty for any other.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const int index = static_cast<int>(value) - detail::firstEnumValue;
  return index >= 0 && index < detail::enumValueCount ? detail::enumNames<Enum>[index] : std::string_view{};
}

}  // namespace engine
