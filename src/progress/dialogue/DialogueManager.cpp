/*
 * Plays dialogues one at a time, from the lookup of a row to the moment the characters are let go.
 * The LaunchDialogue overloads end in one that starts _LaunchDialogue, which waits for its turn,
 * sets up the staging and hands over to _PlayRows. That types the lines, waits for the player,
 * runs the callbacks and follows a jump or an answer to the next row. The forceStop flag cuts this
 * short at many points, but the closing steps still run, because the next dialogue waits for them.
 */
#include "progress/dialogue/DialogueManager.h"

#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "core/TransitionModule.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "progress/dialogue/DialogueKey.h"
#include "progress/dialogue/DialogueStaging.h"
#include "progress/dialogue/SpeechBubble.h"
#include "progress/dialogue/SpeechData.h"
#include "progress/dialogue/Typewriter.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/dialogue/dialogueSO.h"
#include "services/sound/SoundSystem.h"
#include "ui/text/FontSettingsSO.h"
#include "ui/text/InputGlyphs.h"
#include "ui/text/TextFX_Wave.h"

using namespace engine;

namespace {

constexpr float widestLine = 600;
constexpr float choicePadding = 10;
constexpr float choiceAxisThreshold = 0.3f;
// While the direction is held, the answers change at about this pace.
constexpr Wait ChoiceSwitchDuration = WaitSeconds(0.4f);

// The sound is a pointer to a member, so one table serves the speech data of any talker.
struct Mood {
  expressionEnum face;
  AssetPtr<SFX_Object> SpeechData::* sound;
};

// Several expressions share a face or a sound. KEEP_THE_SAME has no entry of its own, so on the
// first row of a dialogue it gives no face and the neutral sound.
Mood MoodOf(DialExpression expression) {
  using enum DialExpression;
  switch (expression) {
    case SURPRISED:
      return {expressionEnum::surprised, &SpeechData::Exp_SURPRISED};
    case HAPPY:
      return {expressionEnum::happy, &SpeechData::Exp_HAPPY};
    case YELLING:
    case MAD:
      return {expressionEnum::mad, &SpeechData::Exp_MAD};
    case SAD:
      return {expressionEnum::sad, &SpeechData::Exp_SAD};
    case CUTE:
      return {expressionEnum::cute, &SpeechData::Exp_HAPPY};
    case THINKING:
      return {expressionEnum::passive, &SpeechData::Exp_THINKING};
    case EXCITED:
      return {expressionEnum::excited, &SpeechData::Exp_HAPPY};
    case PASSIVE:
    case ANNOYED:
      return {expressionEnum::passive, &SpeechData::Exp_ANNOYED};
    default:
      return {expressionEnum::none, &SpeechData::Exp_NEUTRAL};
  }
}

void Voice(const AssetPtr<SpeechData>& voice, DialExpression expression, float pitch) {
  // A talker without speech data stays silent.
  if (voice) GameManager::SoundSystem->PlayDialogue((*voice).*MoodOf(expression).sound, pitch);
}

// Gives -1 for left, 1 for right and 0 for neither. An axis at -0.5 gives -1 and one at 0.2 is
// ignored, though a button press counts whatever the axis says. Left is tested first and wins if
// both apply.
int ChoiceStep() {
  const InputPlayer& player = GameManager::players(0);
  const float axis = player.GetAxis(InputWorld::Horizontal);
  if (axis < -choiceAxisThreshold || player.GetNegativeButtonDown(InputWorld::Horizontal)) return -1;
  return axis > choiceAxisThreshold || player.GetButtonDown(InputWorld::Horizontal) ? 1 : 0;
}

}  // namespace

bool DialogueManager::TalkHeld() { return GameManager::players(0).GetButton(InputWorld::Dialogue); }
bool DialogueManager::TalkPressed() { return GameManager::players(0).GetButtonDown(InputWorld::Dialogue); }

