#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {
class AudioClip;
}

class SFX_Object;

/// A voice: a sound for each mood, and syllables that turn any text into gibberish.
class SpeechData : public engine::Asset {
 public:
  using Clip = engine::AssetPtr<engine::AudioClip>;

  static void Describe(engine::Type<SpeechData>& type);

  /// The pieces between spaces, empty ones included.
  static std::vector<std::string> Words(std::string_view text);
  /// One clip for each word.
  std::vector<Clip> Parse(std::string_view text) const;
  Clip SyllableFromWord(std::string_view word) const;
  /// The sum of the word's UTF-16 code units.
  static int HashFromWord(std::string_view word);

  engine::AssetPtr<SFX_Object> Exp_NEUTRAL, Exp_SURPRISED, Exp_HAPPY, Exp_SAD, Exp_MAD, Exp_THINKING, Exp_ANNOYED;
  std::vector<Clip> Syllables;
};
