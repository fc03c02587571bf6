/*
 * Sends values through the encoding and back, then feeds the decoder damaged bytes. An encoded
 * value ends in a checksum of four bytes, which gives away accidental damage. WithChecksum puts a
 * matching one on altered or made-up bytes, so that the tests also reach the parsing behind it.
 */
#include "engine/base/ValueEncoding.h"

#include <gtest/gtest.h>

#include "engine/base/Hash.h"
#include "engine/base/Math.h"

using namespace engine;

namespace {

// Holds the edges of several kinds: the smallest and largest integers, an infinite number, text
// outside ASCII and an empty list.
const Value everyKind{Value::Map{
    {"nothing", {}},
    {"flag", {true}},
    {"integers", {Value::List{{int64_t{0}}, {INT64_MIN}, {INT64_MAX}}}},
    {"numbers", {Value::List{{2.f}, {0.1f}, {-infinity}}}},
    {"nested", {Value::Map{{"文字", {std::string("长腿")}}, {"empty", {Value::List{}}}}}},
}};

/// As someone would who edits a save on purpose.
Bytes WithChecksum(Bytes bytes) {
  const uint32_t hash = StableHash(std::string(bytes.begin(), bytes.end()));
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(hash >> shift));
  return bytes;
}

TEST(ValueEncoding, EveryKindOfValueComesBack) { EXPECT_EQ(DecodeValue(*EncodeValue(everyKind)), everyKind); }

TEST(ValueEncoding, RefusesEveryTruncationAndEveryFlippedBit) {
  const Bytes bytes = *EncodeValue(everyKind);
  // Starts at size 0, so an input without bytes has to be refused too.
  for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(DecodeValue(std::span(bytes).first(size)));
  for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
    Bytes flipped = bytes;
    flipped[bit / 8] ^= 1 << bit % 8;
    EXPECT_FALSE(DecodeValue(flipped));
    // With a matching checksum it may be a value again, but must do no harm.
    flipped.resize(flipped.size() - 4);
    DecodeValue(WithChecksum(flipped));
  }
}

TEST(ValueEncoding, RefusesEndlessNestingAndAbsurdLengths) {
  constexpr uint8_t listOfOne = 0x81, openList = 0x9f, openText = 0x7f, tag = 0xc6;
  // A decoder that went one call deeper for each opener would run out of stack on a million of
  // them.
  for (const uint8_t opener : {listOfOne, openList, openText, tag}) {
    EXPECT_FALSE(DecodeValue(WithChecksum(Bytes(1'000'000, opener))));
  }
  EXPECT_FALSE(DecodeValue(WithChecksum({0x9b, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})));

  Value deep;
  // The encoder has a limit as well, and gives no bytes for 100 nested lists.
  for (int i = 0; i < 100; ++i) deep = {Value::List{deep}};
  EXPECT_FALSE(EncodeValue(deep));
}

TEST(Base64, PadsAndRefusesWhatIsNotWhole) {
  for (const auto& [plain, text] :
       {std::pair<std::string, std::string>{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foob", "Zm9vYg=="}}) {
    const Bytes bytes(plain.begin(), plain.end());
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // A length that isn't a multiple of four, too much padding, and a character outside the
  // alphabet.
  for (const char* text : {"Zg=", "Z===", "Zg!="}) EXPECT_FALSE(FromBase64(text));
}

}  // namespace