void DialogueManager::Describe(Type<DialogueManager>& type) {
  type.Order(Tier::Managers)
      .Required("speechBubble", &DialogueManager::speechBubble)
      .Required("choiceBubble", &DialogueManager::choiceBubble)
      .Required("dialogueKey", &DialogueManager::dialogueKey)
      .Required("textFX_Wave", &DialogueManager::textFX_Wave)
      .Required("FontSettings", &DialogueManager::FontSettings)
      .Field("SFX_BubbleOpen", &DialogueManager::SFX_BubbleOpen)
      .Field("SFX_LetterTick", &DialogueManager::SFX_LetterTick)
      .Field("dialogueDelay", &DialogueManager::dialogueDelay)
      .Field("debugStatePack", &DialogueManager::debugStatePack);
}
ENGINE_COMPONENT(DialogueManager);

// Both are defined here because destroying the unique_ptr in staging_ needs the complete
// DialogueStaging type, which this file includes.
DialogueManager::DialogueManager() = default;
DialogueManager::~DialogueManager() = default;

void DialogueManager::OnStart() {
  // The sizes must be noted before the first font setup, so that each change of language starts
  // from them and not from what the last one left.
  bubbleDefaultSize = speechBubble->text->fontSize;
  choiceDefaultSize = choiceBubble->text->fontSize;
  OnLanguageChanged(GameManager::CurrentLanguage());
  GameManager::OnLanguageChanged.Add(this, &DialogueManager::OnLanguageChanged);
}

// The flag belongs to GameManager and outlives this object, so it would stay raised if the manager
// went away in the middle of a dialogue.
void DialogueManager::OnDestroy() { GameManager::dialogueIsPlaying = false; }

void DialogueManager::OnLanguageChanged(languageEnum language) {
  FontSettings->SetupTextComponent(*speechBubble->text, bubbleDefaultSize, language);
  FontSettings->SetupTextComponent(*choiceBubble->text, choiceDefaultSize, language);
}

void DialogueManager::LaunchDialogue(const dialogueSegment& segment, dialogueModule* talker, NPC* listener,
                                     DialMove whoShouldMove) {
  // The row is looked up at the call, not when the turn comes. An unknown segment therefore fails
  // before it takes a turn, and conditions that change during the wait have no effect on the
  // choice.
  const DialRow* row = segment.GetSegment(*LevelSpecific::S);
  if (!row) Fail("No segments has been found for {}", segment.ID);
  StartSequence(_LaunchDialogue({row, segment.dialType, talker, listener, whoShouldMove}));
}

void DialogueManager::LaunchDialogue(const dialogueSegment& segment, NPC* talker, NPC* listener,
                                     DialMove whoShouldMove) {
  const NPC& character = *Ref(talker);
  if (!character.dialogueModule) Fail("{} doesn't have a DialogueModule!", character.object().name());
  LaunchDialogue(segment, character.dialogueModule.get(), listener, whoShouldMove);
}

void DialogueManager::LaunchDialogue(std::string segmentID, dialogueType type, dialogueModule* talker, NPC* listener,
                                     DialMove whoShouldMove) {
  LaunchDialogue({std::move(segmentID), type}, talker, listener, whoShouldMove);
}

void DialogueManager::LaunchDialogue(std::string segmentID, dialogueType type, NPC* talker, NPC* listener,
                                     DialMove whoShouldMove) {
  LaunchDialogue({std::move(segmentID), type}, talker, listener, whoShouldMove);
}

bool DialogueManager::IsInDialogue(const NPC* npc) const {
  // The null check matters: a dialogue may have no current listener, and null would then match it.
  return isPlaying() && npc && (npc == currentTalker.get() || npc == currentListener.get());
}

// False as well once _LaunchDialogue has taken the staging out to end it.
bool DialogueManager::HandBackAtTheEnd(NPC& body) { return staging_ && staging_->HandBackAtTheEnd(body); }

