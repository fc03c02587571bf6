#pragma once

#include <optional>
#include <span>

#include "engine/base/Base64.h"
#include "engine/base/Value.h"

namespace engine {

/// CBOR with a checksum. Nothing for a value that is too large or nests too deep to be decoded again.
std::optional<Bytes> EncodeValue(const Value& value);
/// Nothing for damaged bytes. Whatever they hold, it takes bounded time, memory and stack.
std::optional<Value> DecodeValue(std::span<const uint8_t> bytes);

}  // namespace engine
