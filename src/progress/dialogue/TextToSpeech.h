#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "progress/dialogue/SpeechData.h"

namespace engine {
class AudioSource;
}

class NPC;

namespace Bobolulu::TextToSpeech {

/// Speaks a line as gibberish in a character's voice.
class SpeechSystem : public engine::Component {
 public:
  static void Describe(engine::Type<SpeechSystem>& type);

  engine::RunningSequence StartSpeaking(const NPC& npc, std::string line);

  engine::Ref<engine::AudioSource> AS;
};

/// Speaks texts as gibberish in a voice of its own.
class TextToSpeech : public engine::Component {
 public:
  static void Describe(engine::Type<TextToSpeech>& type);

  engine::RunningSequence Talk(std::string text);
  engine::RunningSequence DoTalk() { return Talk(String); }

  engine::Ref<engine::AudioSource> audioSource;
  engine::AssetPtr<::SpeechData> SpeechData;
  std::string String;
};

}  // namespace Bobolulu::TextToSpeech
