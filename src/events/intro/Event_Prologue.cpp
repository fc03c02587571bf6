/*
 * Types out the prologue's dialogue over its animated sequences, and starts or stops music and
 * sounds on request. The sequences set the pace: when a part is asked for, the given animator is
 * halted, the part's rows are typed line by line, and then the animator runs on. The text and the
 * prompt are shared by all parts, so only one part can be read at a time.
 */
#include "events/intro/Event_Prologue.h"

#include "characters/face/NewFace.h"
#include "characters/face/NewMouth.h"
#include "core/GameManager.h"
#include "core/SceneSO.h"
#include "core/Tiers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/Typewriter.h"
#include "progress/dialogue/dialogueSO.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "ui/text/FontSettingsSO.h"

using namespace engine;

namespace {

constexpr float secondsPerLetter = 0.015f;
constexpr float musicFadeOut = 5;

}  // namespace

void Event_Prologue::DialoguePart::Describe(Type<DialoguePart>& type) {
  type.Required("TextID", &DialoguePart::TextID).Field("talkingFace", &DialoguePart::talkingFace).Shorthand("TextID");
}

void Event_Prologue::Describe(Type<Event_Prologue>& type) {
  type.Order(Tier::Story)
      .Required("textContainer", &Event_Prologue::textContainer)
      .Field("SFX_LetterTick", &Event_Prologue::SFX_LetterTick)
      .Required("InputText", &Event_Prologue::InputText)
      .Required("FirstScene", &Event_Prologue::FirstScene)
      .Required("fontSettings", &Event_Prologue::fontSettings)
      .Required("Sequences", &Event_Prologue::Sequences)
      .Required("dialogueSheet", &Event_Prologue::dialogueSheet)
      .Field("dialogueParts", &Event_Prologue::dialogueParts)
      .Field("musicSource", &Event_Prologue::musicSource)
      .Field("audio_Explosion", &Event_Prologue::audio_Explosion)
      .Field("audio_Airhorn", &Event_Prologue::audio_Airhorn)
      .Field("audio_Jingle", &Event_Prologue::audio_Jingle);
}
ENGINE_COMPONENT(Event_Prologue);

void Event_Prologue::Validate(Problems& problems) const {
  for (const DialoguePart& part : dialogueParts) {
    if (dialogueSheet && !dialogueSheet->list.contains(part.TextID)) problems.Add("no dialogue '{}'", part.TextID);
  }
}

void Event_Prologue::OnStart() {
  GameManager::SoundSystem->SetMainVolume(1, 0);
  InputText->object().SetActive(false);
  SwitchLanguage(GameManager::CurrentLanguage());
  PlayAnotherSequence(0);
}

bool Event_Prologue::IsAnyTouchDown() { return std::ranges::any_of(Input::touches(), &Touch::began); }

void Event_Prologue::SwitchLanguage(languageEnum newLang) { textContainer->font = fontSettings->GetFont(newLang); }

void Event_Prologue::PlayAnotherSequence(int index) { Sequences.at(index)->Play(MainSequenceString); }

// Returns at once. The reading goes on in a sequence of its own, and the animator's speed of 0 is
// what holds the picture meanwhile.
void Event_Prologue::WaitForDialogue(int index, Ref<Animator> animator) {
  StartSequence(_PlayDialogue(index, animator));
}

Sequence Event_Prologue::_PlayDialogue(int index, Ref<Animator> animator) {
  const DialoguePart part = dialogueParts.at(index);
  animator->speed = 0;
  // Follows a chain of rows: if A has a TO callback naming B and B has none, A and B are played
  // and the null after B ends the loop. A chain that led back to itself would never end.
  for (const DialRow* row = dialogueSheet->GetRow(part.TextID); row; row = RowAfter(*row)) {
    for (const DialLine& line : row->GetLocalDial(GameManager::CurrentLanguage()).LINES) {
      // A row marked ShouldCut can't be skipped and does not wait for the player: what follows
      // begins as soon as the typing is done.
      co_await _TypeLine(line.cleanLine, part.talkingFace, !row->ShouldCut);
      if (!row->ShouldCut) co_await _WaitForPlayer();
    }
  }
  textContainer->visibleCharacters = 0;
  // Set to 1 rather than to the former speed, so a sequence is expected to run at 1.
  animator->speed = 1;
}

// The first TO callback decides; further ones on the same row are ignored.
const DialRow* Event_Prologue::RowAfter(const DialRow& row) const {
  const auto jump = std::ranges::find(row.CALLBACKS, DialCallbackEnum::TO, &DialCallback::callbackType);
  return jump == row.CALLBACKS.end() ? nullptr : dialogueSheet->GetRow(jump->stringParam);
}

Sequence Event_Prologue::_TypeLine(std::string line, Ref<NewFace> face, bool skippable) {
  // Hidden before the text changes, so that the new line does not flash up whole in the frame that
  // passes before typing.
  textContainer->visibleCharacters = 0;
  textContainer->text = std::move(line);
  co_await NextFrame;

  if (face) face->mouth->Babble();
  co_await TypeOut(
      {.text = textContainer, .secondsPerLetter = secondsPerLetter, .tick = SFX_LetterTick, .skippable = skippable});
  if (face) face->mouth->ToPassive();
}

Sequence Event_Prologue::_WaitForPlayer() {
  InputText->object().SetActive(true);
  // A talk button still held from hurrying the typing has to be let go first, so that one press
  // can't both finish a line and dismiss it.
  co_await WaitWhile(&DialogueManager::TalkHeld);
  co_await WaitUntil([] { return DialogueManager::TalkPressed() || IsAnyTouchDown(); });
  InputText->object().SetActive(false);
}

void Event_Prologue::EndIt() {
  Log::Info("Ending prologue");
  Scenes::Load(FirstScene->SceneName);
}

void Event_Prologue::LaunchMusic() { musicSource->Play(0); }
void Event_Prologue::StopMusic() { musicSource->Stop(musicFadeOut); }
void Event_Prologue::Audio_LaunchExplosion() { audio_Explosion->Play(); }
void Event_Prologue::Audio_LaunchAirhorn() { audio_Airhorn->Play(); }
void Event_Prologue::Audio_LaunchJingle() { audio_Jingle->Play(); }
void Event_Prologue::Audio_StopJingle() { audio_Jingle->Stop(); }