void DialogueManager::StartingLine(dialogueModule& talker, DialExpression expression) {
  talker.Act(MoodOf(expression).face);
  Voice(talker.GetSpeechData(), expression, talker.GetVoicePitch());
}

void DialogueManager::StartingLine(NPC& talker, DialExpression expression) {
  talker.Act(MoodOf(expression).face, 0, false);
  Voice(talker.SpeechData, expression, talker.VoicePitch);
}

// Only the voice is played here. The face is left as it is.
void DialogueManager::StartingLineForColliders(const dialogueModule& talker, DialExpression expression) {
  Voice(talker.speechData, expression, talker.VoicePitch);
}

Vec2 DialogueManager::GetPreferredSize(const Text& text, float maxWidth) {
  const Vec2 size = text.PreferredSize(maxWidth);
  // A line that wraps takes the narrowest paper on which it needs no more rows, so that its rows come out about
  // equally long and no word is left alone on the last one.
  constexpr float precision = 2;
  float tooNarrow = 0, wideEnough = std::min(size.x, maxWidth);
  // Halves the gap each time. At wideEnough the text needs no more rows than at the full width, at
  // tooNarrow it needs more. If two rows need 340 of 600, then 300 is too narrow, 450 and 375 will
  // do, and the search stops near 341 after nine steps.
  while (wideEnough - tooNarrow > precision) {
    const float width = (tooNarrow + wideEnough) / 2;
    (text.PreferredSize(width).y > size.y ? tooNarrow : wideEnough) = width;
  }
  // Measured once more, because the rows may come out a little narrower than the width that was
  // allowed.
  return {std::min(text.PreferredSize(wideEnough).x, maxWidth), size.y};
}

Sequence DialogueManager::_LaunchDialogue(Request request) {
  // Each launch draws a number and waits until ended_ reaches it. With both counters at 3, two
  // launches get 3 and 4, and the second begins when the first raises ended_ to 4. Every dialogue
  // must therefore get as far as that increment, or all later ones wait for good.
  const int turn = launched_++;
  co_await WaitUntil([&] { return turn == ended_ && !(TransitionModule::S && TransitionModule::S->isPlaying); });

  // The parts in the middle are guarded on their own, so that a fault there still gives the player control back.
  GameManager::dialogueIsPlaying = true;
  // Cleared first, so that a fault before the new staging is made leaves none behind, which the
  // check below relies on.
  staging_.reset();
  Guarded(entityId(), [&] {
    CurrentDialogueTarget = request.talker->actionModule;
    staging_ = std::make_unique<DialogueStaging>(request.talker, request.listener, request.move);
    currentTalker = staging_->talker();
    currentListener = staging_->listener();
    staging_->Begin();
  });
  // Without staging no row is played, and the closing steps follow at once. If only Begin failed,
  // the staging exists and the rows still play.
  if (staging_) co_await StartSequence(_PlayRows(request));

  speechBubble->Close();
  if (request.talker) request.talker->alreadyTalkedOnce = true;
  // The bubble disables itself when it has finished closing, and the characters are held until
  // then.
  co_await WaitWhile([this] { return speechBubble->enabled(); });

  // Let go of the staging before giving back what it noted, so that a hand-back among those takes effect.
  const std::unique_ptr<DialogueStaging> staging = std::exchange(staging_, nullptr);
  if (staging) Guarded(entityId(), [&] { staging->ReleaseTalker(debugStatePack); });
  currentTalker = currentListener = nullptr;
  CurrentDialogueTarget = nullptr;
  // Rows count as played only now, including those of a dialogue that was stopped. The exchange
  // empties the list for the next one.
  for (const std::string& key : std::exchange(playedKeys_, {})) LevelSpecific::S->AddDialOccurrence(key);
  // Nothing suspends between the exchange of staging_ and the end, so the next dialogue in line
  // can't begin on half-cleared state.
  ++ended_;
  GameManager::dialogueIsPlaying = false;
  // Cleared at the end, so that a stop ends this dialogue and not the one after it.
  forceStop = false;
  // Comes last, when the turn is passed on and the flags are down, so that whatever it sets off
  // finds the manager free.
  if (staging) staging->ReleaseListeners(debugStatePack);
}

