/*
 * Turns a saved value into CBOR bytes followed by a four-byte checksum, and back. Both ways go
 * through a JSON tree, which one recursive function builds from the value and another takes apart.
 * The shape check runs on both sides: on the encoder's own output, so that nothing leaves here
 * that the decoder would refuse as too large or too deep, and on incoming bytes before the parser
 * sees them.
 */
#include "engine/base/ValueEncoding.h"

#include <nlohmann/json.hpp>

#include "engine/base/Hash.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr size_t maxSize = 16 << 20;
constexpr int maxDepth = 32;
constexpr size_t checksumSize = 4;

/// Walks over CBOR without building anything. The parser recurses without limit, so it only gets what passes here:
/// items of definite length, without tags, nested no deeper than `maxDepth`.
class ShapeCheck {
 public:
  explicit ShapeCheck(std::span<const uint8_t> bytes) : rest_(bytes) {}

  // Exactly one item must use up all the bytes; anything left behind it fails.
  bool Passes() { return rest_.size() <= maxSize && SkipItem(0) && rest_.empty(); }

 private:
  enum class Major { Unsigned, Negative, Binary, Text, List, Map, Tag, Simple };

  bool SkipItem(int depth) {
    if (rest_.empty() || depth > maxDepth) return false;
    const auto major = static_cast<Major>(rest_.front() >> 5);
    const std::optional<uint64_t> count = ReadArgument();
    if (!count || major == Major::Tag || major == Major::Binary) return false;
    if (major == Major::Text) return Skip(*count);
    // Numbers and simple values are finished here, as their whole content was in the argument.
    if (major != Major::List && major != Major::Map) return true;
    // A false, huge count can't keep this loop busy: an item takes at least one byte, so it fails
    // once the bytes run out.
    for (uint64_t i = 0; i < *count; ++i) {
      if (!SkipItem(depth + 1) || (major == Major::Map && !SkipItem(depth + 1))) return false;
    }
    return true;
  }

  std::optional<uint64_t> ReadArgument() {
    constexpr int firstWidthCode = 24, lastWidthCode = 27;
    const int code = rest_.front() & 31;
    Skip(1);
    if (code < firstWidthCode) return code;
    // Codes 24 to 27 stand for 1, 2, 4 and 8 bytes, highest byte first. The bytes 0x19 0x01 0x00
    // have code 25, so width 2 and argument 256. Larger codes, among them 31 for indefinite
    // length, are refused.
    const size_t width = size_t{1} << (code - firstWidthCode);
    if (code > lastWidthCode || width > rest_.size()) return std::nullopt;
    uint64_t argument = 0;
    for (const uint8_t byte : rest_.first(width)) argument = argument << 8 | byte;
    Skip(width);
    return argument;
  }

  bool Skip(uint64_t count) {
    if (count > rest_.size()) return false;
    rest_ = rest_.subspan(count);
    return true;
  }

  std::span<const uint8_t> rest_;
};

Json ToJson(const Value& value) {
  if (const Value::List* list = value.If<Value::List>()) {
    // Made an array explicitly, since an empty list would otherwise stay null and come back as
    // nothing.
    Json items = Json::array();
    for (const Value& item : *list) items.push_back(ToJson(item));
    return items;
  }
  if (const Value::Map* map = value.If<Value::Map>()) {
    Json items = Json::object();
    for (const auto& [key, item] : *map) items[key] = ToJson(item);
    return items;
  }
  if (const bool* flag = value.If<bool>()) return *flag;
  if (const int64_t* integer = value.If<int64_t>()) return *integer;
  if (const float* number = value.If<float>()) return *number;
  if (const std::string* text = value.If<std::string>()) return *text;
  return nullptr;
}

Value FromJson(const Json& json) {
  if (json.is_array()) {
    Value::List items;
    for (const Json& item : json) items.push_back(FromJson(item));
    return {std::move(items)};
  }
  if (json.is_object()) {
    Value::Map items;
    for (const auto& [key, item] : json.items()) items[key] = FromJson(item);
    return {std::move(items)};
  }
  if (json.is_boolean()) return {json.get<bool>()};
  if (json.is_number_integer()) return {json.get<int64_t>()};
  if (json.is_number_float()) return {json.get<float>()};
  if (json.is_string()) return {json.get<std::string>()};
  return {};
}

std::array<uint8_t, checksumSize> ChecksumOf(std::span<const uint8_t> bytes) {
  const uint32_t hash = StableHash({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  return {uint8_t(hash >> 24), uint8_t(hash >> 16), uint8_t(hash >> 8), uint8_t(hash)};
}

}  // namespace

std::optional<Bytes> EncodeValue(const Value& value) {
  Bytes bytes = Json::to_cbor(ToJson(value));
  // Checked before the checksum is added, which would count as trailing bytes.
  if (!ShapeCheck(bytes).Passes()) return std::nullopt;
  const auto checksum = ChecksumOf(bytes);
  bytes.insert(bytes.end(), checksum.begin(), checksum.end());
  return bytes;
}

std::optional<Value> DecodeValue(std::span<const uint8_t> bytes) {
  // Without this the subtraction below would wrap around.
  if (bytes.size() < checksumSize) return std::nullopt;
  const std::span<const uint8_t> body = bytes.first(bytes.size() - checksumSize);
  if (!std::ranges::equal(ChecksumOf(body), bytes.last(checksumSize)) || !ShapeCheck(body).Passes())
    return std::nullopt;
  // With exceptions off, a parse error gives a discarded value, which becomes an empty result.
  const Json json = Json::from_cbor(body.begin(), body.end(), /*strict=*/true, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return FromJson(json);
}

}  // namespace engine
