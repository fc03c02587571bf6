/*
 * Plays the clips that a voice makes of a text, one after another on one audio source. Both
 * components parse the text up front and hand the clips to the same coroutine; one takes the voice
 * from the NPC, the other from its own field.
 */
#include "progress/dialogue/TextToSpeech.h"

#include "characters/NPC.h"
#include "engine/content/Type.h"
#include "services/sound/AudioSourceExtension.h"

using namespace engine;

namespace Bobolulu::TextToSpeech {
namespace {

// The clips come by value, so the coroutine's frame owns them while it is suspended between clips.
Sequence _Speak(Ref<AudioSource> source, std::vector<SpeechData::Clip> clips) {
  for (const SpeechData::Clip& clip : clips) co_await AudioSourceExtension::WaitForClipPlayed(source, clip);
}

}  // namespace

void SpeechSystem::Describe(Type<SpeechSystem>& type) { type.Required("AS", &SpeechSystem::AS); }
ENGINE_COMPONENT(SpeechSystem);

RunningSequence SpeechSystem::StartSpeaking(const NPC& npc, std::string line) {
  if (!npc.SpeechData) Fail("{} has no voice", npc.object().name());
  return StartSequence(_Speak(AS, npc.SpeechData->Parse(line)));
}

void TextToSpeech::Describe(Type<TextToSpeech>& type) {
  type.Required("audioSource", &TextToSpeech::audioSource)
      .Required("SpeechData", &TextToSpeech::SpeechData)
      .Field("String", &TextToSpeech::String)
      .Action("Talk", &TextToSpeech::Talk)
      .Action("DoTalk", &TextToSpeech::DoTalk);
}
ENGINE_COMPONENT(TextToSpeech);

RunningSequence TextToSpeech::Talk(std::string text) {
  std::vector<::SpeechData::Clip> clips = SpeechData->Parse(text);
  // A syllable slot left unset gives a null clip, which is dropped here before the coroutine waits
  // on it.
  std::erase(clips, nullptr);
  return StartSequence(_Speak(audioSource, std::move(clips)));
}

}  // namespace Bobolulu::TextToSpeech
