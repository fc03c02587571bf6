/*
 * Connects a dialogue module's signals to the slime's face and wiggle, and passes requests to talk
 * on to that module or to the DialogueManager. The module is optional, and the methods differ in
 * how they take its absence: some skip quietly, some log, and starting a dialogue fails.
 */
#include "areas/mountain/MountainVillage_Slime.h"

#include "characters/face/NewFace.h"
#include "characters/face/NewMouth.h"
#include "engine/content/Type.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/util/AutoJuicer.h"

using Self = MountainVillage_Slime;

void Self::Describe(engine::Type<Self>& type) {
  type.Required("autoJuicer", &Self::autoJuicer).Required("newFace", &Self::newFace).Field("dm", &Self::dm);
}
ENGINE_COMPONENT(MountainVillage_Slime);

void Self::OnStart() {
  // Without a module there are no signals to hear, but Act still works when called directly.
  if (!dm) return;
  dm->Event_SpeechStart.Add(this, &Self::OnDialogueStart);
  dm->Event_SpeechEnd.Add(this, &Self::OnDialogueEnd);
  dm->Event_Act.Add(this, &Self::Act);
}

void Self::Act(expressionEnum expression) {
  Wiggle();
  newFace->Act(expression);
}

void Self::OnDialogueStart() {
  Wiggle();
  newFace->mouth->Babble();
}

void Self::OnDialogueEnd() { newFace->mouth->Close(); }

void Self::Wiggle() { autoJuicer->Launch_Wiggle(0.1f, 0.1f, 1, 0.5f, AutoJuicer::EasingTypes::LINEAR); }

void Self::SetDialogues(const std::vector<dialogueSegment>& lines) {
  if (dm) dm->SetDialogues(lines);
}

// Without a module the answer is false, after a log entry.
bool Self::canTalk() const {
  if (!dm) engine::Log::Info("Can't retrieve canTalk for {} because there is no Dialogue Module!", object().name());
  return dm && dm->isEnabled;
}

void Self::SetCanTalk(bool can) {
  if (!dm) return engine::Log::Info("Can't set dialogues for {} because there is no Dialogue Module!", object().name());
  dm->isEnabled = can;
}

void Self::StartDialogue(const dialogueSegment& segment, NPC* listener, DialMove move) {
  // An error rather than a log entry, because the launch below needs the module.
  if (!dm) engine::Fail("{} has no dialogueModule!", object().name());
  DialogueManager::S->LaunchDialogue(segment, dm.get(), listener, move);
}

// The segment is taken by value so that the sequence owns it while suspended. The wait watches the
// manager as a whole, so it lasts as long as any dialogue is playing.
engine::Sequence Self::_WaitForDialogue(dialogueSegment segment, NPC* listener, DialMove move) {
  StartDialogue(segment, listener, move);
  co_await engine::WaitWhile([] { return DialogueManager::S->isPlaying(); });
}

engine::Sequence Self::_WaitForDialogue(std::string segment, dialogueType dialType, NPC* listener, DialMove move) {
  // Not a coroutine itself: it builds the segment and hands back the other overload's sequence.
  return _WaitForDialogue({std::move(segment), dialType}, listener, move);
}