// Goes from row to row until none follows or forceStop is set. A jump from the callbacks comes
// before the choices: the player is asked only if no jump was found.
Sequence DialogueManager::_PlayRows(Request request) {
  speechBubble->Launch(request.talker);
  bool opensBubble = true;
  for (const DialRow* row = request.row; row && !forceStop;) {
    // Noted before the row plays, so a row that is cut off counts too.
    playedKeys_.push_back(row->NAME);
    speechBubble->addChoice = false;
    // The first row sets the face and voice even when it says to keep them, as there is nothing
    // yet to keep.
    if (opensBubble || row->expression != DialExpression::KEEP_THE_SAME) StartingLine(*request.talker, row->expression);
    ApplyTextEffects(*row);
    for (const DialLine& line : row->GetLocalDial(GameManager::CurrentLanguage()).LINES) {
      if (forceStop) break;
      request.talker->OnBubbleStart();
      // The exchange makes this true for the first line typed in the dialogue and false for all
      // later ones, across rows.
      co_await _TypeLine(row, &line, std::exchange(opensBubble, false));
      request.talker->OnBubbleEnd();
      co_await _WaitAfterLine(row);
    }

    // Runs after a forced stop as well, so that the functions of the row that was cut off still
    // take effect.
    const DialRow* next = RunCallbacks(*row, request.sheet);
    if (!next && !forceStop && row->hasChoices()) {
      co_await _Choose(row);
      next = RowAfterChoice(*row, request.sheet);
    }
    row = next;
  }
}

void DialogueManager::ApplyTextEffects(const DialRow& row) {
  // The wave is set anew for each row and so ends with it, while the shake is only ever set off.
  textFX_Wave->SetEnabled(std::ranges::count(row.TEXTFX, DialTextFX::WAVE) > 0);
  if (std::ranges::count(row.TEXTFX, DialTextFX::SHAKE) > 0) speechBubble->ShakeIt();
}

Sequence DialogueManager::_TypeLine(const DialRow* row, const DialLine* line, bool opensBubble) {
  Text& text = *speechBubble->text;
  // Hidden before the text changes, so that the new line doesn't flash up whole.
  text.visibleCharacters = 0;
  text.text = line->hasSprite ? WithGlyphs(line->cleanLine, line->spriteID, 0) : line->cleanLine;
  co_await NextFrame;

  // Measured after the hidden text has had a frame. The box gets the size rounded up, 341.02 to
  // 342, since a box even slightly too small could wrap the text again.
  const Vec2 size = GetPreferredSize(text, widestLine);
  // The text keeps its final shape while the paper eases around it, so that it never re-wraps.
  text.box().SetSize(glm::ceil(size));
  if (opensBubble) {
    speechBubble->SetInstantSize(size);
    GameManager::SoundSystem->PlayUI_SFX(SFX_BubbleOpen, 1);
  } else {
    speechBubble->SetDesiredSize(size);
  }
  // A skip shows the whole line at once, so the paper jumps to its final size instead of easing
  // on. Rows that cut themselves off can't be skipped.
  co_await TypeOut({.text = speechBubble->text,
                    .secondsPerLetter = dialogueDelay,
                    .tick = SFX_LetterTick,
                    .skippable = !row->ShouldCut,
                    .onSkip = [this, size] { speechBubble->SetInstantSize(size); },
                    .stop = [this] { return forceStop; }});
}

