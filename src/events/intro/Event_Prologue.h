#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
class Text;
}  // namespace engine

class dialogueSO;
class FontSettingsSO;
class NewFace;
class SceneSO;
class SFX_Object;
class WorldMusic_Source;
struct DialRow;
enum class languageEnum;

/// The animated opening's text, music and sounds. The order of things lies in the clips of its sequences.
class Event_Prologue : public engine::Component {
 public:
  struct DialoguePart {
    static void Describe(engine::Type<DialoguePart>& type);

    std::string TextID;
    engine::Ref<NewFace> talkingFace;  ///< Unset for the narrator.
  };

  /// The state that every sequence's animator has.
  static constexpr std::string_view MainSequenceString = "MainSequence";

  static void Describe(engine::Type<Event_Prologue>& type);
  static bool IsAnyTouchDown();

  void SwitchLanguage(languageEnum newLang);
  void PlayAnotherSequence(int index);
  /// Holds the animator until that part has been read.
  void WaitForDialogue(int index, engine::Ref<engine::Animator> animator);
  void EndIt();
  void LaunchMusic();
  void StopMusic();
  void Audio_LaunchExplosion();
  void Audio_LaunchAirhorn();
  void Audio_LaunchJingle();
  void Audio_StopJingle();

  engine::Ref<engine::Text> textContainer;
  engine::AssetPtr<SFX_Object> SFX_LetterTick;
  engine::Ref<engine::Text> InputText;  ///< Its object shows while a line waits for the player.
  engine::AssetPtr<SceneSO> FirstScene;
  engine::AssetPtr<FontSettingsSO> fontSettings;
  std::vector<engine::Ref<engine::Animator>> Sequences;
  engine::AssetPtr<dialogueSO> dialogueSheet;
  std::vector<DialoguePart> dialogueParts;
  engine::Ref<WorldMusic_Source> musicSource;
  engine::Ref<engine::AudioSource> audio_Explosion, audio_Airhorn, audio_Jingle;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;

  engine::Sequence _PlayDialogue(int index, engine::Ref<engine::Animator> animator);
  engine::Sequence _TypeLine(std::string line, engine::Ref<NewFace> face, bool skippable);
  engine::Sequence _WaitForPlayer();
  const DialRow* RowAfter(const DialRow& row) const;
};
