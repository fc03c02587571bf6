/*
 * Runs the puzzles that bring back the power, and arranges the base for the visits that follow.
 * When the story stands at restorePower, EventsCoroutine plays the puzzles and the crew's exit,
 * then moves the story to reachLake. The later tests are separate, not alternatives, so a live run
 * carries on to the scene by the train, while a later load starts at the test that fits.
 * `hasBeenSetup` may already be true on entry, and it keeps villagers who are in place from being
 * moved again.
 */
#include "events/metro/Event_Metro_ElectricPuzzle.h"

#include "characters/Bobo.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "minigames/pipes/PipePuzzle_Manager.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "world/mechanisms/SwipeDoor.h"
#include "world/props/Lamp.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Metro_ElectricPuzzle;

namespace {

// Must stay above the segments: they are initialised from top to bottom and each one registers
// itself with `lines`.
EventLines lines;
const dialogueSegment dial_electricReminder1 = lines.Add("electricReminder1");
const dialogueSegment dial_electricReminder2 = lines.Add("electricReminder2");
const dialogueSegment dial_electricReminder3 = lines.Add("electricReminder3");
const dialogueSegment dial_electricReminder4 = lines.Add("electricReminder4");
const dialogueSegment dial_electricAfter = lines.Add("electricAfter");
const dialogueSegment dial_beforeMetro1 = lines.Add("beforeMetro1");
const dialogueSegment dial_beforeMetro2 = lines.Add("beforeMetro2");
const dialogueSegment dial_beforeMetro3 = lines.Add("beforeMetro3");
const dialogueSegment dial_beforeMetro_valleyVil = lines.Add("beforeMetro_valleyVil");
const dialogueSegment dial_afterEnd1 = lines.Add("afterEnd1");
const dialogueSegment dial_afterEnd2 = lines.Add("afterEnd2");

constexpr int livingBaseTrack = 0, darkBaseTrack = 1;
constexpr float walkSeconds = 8;  ///< Long enough to walk off the screen; a blocked walk gives up.

WorldMusic_Manager& WorldMusic() { return *GameManager::SoundSystem->WorldMusic; }

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Field("hasBeenSetup", &Self::hasBeenSetup)
      .Required("bobo", &Self::bobo)
      .Required("NPC_Leader", &Self::NPC_Leader)
      .Required("NPC_Wise", &Self::NPC_Wise)
      .Required("NPC_Goofy", &Self::NPC_Goofy)
      .Required("NPC_Mountain", &Self::NPC_Mountain)
      .Required("Pos_Workshop1", &Self::Pos_Workshop1)
      .Required("Pos_Workshop2", &Self::Pos_Workshop2)
      .Required("Pos_Workshop3", &Self::Pos_Workshop3)
      .Required("Pos_MountainVillager", &Self::Pos_MountainVillager)
      .Required("Pos_FarAway", &Self::Pos_FarAway)
      .Required("Pos_Metro1", &Self::Pos_Metro1)
      .Required("Pos_Metro2", &Self::Pos_Metro2)
      .Required("Pos_Metro3", &Self::Pos_Metro3)
      .Required("Trigger_AfterElectricRoom", &Self::Trigger_AfterElectricRoom)
      .Required("Pos_AfterRoom1", &Self::Pos_AfterRoom1)
      .Required("Pos_AfterRoom2", &Self::Pos_AfterRoom2)
      .Required("Pos_AfterRoom3", &Self::Pos_AfterRoom3)
      .Required("PuzzleManager1", &Self::PuzzleManager1)
      .Required("PuzzleManager2", &Self::PuzzleManager2)
      .Required("PuzzleManager3", &Self::PuzzleManager3)
      .Required("lamp1", &Self::lamp1)
      .Required("lamp2", &Self::lamp2)
      .Required("lamp3", &Self::lamp3)
      .Required("SwipeDoor1", &Self::SwipeDoor1)
      .Required("SwipeDoor2", &Self::SwipeDoor2)
      .Required("SwipeDoor3", &Self::SwipeDoor3)
      .Required("SwipeDoor4", &Self::SwipeDoor4)
      .Required("am_train", &Self::am_train)
      .Required("pos_afterEnd_Leader", &Self::pos_afterEnd_Leader);
}
ENGINE_COMPONENT(Event_Metro_ElectricPuzzle);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Self::EventsCoroutine() {
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  if (story->IsCurrent(Story::restorePower)) {
    co_await _ThreePuzzles();
    co_await _TheCrewWalksOff();
    // Comes after the crew has left the screen, or the waits for it have run out, because
    // _ByTheTrain teleports all three right afterwards.
    story->StartNewSegment(Story::reachLake);
    bobo->PlayerInput();
  }
  if (story->IsCurrent(Story::reachLake)) co_await _ByTheTrain();
  // Holds after a live run as well as on later loads: _ByTheTrain returns without moving the story
  // on, so reachLake is still current then.
  if (story->CurrentSegment() >= Story::reachLake) OpenTheTrain();
  if (story->CurrentSegment() > Story::reachLake) LaterVisits();
}