Sequence DialogueManager::_WaitAfterLine(const DialRow* row) {
  if (forceStop) co_return;
  // Such a row reads on by itself after its CutDuration, without the key prompt. The end is fixed
  // once as a time, and a forced stop doesn't wait for it.
  if (row->ShouldCut) {
    const float end = Time::now() + row->CutDuration;
    co_await WaitUntil([&] { return forceStop || Time::now() >= end; });
    co_return;
  }
  dialogueKey->Launch();
  // The button must be let go first, so that the press that skipped the typing doesn't also read
  // on. After a forced stop both waits pass at once and the key still closes.
  co_await WaitUntil([this] { return forceStop || !TalkHeld(); });
  co_await WaitUntil([this] { return forceStop || TalkPressed(); });
  dialogueKey->Close();
}

// Works through the callbacks in order and returns at the first jump whose row is found, so a
// function listed after that jump isn't run. A jump to an unknown row is passed over. Jumps are
// ignored in the Common sheet and after a forced stop, but functions are not.
const DialRow* DialogueManager::RunCallbacks(const DialRow& row, dialogueType sheet) const {
  for (const DialCallback& callback : row.CALLBACKS) {
    if (callback.callbackType == DialCallbackEnum::FUNCTION) {
      LevelSpecific::S->ExecuteDialogueAction(callback.stringParam);
    } else if (callback.callbackType == DialCallbackEnum::TO && !forceStop && sheet != dialogueType::Common) {
      if (const DialRow* next = dialogueSegment{callback.stringParam, sheet}.GetSegment(*LevelSpecific::S)) return next;
    }
  }
  return nullptr;
}

// Shows one answer at a time beside the line that asks, and leaves the index of the one taken in
// LastChoice for RowAfterChoice. The row must have choices, which _PlayRows checks, because the
// index is taken modulo their count.
Sequence DialogueManager::_Choose(const DialRow* row) {
  const int count = static_cast<int>(row->CHOICES.size());
  int shown = 0;
  const auto show = [&] {
    choiceBubble->text->text = row->CHOICES[shown].GetChoiceLine(GameManager::CurrentLanguage());
  };
  speechBubble->addChoice = true;
  show();
  // The new text gets a frame before its size is read, here and after each switch.
  co_await NextFrame;
  choiceBubble->Launch(currentListener->dialogueModule);
  choiceBubble->SetInstantSize(ChoiceSize());
  dialogueKey->Launch();  // the key that reads on also takes the answer

  for (bool stillDown = true;; co_await NextFrame) {
    // A button still held from reading the line doesn't answer: it has to be up once before a
    // press counts.
    stillDown = stillDown && TalkHeld();
    if (!stillDown && TalkPressed()) break;
    if (const int step = ChoiceStep()) {
      // The count is added because a remainder of a negative number is negative in C++. With three
      // answers, a step left from 0 gives (0 - 1 + 3) % 3 = 2, and a step right from 2 gives 0.
      shown = (shown + step + count) % count;
      show();
      co_await NextFrame;
      choiceBubble->SetDesiredSize(ChoiceSize());
      // Input isn't read during this pause, or a held direction would race through the answers.
      co_await ChoiceSwitchDuration;
    }
  }
  // Lets a frame pass, so that the press that answered is no longer new when the next row begins.
  co_await NextFrame;
  LastChoice = shown;
  dialogueKey->Close();
  choiceBubble->Close();
  speechBubble->addChoice = false;
}

// No width limit is given here, and the padding goes to the width alone: 80 by 20 becomes 90 by
// 20.
Vec2 DialogueManager::ChoiceSize() const { return choiceBubble->text->PreferredSize() + Vec2(choicePadding, 0); }

const DialRow* DialogueManager::RowAfterChoice(const DialRow& row, dialogueType sheet) const {
  const std::string& key = row.CHOICES[LastChoice].resultSegment;
  const DialRow* next = dialogueSegment{key, sheet}.GetSegment(*LevelSpecific::S);
  // An empty key is the ordinary way for an answer to end the dialogue, so it isn't logged. An
  // unknown key ends it too, with a message.
  if (!next && !key.empty()) Log::Info("No segment has been found! (<i>{}</i>", LastChoice);
  return next;
}
