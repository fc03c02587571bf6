/*
 * Provides the steps that scenes await: saying lines, waiting for walkers, views and transitions,
 * and repeating a kick. The waits test live state each time they are polled and capture their
 * characters by value, because they outlast the call that makes them. A line is either a bare key,
 * taken from the scene's own sheet, or a prepared segment that names its sheet.
 */
#include "events/Beats.h"

#include "characters/TwoLeggedNPC.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/KickModule.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "engine/physics/Body.h"
#include "npcs/Worm.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/dialogue/dialogueSegment.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

namespace Bobolulu::Event {

Sequence Say(Ref<NPC> talker, std::string line, Ref<NPC> listener, DialMove move) {
  return talker->_WaitForDialogue(std::move(line), dialogueType::SceneSpecific, listener.get(), move);
}

Sequence Say(Ref<NPC> talker, std::string line, Ref<NPC> listener) {
  return Say(talker, std::move(line), listener, DialMove::None);
}

Sequence Say(Ref<dialogueModule> talker, std::string line, Ref<NPC> listener) {
  DialogueManager::S->LaunchDialogue(dialogueSegment{std::move(line), dialogueType::SceneSpecific}, talker.get(),
                                     listener.get(), DialMove::None);
  // Waits for the manager as a whole, not for this line in particular.
  co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
}

void OfferLine(NPC& talker, const std::string& line) {
  talker.SetDialogues(line, dialogueType::SceneSpecific);
  talker.SetCanTalk(true);
}

void ValidateLines(const Object& event, Problems& problems, std::initializer_list<const char*> lines) {
  for (const char* line : lines) dialogueSegment{line}.Validate(event, problems);
}

dialogueSegment EventLines::Add(std::string key, dialogueType sheet) {
  // Returns a copy, so the caller's segment is unaffected when `lines_` grows.
  return lines_.emplace_back(dialogueSegment{std::move(key), sheet});
}

std::vector<dialogueSegment> EventLines::AddNumbered(std::string_view stem, int first, int last) {
  std::vector<dialogueSegment> numbered;
  // Both ends are included: "welcome" from 1 to 3 gives "welcome1", "welcome2" and "welcome3". A
  // `last` below `first` gives an empty list.
  for (int n = first; n <= last; ++n) numbered.push_back(Add(fmt::format("{}{}", stem, n)));
  return numbered;
}

void EventLines::Validate(const Object& event, Problems& problems) const {
  for (const dialogueSegment& line : lines_) line.Validate(event, problems);
}

Sequence Say(Ref<NPC> talker, const dialogueSegment& line, Ref<NPC> listener, DialMove move) {
  return talker->_WaitForDialogue(line, listener.get(), move);
}

Sequence Say(Ref<NPC> talker, const dialogueSegment& line, Ref<NPC> listener) {
  return Say(talker, line, listener, DialMove::None);
}

// The coroutine holds `line` by reference, so the segment must live until the launch has run.
Sequence Say(Ref<dialogueModule> talker, const dialogueSegment& line, Ref<NPC> listener) {
  DialogueManager::S->LaunchDialogue(line, talker.get(), listener.get(), DialMove::None);
  co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
}

void OfferLine(NPC& talker, const dialogueSegment& line) {
  talker.SetDialogues(line.ID, line.dialType);
  talker.SetCanTalk(true);
}

WaitUntil Arrival(Ref<NPC> walker) {
  return WaitUntil([walker] { return walker->onTarget; });
}

WaitUntil InPlayersHands(Ref<NPC> body) {
  return WaitUntil([body] {
    const TransitionModule& screen = *TransitionModule::S;
    // The screen can be closed with no transition playing, so both flags are tested.
    return !screen.isPlaying && !screen.isClosed && body->behaviourState == NPC::behaviourEnum::PlayerInput;
  });
}

WaitUntil OutOfSight(Ref<TwoLeggedNPC> character) {
  return WaitWhile([character] { return LevelSpecific::S->BoboCam->IsVisible(character->BoundsWithLegs()); });
}

void Burrow(Worm& worm, Ref<Transform> point, bool setTargetPos) {
  worm.Teleport(point, true, setTargetPos);
  // Comes after the teleport because it copies the position that the body has then.
  if (worm.vd) worm.vd->transform().SetPosition2(worm.bodyRb->position());
}

WaitUntil ArrivalWithin(Ref<NPC> walker, float seconds) {
  // The time runs from the call, not from the moment the result is awaited, so create the wait
  // where it is awaited. The other waits with a limit work the same way.
  const float giveUp = Time::now() + seconds;
  return WaitUntil([walker, giveUp] { return walker->onTarget || Time::now() >= giveUp; });
}

WaitUntil OutOfSightWithin(Ref<TwoLeggedNPC> walker, float seconds) {
  const float giveUp = Time::now() + seconds;
  return WaitUntil([walker, giveUp] {
    return !LevelSpecific::S->BoboCam->IsVisible(walker->BoundsWithLegs()) || Time::now() >= giveUp;
  });
}

WaitUntil GoneOrArrivedWithin(Ref<TwoLeggedNPC> walker, float seconds) {
  const float giveUp = Time::now() + seconds;
  return WaitUntil([walker, giveUp] {
    return walker->onTarget || !LevelSpecific::S->BoboCam->IsVisible(walker->BoundsWithLegs()) || Time::now() >= giveUp;
  });
}

WaitUntil NoTransition() {
  return WaitUntil([] { return !TransitionModule::S->isPlaying; });
}

// Compares the counter with its value at the start, so a change in either direction ends it. Each
// try gets up to 1.5 seconds but ends as soon as the counter moves. There is no limit on tries: a
// counter that can't change would hold the scene forever.
Sequence KickUntilItCounts(Ref<NPC> kicker, Ref<KickModule> target, Callback<int()> counter) {
  constexpr float secondsPerTry = 1.5f;
  const int before = counter();
  while (counter() == before) {
    kicker->Kick(target.get());
    const float nextTry = Time::now() + secondsPerTry;
    // Capturing by reference works because the locals live in the coroutine's frame while it is
    // suspended.
    co_await WaitUntil([&] { return counter() != before || Time::now() >= nextTry; });
  }
}

}  // namespace Bobolulu::Event
