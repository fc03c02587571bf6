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

std::string Indent(int level);
std::string Prettify(std::string_view text);

}  // namespace StringFormatter