Sequence Self::_ThreePuzzles() {
  // Skipped when the crew was already placed before this event began, so that nobody jumps in
  // front of the player. PlaceTheValleyVillager sets the flag at the end, and _ByTheTrain then
  // leaves that villager alone.
  if (!hasBeenSetup) {
    NPC_Wise->Teleport(Pos_Workshop3);
    NPC_Wise->WalkTo(Pos_Workshop3, direction::right);
    NPC_Leader->Teleport(Pos_Workshop2);
    NPC_Leader->WalkTo(Pos_Workshop2, direction::right);
    NPC_Goofy->Teleport(Pos_Workshop1);
    NPC_Goofy->WalkTo(Pos_Workshop1, direction::right);
    PlaceTheValleyVillager();
  }
  OfferLine(*NPC_Wise, dial_electricReminder1);
  OfferLine(*NPC_Leader, dial_electricReminder2);
  OfferLine(*NPC_Goofy, dial_electricReminder3);
  OfferLine(*NPC_Mountain, dial_electricReminder4);

  // The walls are awaited strictly in order, so one solved early has its effect only when its turn
  // comes. Each of the first two closes the door of its own number and opens the next: wall 1
  // shuts door 1 and opens door 2.
  co_await WaitUntil([this] { return PuzzleManager1->isSolved; });
  lamp1->Turn(true);
  SwipeDoor1->Close(false);
  SwipeDoor2->Open(false);

  co_await WaitUntil([this] { return PuzzleManager2->isSolved; });
  lamp2->Turn(true);
  SwipeDoor2->Close(false);
  SwipeDoor3->Open(false);

  co_await WaitUntil([this] { return PuzzleManager3->isSolved; });
  // The living track starts as the dark one stops, so the change of music falls together with the
  // return of the power.
  WorldMusic().PlayTrack(livingBaseTrack, 1);
  WorldMusic().StopTrack(darkBaseTrack, 1);
  lamp3->Turn(true);
  SwipeDoor4->Open(false);
  SwipeDoor3->Close(false);
  // The reminders are about the puzzles, so the crew goes silent now that they are solved.
  // _ByTheTrain gives them new lines.
  for (const Ref<Villager> crew : {NPC_Wise, NPC_Leader, NPC_Goofy}) crew->SetCanTalk(false);
  GoRoundToTheLastDoor();
}

// The numbering differs from the workshop's: the leader takes place 1 here and place 2 there. All
// three are told to face left, the direction in which they walk off later.
void Self::GoRoundToTheLastDoor() {
  const std::pair<Ref<Villager>, Ref<Transform>> places[] = {
      {NPC_Leader, Pos_AfterRoom1}, {NPC_Wise, Pos_AfterRoom2}, {NPC_Goofy, Pos_AfterRoom3}};
  for (const auto& [villager, place] : places) {
    villager->Teleport(place);
    villager->WalkTo(place, direction::left);
  }
}

Sequence Self::_TheCrewWalksOff() {
  co_await Trigger_AfterElectricRoom->WaitUntilInside(Ref<NPC>(bobo));
  bobo->BehaviorStart_StickToWithOrientation(NPC_Goofy->bodyTransform);
  co_await Say(NPC_Goofy, dial_electricAfter, bobo);

  for (const Ref<Villager> crew : {NPC_Leader, NPC_Wise, NPC_Goofy}) crew->LookIntenselyAt(Pos_FarAway);
  // Only Goofy gets a destination. The wise one follows him and the leader follows the wise one,
  // so the three leave in single file.
  NPC_Leader->BehaviorStart_Follow(NPC_Wise.get());
  NPC_Wise->BehaviorStart_Follow(NPC_Goofy.get());
  NPC_Goofy->WalkTo(Pos_FarAway, direction::left);
  // Waits from the front of the file to its end. Each wait has its own limit, so in the worst case
  // the story is held up for 3 * 8 = 24 seconds.
  co_await OutOfSightWithin(NPC_Goofy, walkSeconds);
  co_await OutOfSightWithin(NPC_Wise, walkSeconds);
  co_await OutOfSightWithin(NPC_Leader, walkSeconds);
}

Sequence Self::_ByTheTrain() {
  // In a live run the flag is set by now and the valley villager stays put; a scene loaded at
  // reachLake still has to place him.
  if (!hasBeenSetup) PlaceTheValleyVillager();
  const std::pair<Ref<Villager>, Ref<Transform>> places[] = {
      {NPC_Leader, Pos_Metro1}, {NPC_Wise, Pos_Metro2}, {NPC_Goofy, Pos_Metro3}};
  for (const auto& [villager, place] : places) {
    villager->WalkTo(place);
    villager->Teleport(place);
  }
  co_await NextFrame;
  OfferLine(*NPC_Leader, dial_beforeMetro1);
  OfferLine(*NPC_Wise, dial_beforeMetro2);
  OfferLine(*NPC_Goofy, dial_beforeMetro3);
}

// Sets the flag itself, so that a later check in the same run does not repeat the move.
void Self::PlaceTheValleyVillager() {
  NPC_Mountain->Teleport(Pos_MountainVillager);
  NPC_Mountain->WalkTo(Pos_MountainVillager);
  hasBeenSetup = true;
}

void Self::OpenTheTrain() {
  // Also given after the end of the story, where LaterVisits then disables the speaker.
  OfferLine(*NPC_Mountain, dial_beforeMetro_valleyVil);
  am_train->Enable();
}

void Self::LaterVisits() {
  // Whoever comes back by train finds the valley villager minding it, however the base was left.
  if (!hasBeenSetup) PlaceTheValleyVillager();
  const bool afterTheEnd = MainStory_Manager::S->CurrentSegment() >= Story::free;
  if (!afterTheEnd) {
    NPC_Leader->Disable();
    NPC_Wise->Disable();
  }
  // Goofy is away in both cases. That leaves Pos_Workshop1, his place during the puzzles, free for
  // the wise one after the end.
  NPC_Goofy->Disable();
  if (!afterTheEnd) return;

  NPC_Mountain->Disable();
  NPC_Leader->Teleport(pos_afterEnd_Leader);
  NPC_Leader->BehaviorStart_StickTo();
  OfferLine(*NPC_Leader, dial_afterEnd1);
  NPC_Wise->Teleport(Pos_Workshop1);
  NPC_Wise->BehaviorStart_StickTo();
  OfferLine(*NPC_Wise, dial_afterEnd2);
}
