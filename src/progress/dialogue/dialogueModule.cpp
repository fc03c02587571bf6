/*
 * Decides whether a character or object can be talked to, picks what it says and tells the bubble
 * where to hang and point. When an action module is set, `OnStart` hooks in twice: `TalkCheck`
 * answers whether it can be targeted, and activation leads through `LaunchAction` to `SayIt`. That
 * runs the custom sequence if there is one, else gives a line to the dialogue manager. The
 * position and voice getters prefer custom settings or the talker's own and fall back to the
 * module's fields.
 */
#include "progress/dialogue/dialogueModule.h"

#include "characters/NPC.h"
#include "characters/face/Expression.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionModule.h"
#include "core/Tiers.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/SpeechData.h"

using namespace engine;

void dialogueModule::Describe(Type<dialogueModule>& type) {
  type.Order(Tier::Modules)
      .Field("actionModule", &dialogueModule::actionModule)
      .Field("isEnabled", &dialogueModule::isEnabled)
      .Field("CustomCollider", &dialogueModule::CustomCollider)
      .Field("talker", &dialogueModule::talker)
      .Field("collido", &dialogueModule::collido)
      .Field("speechData", &dialogueModule::speechData)
      .Field("VoicePitch", &dialogueModule::VoicePitch)
      .Field("CustomOffset", &dialogueModule::CustomOffset)
      .Field("trackPosition", &dialogueModule::trackPosition)
      .Field("UseCustomBubbleOrigin", &dialogueModule::UseCustomBubbleOrigin)
      .Field("CustomBubbleOrigin", &dialogueModule::CustomBubbleOrigin)
      .Field("UseCustomTalkerOrigin", &dialogueModule::UseCustomTalkerOrigin)
      .Field("CustomTalkerOrigin", &dialogueModule::CustomTalkerOrigin)
      .Field("segmentList", &dialogueModule::segmentList)
      .Field("segment_FirstEncounter", &dialogueModule::segment_FirstEncounter)
      .Field("defaultWhoShouldMove", &dialogueModule::defaultWhoShouldMove)
      .Field("Event_SpeechStart", &dialogueModule::Event_SpeechStart)
      .Field("Event_SpeechEnd", &dialogueModule::Event_SpeechEnd)
      .Field("Event_Act", &dialogueModule::Event_Act)
      .Shorthand("segmentList");
}
ENGINE_COMPONENT(dialogueModule);

void dialogueModule::Validate(Problems& problems) const {
  // The first encounter may be left unset: a segment with an empty ID passes its own check.
  segment_FirstEncounter.Validate(object(), problems);
  for (const dialogueSegment& line : segmentList) line.Validate(object(), problems);
}

void dialogueModule::OnStart() {
  if (!actionModule) return;
  actionModule->Event_Activation.Add(this, &dialogueModule::LaunchAction);
  // The lambda holds a `Ref` and tests it before use, so the check answers false once the
  // reference is empty.
  actionModule->CanBeTargetCheck.push_back(
      [self = Ref(this)](NPC* npc, int param) { return self && self->TalkCheck(npc, param); });
}

std::optional<dialogueSegment> dialogueModule::segment() const {
  // The first encounter stays due until `alreadyTalkedOnce` is set from outside; nothing here sets
  // it, not even `SayIt`.
  return firstEncounterIsDue() ? segment_FirstEncounter : GetRandomDialogue();
}

std::optional<dialogueSegment> dialogueModule::GetRandomDialogue() const {
  if (segmentList.empty()) return std::nullopt;
  return segmentList[Random().Range(0, static_cast<int>(segmentList.size()))];
}

void dialogueModule::SayIt(NPC* npc) {
  // A custom collider alone isn't enough to speak: a talker or `collido` has to be set, even for a
  // custom sequence.
  if (!talker && !collido) return;
  if (customSequenceDial) {
    StartSequence(customSequenceDial(npc));
  } else if (const std::optional<dialogueSegment> line = segment()) {
    DialogueManager::S->LaunchDialogue(*line, this, npc, defaultWhoShouldMove);
  }
}

bool dialogueModule::TalkCheck(NPC*, int) const {
  // The last three terms match what `SayIt` can choose from, so a module with nothing to say can't
  // be targeted.
  return enabled() && isEnabled && (customSequenceDial || firstEncounterIsDue() || !segmentList.empty());
}

void dialogueModule::SetDialogues(const std::string& segmentID, dialogueType dialType) {
  SetDialogues(std::vector{dialogueSegment{segmentID, dialType}});
}

void dialogueModule::SetDialogues(const std::vector<dialogueSegment>& dialogList) {
  if (!dialogList.empty()) segmentList = dialogList;
  customSequenceDial = nullptr;
}

// The custom collider wins, then the talker's body, then `collido`. `GetTrackPoint` reads the
// bounds of the result directly, so one of them has to be set.
Ref<Collider> dialogueModule::talkerCollider() const {
  if (CustomCollider) return CustomCollider;
  return talker && talker->bodyCollider ? talker->bodyCollider : collido;
}

Vec3 dialogueModule::GetBubbleOrigin() const {
  // `GetTrackPoint` has already added the offset's x and y, so just its z is applied here. A
  // custom origin ignores the offset altogether.
  return UseCustomBubbleOrigin ? CustomBubbleOrigin->position() : WithZ(GetTrackPoint(), CustomOffset.z);
}

void dialogueModule::Act(expressionEnum expression) {
  if (talker) {
    talker->Act(expression, 0, false);
  } else {
    Event_Act.Raise(expression);
  }
}

AssetPtr<SpeechData> dialogueModule::GetSpeechData() const {
  // A talker without a voice falls back to the module's, whereas the pitch is the talker's
  // whenever there is one.
  return talker && talker->SpeechData ? talker->SpeechData : speechData;
}

float dialogueModule::GetVoicePitch() const { return talker ? talker->VoicePitch : VoicePitch; }

Collider* dialogueModule::GetCollider() const { return talkerCollider().get(); }

Vec2 dialogueModule::GetTrackPoint() const {
  const Rect bounds = talkerCollider()->bounds();
  // The top middle of the collider, shifted: bounds from (0, 0) to (2, 4) with an offset of (0, 1)
  // give (1, 5).
  return Vec2(bounds.center().x, bounds.max.y) + XY(CustomOffset);
}

Vec2 dialogueModule::GetOriginPoint() const {
  if (UseCustomTalkerOrigin) return CustomTalkerOrigin->position2();
  if (const NewFace* face = talker ? talker->Face() : nullptr) return face->wrapper->position2();
  // Reached for objects and for talkers without a face. `collido` goes first here, ahead of a
  // custom collider, unlike in `talkerCollider`.
  return (collido ? collido : talkerCollider())->bounds().center();
}
