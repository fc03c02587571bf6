/*
 * Turns text into a list of syllable clips, one for each piece between spaces. `Parse` splits the
 * text with `Words` and passes each piece to `SyllableFromWord`, which trims it, hashes it and
 * takes the hash modulo the syllable count. A word therefore gets the same clip each time, as long
 * as the voice's syllable list is unchanged.
 */
#include "progress/dialogue/SpeechData.h"

#include "engine/content/Type.h"
#include "engine/text/Utf8.h"
#include "services/sound/SFX.h"

using namespace engine;

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(blanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void SpeechData::Describe(Type<SpeechData>& type) {
  type.Field("Exp_NEUTRAL", &SpeechData::Exp_NEUTRAL)
      .Field("Exp_SURPRISED", &SpeechData::Exp_SURPRISED)
      .Field("Exp_HAPPY", &SpeechData::Exp_HAPPY)
      .Field("Exp_SAD", &SpeechData::Exp_SAD)
      .Field("Exp_MAD", &SpeechData::Exp_MAD)
      .Field("Exp_THINKING", &SpeechData::Exp_THINKING)
      .Field("Exp_ANNOYED", &SpeechData::Exp_ANNOYED)
      .Field("Syllables", &SpeechData::Syllables);
}
ENGINE_ASSET(SpeechData);

std::vector<std::string> SpeechData::Words(std::string_view text) {
  // Starting with one empty word means empty text still yields one piece, and two spaces in a row
  // yield an empty one between them.
  std::vector<std::string> words(1);
  for (const char c : text) c == ' ' ? void(words.emplace_back()) : words.back().push_back(c);
  return words;
}

std::vector<SpeechData::Clip> SpeechData::Parse(std::string_view text) const {
  std::vector<Clip> clips;
  for (const std::string& word : Words(text)) {
    Log::Info("'{}'", word);
    clips.push_back(SyllableFromWord(word));
  }
  return clips;
}

SpeechData::Clip SpeechData::SyllableFromWord(std::string_view word) const {
  if (Syllables.empty()) Fail("the voice '{}' has no syllables", assetName());
  // The sum comes back as an int, so the cast keeps a negative one from spoiling the index. With
  // 10 syllables, "Hi" is 72 + 105 = 177 and picks index 7.
  return Syllables[static_cast<uint32_t>(HashFromWord(Trimmed(word))) % Syllables.size()];
}

int SpeechData::HashFromWord(std::string_view word) {
  uint32_t sum = 0;
  while (!word.empty()) {
    const char32_t point = TakeCharacter(word);
    const uint32_t beyond = point - 0x10000;
    // U+1F600 counts as its two surrogates, 0xd83d + 0xde00.
    sum += point < 0x10000 ? point : 0xd800 + (beyond >> 10) + 0xdc00 + (beyond & 0x3ff);
  }
  return static_cast<int>(sum);
}
