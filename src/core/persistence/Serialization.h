#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

/// Saved values as Base64 text.
namespace Serialization {

/// Nothing for a value too large or too deep to be read back.
std::optional<std::string> Serialize(const engine::Value& value);
/// Nothing for a text that is damaged.
std::optional<engine::Value> Deserialize(std::string_view text);

}  // namespace Serialization

/// Lays out the debug text of a state.
namespace StringFormatter {

/// A text of more than 100 characters is cut to its first `kept`.
std::string Cut(std::string text, size_t kept);
std::string Indent(int level);
std::string Prettify(std::string_view text);

}  // namespace StringFormatter
