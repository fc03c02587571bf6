/*
 * Plays the mine part of the story as one long coroutine, from the way down, through the meeting
 * with the mother worm, to Ernie's rescue and the farewell. EventsCoroutine compares the story's
 * current segment with each stretch in turn, and a stretch ends by starting the next segment, so
 * the same code serves a continuous play and a start from a later point. hasBeenSetup tells the
 * two apart: while it is false, a stretch first puts the characters where earlier beats would have
 * left them. The beats share followGroup, the rumble handles and the characters' behaviours, so
 * they depend on the order they run in. A beat that takes Bobo from the player may leave it to a
 * later beat to hand him back with PlayerInput.
 */
#include "events/mine/Event_Mine_FindMotherWorm.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "areas/mine/Mine_Props.h"
#include "characters/Bobo.h"
#include "characters/NPCHelpers.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "geometry/ScreenEffects.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "npcs/Worm_Ernie.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/input/RumbleAsset.h"
#include "services/input/RumbleInstance.h"
#include "services/sound/SoundSystem_SFXPlayer.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/WorldBounds.h"
#include "services/util/Yields.h"
#include "world/platforms/RbFollowPath.h"
#include "world/platforms/SpecialPlatform.h"
#include "world/switches/BaseButton.h"
#include "world/switches/CapButtons.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Mine_FindMotherWorm;

namespace {

// Must stay above the constants and the map below: objects at file scope in one source file are
// built from top to bottom, and each of those calls into this table while it is being built.
EventLines lines;
const dialogueSegment dial_afterRockFall = lines.Add("afterRockFall");
const dialogueSegment dial_beforeFirstBlocker = lines.Add("beforeFirstBlocker1");
const dialogueSegment dial_destroyedTown = lines.Add("destroyedTown1");
const dialogueSegment dial_afterDestroyedTown = lines.Add("destroyedTown_after");
const dialogueSegment dial_ernieReminder_mother = lines.Add("ernieReminder_mother");
const dialogueSegment dial_ernie_endReminder_Ernie = lines.Add("ernie_endReminder_ernie");
const dialogueSegment dial_ernie_endReminder_Mother = lines.Add("ernie_endReminder_mother");
const dialogueSegment dial_afterErnie_motherReminder = lines.Add("afterErnie_motherReminder");
const dialogueSegment dial_afterErnie_ernieReminder = lines.Add("afterErnie_ernieReminder");
const dialogueSegment dial_afterErnie_onLeash = lines.Add("afterErnie_onLeash");
const dialogueSegment dial_afterEnd_motherWorm = lines.Add("afterEnd_motherWorm");
const dialogueSegment dial_afterEnd_Ernie = lines.Add("afterEnd_Ernie");
const dialogueSegment dial_afterEnd_forestVillager = lines.Add("afterEnd_forestVillager");

/// Lines written as a stem and a number, 1 to the count.
std::pair<std::string_view, std::vector<dialogueSegment>> Numbered(std::string_view stem, int count) {
  // The stem is kept as a view, not copied, so callers must pass text that outlives the map. The
  // string literals below do.
  return {stem, lines.AddNumbered(stem, 1, count)};
}
// Each count is the highest number the beats may ask for under that stem. A beat that needs one
// more line needs its count raised here as well.
const std::map<std::string_view, std::vector<dialogueSegment>, std::less<>> numberedLines{
    Numbered("wormEncounter1_", 3),     Numbered("followReminder", 9),
    Numbered("beforeElevator", 3),      Numbered("onElevator", 6),
    Numbered("elevatorEnd", 2),         Numbered("beforeBarrel", 3),
    Numbered("beforeBlocker", 3),       Numbered("beforeLastPuzzle", 3),
    Numbered("mother_encounter", 21),   Numbered("ernieReminder", 3),
    Numbered("ernieEncounter", 3),      Numbered("waterWorm", 3),
    Numbered("ernie_end", 6),           Numbered("afterErnie", 5),
    Numbered("afterErnie_Reminder", 3), Numbered("afterErnie_wormReminder", 3),
    Numbered("afterEnd_worm", 3)};

// Numbers start at 1 and the vector at 0, so NumberedLine("onElevator", 6) reads element 5, the
// last of its six. An unknown stem or a number outside 1 to the count makes at() throw
// std::out_of_range. The reference points into a constant map, so it stays valid while the program
// runs.
const dialogueSegment& NumberedLine(std::string_view stem, int n) { return numberedLines.at(stem).at(n - 1); }

/// A villager further than this from the player when he reaches the mother is brought along.
constexpr float stragglerDistance = 30;

}  // namespace

// Ties the names used in scene data to the members. The sounds and rumbles are registered with
// Field instead of Required, and the beats test each of them for null before use. randomWorms is
// also a plain Field: it is walked with loops, so an empty list just means no worms in the
// background. The Required references are mostly used without a test, so a new one that may be
// missing needs a test wherever it is used.
void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("npc_leader", &Self::npc_leader)
      .Required("npc_wise", &Self::npc_wise)
      .Required("npc_clumsy", &Self::npc_clumsy)
      .Required("worm_entrance", &Self::worm_entrance)
      .Required("worm_destroyedTown", &Self::worm_destroyedTown)
      .Required("worm_elevator", &Self::worm_elevator)
      .Required("worm_elevatorEnd", &Self::worm_elevatorEnd)
      .Required("worm_mother", &Self::worm_mother)
      .Required("worm_onMother", &Self::worm_onMother)
      .Field("randomWorms", &Self::randomWorms)
      .Required("talkingWorm1", &Self::talkingWorm1)
      .Required("talkingWorm2", &Self::talkingWorm2)
      .Required("talkingWorm3", &Self::talkingWorm3)
      .Required("worm_inflatable", &Self::worm_inflatable)
      .Required("inflatableWorm_leash", &Self::inflatableWorm_leash)
      .Required("ernie", &Self::ernie)
      .Required("ernie_afterQuest", &Self::ernie_afterQuest)
      .Required("villager_afterEnd", &Self::villager_afterEnd)
      .Required("pos_start_leader", &Self::pos_start_leader)
      .Required("pos_start_wise", &Self::pos_start_wise)
      .Required("pos_start_clumsy", &Self::pos_start_clumsy)
      .Required("pos_beforeFirstBlocker", &Self::pos_beforeFirstBlocker)
      .Required("pos_beforeElevator", &Self::pos_beforeElevator)
      .Required("pos_onElevator", &Self::pos_onElevator)
      .Required("pos_elevatorEnd_leader", &Self::pos_elevatorEnd_leader)
      .Required("pos_elevatorEnd_wise", &Self::pos_elevatorEnd_wise)
      .Required("pos_elevatorEnd_clumsy", &Self::pos_elevatorEnd_clumsy)
      .Required("pos_elevatorEnd_bobo", &Self::pos_elevatorEnd_bobo)
      .Required("pos_beforeDetonator_common1", &Self::pos_beforeDetonator_common1)
      .Required("pos_beforeDetonator_common2", &Self::pos_beforeDetonator_common2)
      .Required("pos_beforeDetonator_leader", &Self::pos_beforeDetonator_leader)
      .Required("pos_beforeDetonator_wise", &Self::pos_beforeDetonator_wise)
      .Required("pos_beforeDetonator_clumsy", &Self::pos_beforeDetonator_clumsy)
      .Required("pos_beforeBarrel", &Self::pos_beforeBarrel)
      .Required("pos_beforeBarrelBlocker", &Self::pos_beforeBarrelBlocker)
      .Required("pos_beforeLastPuzzle", &Self::pos_beforeLastPuzzle)
      .Required("pos_beforeMotherFall", &Self::pos_beforeMotherFall)
      .Required("pos_inFrontOfMother_bobo", &Self::pos_inFrontOfMother_bobo)
      .Required("pos_inFrontOfMother_leader", &Self::pos_inFrontOfMother_leader)
      .Required("pos_inFrontOfMother_wise", &Self::pos_inFrontOfMother_wise)
      .Required("pos_inFrontOfMother_clumsy", &Self::pos_inFrontOfMother_clumsy)
      .Required("pos_safeBeforeMother_Leader", &Self::pos_safeBeforeMother_Leader)
      .Required("pos_safeBeforeMother_Wise", &Self::pos_safeBeforeMother_Wise)
      .Required("pos_safeBeforeMother_Clumsy", &Self::pos_safeBeforeMother_Clumsy)
      .Required("pos_ernieInFrontOfMother", &Self::pos_ernieInFrontOfMother)
      .Required("pos_nextToErnie", &Self::pos_nextToErnie)
      .Required("pos_afterErnie_leader", &Self::pos_afterErnie_leader)
      .Required("pos_afterErnie_wise", &Self::pos_afterErnie_wise)
      .Required("pos_afterErnie_clumsy", &Self::pos_afterErnie_clumsy)
      .Required("trigger_startBlocker", &Self::trigger_startBlocker)
      .Required("trigger_afterFirstBlocker", &Self::trigger_afterFirstBlocker)
      .Required("trigger_followAfterFirstBlocker", &Self::trigger_followAfterFirstBlocker)
      .Required("trigger_beforeElevator", &Self::trigger_beforeElevator)
      .Required("trigger_destroyedTown", &Self::trigger_destroyedTown)
      .Required("trigger_onElevator", &Self::trigger_onElevator)
      .Required("trigger_beforeDetonator1", &Self::trigger_beforeDetonator1)
      .Required("trigger_beforeBarrelBlocker", &Self::trigger_beforeBarrelBlocker)
      .Required("trigger_afterBarrelBlocker", &Self::trigger_afterBarrelBlocker)
      .Required("trigger_beforeLastPuzzle", &Self::trigger_beforeLastPuzzle)
      .Required("trigger_inWormTown", &Self::trigger_inWormTown)
      .Required("trigger_ernie1", &Self::trigger_ernie1)
      .Required("trigger_ernie2", &Self::trigger_ernie2)
      .Required("trigger_ernieEnd", &Self::trigger_ernieEnd)
      .Required("trigger_afterErnie", &Self::trigger_afterErnie)
      .Required("rockFall", &Self::rockFall)
      .Required("firstBlocker", &Self::firstBlocker)
      .Required("barrel_beforeElevator", &Self::barrel_beforeElevator)
      .Required("elevatorButton", &Self::elevatorButton)
      .Required("camBounds_barrelRoom", &Self::camBounds_barrelRoom)
      .Required("elevator", &Self::elevator)
      .Required("elevator_safeCollider1", &Self::elevator_safeCollider1)
      .Required("elevator_safeCollider2", &Self::elevator_safeCollider2)
      .Required("lr_elevatorL", &Self::lr_elevatorL)
      .Required("lr_elevatorR", &Self::lr_elevatorR)
      .Required("elevator_pinUp_L", &Self::elevator_pinUp_L)
      .Required("elevator_pinUp_R", &Self::elevator_pinUp_R)
      .Required("elevator_pinDown_L", &Self::elevator_pinDown_L)
      .Required("elevator_pinDown_R", &Self::elevator_pinDown_R)
      .Required("ernieElevator_lineUP", &Self::ernieElevator_lineUP)
      .Required("ernieElevator_lineDown", &Self::ernieElevator_lineDown)
      .Required("ernieElevator_lr", &Self::ernieElevator_lr)
      .Required("followPath_ernieElevator", &Self::followPath_ernieElevator)
      .Required("button_ernieElevator", &Self::button_ernieElevator)
      .Required("blocker_ernieElevator", &Self::blocker_ernieElevator)
      .Required("barrel_missingDetonator", &Self::barrel_missingDetonator)
      .Required("button_blocker", &Self::button_blocker)
      .Required("button_lastPuzzle", &Self::button_lastPuzzle)
      .Required("specialPlatform_lastPuzzle", &Self::specialPlatform_lastPuzzle)
      .Required("roofParticles", &Self::roofParticles)
      .Required("wanderBounds_leader", &Self::wanderBounds_leader)
      .Required("wanderBounds_wise", &Self::wanderBounds_wise)
      .Required("wanderBounds_clumsy", &Self::wanderBounds_clumsy)
      .Required("go_barrierAfterErnie", &Self::go_barrierAfterErnie)
      .Required("wrapper_water", &Self::wrapper_water)
      .Required("object_trophyErnie", &Self::object_trophyErnie)
      .Field("SFX_Rumble", &Self::SFX_Rumble)
      .Field("SFX_MotherWormEmerge", &Self::SFX_MotherWormEmerge)
      .Field("rumble_mineRockFall", &Self::rumble_mineRockFall)
      .Field("rumble_motherEmerge", &Self::rumble_motherEmerge)
      .Action("SetupLinerenderers", &Self::SetupLinerenderers);
}
ENGINE_COMPONENT(Event_Mine_FindMotherWorm);

// Has the dialogue table checked against this object, so that trouble with the lines is reported
// through problems along with the component's own.
void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

void Self::OnCreate() {
  // The lake's own objective is still fresh when the cabin's lift brings the party down.
  if (MainStory_Manager::S && MainStory_Manager::S->IsCurrent(Story::enterMine))
    MainStory_Manager::S->ShowNotificationOnStart = false;
}

// Every stretch reads the segment again instead of trusting one value, because the beats
// themselves move the story on: _TheEntranceWorm starts mineGate, so the next test succeeds in the
// same run. The comparisons with > and >= rely on the Story constants rising in story order. A
// start at helpErnie, for example, skips the first three blocks, runs SetupAfterTheMother(true),
// raises the barrier and goes straight into _ErniesLift.
Sequence Self::EventsCoroutine() {
  // Cleared on each run, so a restarted event places its characters again instead of trusting an
  // earlier run.
  hasBeenSetup = false;
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  const int index = story->CurrentSegment();
  if (index == Story::enterMine) {
    CommonSetup();
    co_await _TheEntranceWorm();
  }
  if (story->CurrentSegment() == Story::mineGate) {
    if (!hasBeenSetup) {
      CommonSetup();
      // _TheEntranceWorm does this wait itself. A start at mineGate skips that beat, so the wait
      // is repeated here to keep the rock fall from starting under the transition.
      co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
      hasBeenSetup = true;  // or the next block would set the mine up a second time
    }
    co_await _TheRockFall();
    co_await _TheFirstGate();
    co_await _TheDestroyedTown();
    co_await _TheRopeLift();
    co_await _TheRide();
    co_await _TheLiftsFoot();
  }
  // The flag is already true when the party has just ridden down, since both ways into the
  // mineGate stretch set it. Just a start at wormTown takes the setup branch, which would
  // otherwise teleport Bobo and the villagers in plain sight.
  if (story->CurrentSegment() == Story::wormTown) {
    if (!hasBeenSetup) {
      SetupAtTheLiftsFoot();
      hasBeenSetup = true;
    }
    co_await _TheDetonatorRoom();
    co_await _TheBarrelGate();
    co_await _TheLastPuzzle();
    co_await _InFrontOfTheMother();
    co_await _TheMotherRises();
    co_await _TheTalkWithTheMother();
  }
  // Runs for each segment after wormTown, not just the next one, because the lift button and the
  // worms have to be ready in all of them. The argument is true when no earlier beat of this run
  // has set the stage.
  if (story->CurrentSegment() > Story::wormTown) SetupAfterTheMother(!hasBeenSetup);
  if (story->CurrentSegment() == Story::motherWorm) co_await _ErniesRequest();
  if (story->CurrentSegment() > Story::motherWorm) go_barrierAfterErnie->SetActive(true);
  if (story->CurrentSegment() == Story::helpErnie) co_await _ErniesLift();
  if (story->CurrentSegment() > Story::helpErnie) object_trophyErnie->SetActive(true);
  if (story->CurrentSegment() == Story::backToMother) co_await _TheFarewell();
  // Coming straight from _TheFarewell the flag is true and just the lines change. A start at
  // lakeBoss passes true and builds the whole scene.
  if (story->CurrentSegment() == Story::lakeBoss) AfterTheMine(!hasBeenSetup);
  if (story->CurrentSegment() >= Story::free) AfterTheEnd();
}

// The way down.

void Self::CommonSetup() {
  // The rocks go back to their state before the fall, since _TheRockFall lets them drop with
  // Set_Fall later in this run.
  rockFall->Set_Prefall();
  npc_clumsy->Teleport(pos_start_clumsy, true, true);
  npc_leader->Teleport(pos_start_leader, true, true);
  npc_wise->Teleport(pos_start_wise, true, true);
  for (const Ref<NPC> v : Three()) {
    v->BehaviorStart_StickToWithOrientation(bobo->bodyTransform);
    // Sleep stays off for the whole journey and is allowed again in SetupAfterTheMother. A
    // villager who dozed off could hold up the waits that need all four inside a trigger.
    v->canSleep = false;
  }
}

Sequence Self::_TheEntranceWorm() {
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
  // Holds Bobo still until PlayerInput near the end of this beat. An early exit added between the
  // two would leave the player without control.
  bobo->BehaviorStart_StickTo(direction::none);
  AllLookAt(Ref<NPC>(worm_entrance), Four());
  worm_entrance->GetUp();
  co_await Say(worm_entrance, NumberedLine("wormEncounter1_", 1), bobo, DialMove::None);
  worm_entrance->GetDown();
  co_await Yields::WaitFor2Secs;

  AllLookAt(Ref<NPC>(npc_clumsy), {bobo, npc_leader, npc_wise});
  AllFace(Ref<NPC>(npc_clumsy), {bobo, npc_leader, npc_wise});
  co_await Say(npc_clumsy, NumberedLine("wormEncounter1_", 2), bobo, DialMove::None);
  AllLookAt(Ref<NPC>(npc_leader), {bobo, npc_wise, npc_clumsy});
  AllFace(Ref<NPC>(npc_leader), {bobo, npc_clumsy, npc_wise});
  co_await Say(npc_leader, NumberedLine("wormEncounter1_", 3), bobo, DialMove::None);

  bobo->PlayerInput();
  LookingHelpers::StopLookingIntensely(Four());
  // Starting the segment is what lets EventsCoroutine enter the mineGate block next. The flag set
  // after it keeps that block from calling CommonSetup again and teleporting the villagers back to
  // their start.
  MainStory_Manager::S->StartNewSegment(Story::mineGate);
  hasBeenSetup = true;
}

Sequence Self::_TheRockFall() {
  Follow(bobo, {npc_wise, npc_leader, npc_clumsy});
  AllLookAt(Ref<NPC>(bobo), Three());
  IdleLines(NumberedLine("followReminder", 1), NumberedLine("followReminder", 2), NumberedLine("followReminder", 3));
  // Waits for all four, not just Bobo, so that no villager is still on the way when the rocks come
  // down.
  co_await trigger_startBlocker->WaitUntilInside(Four());

  // Paused and not ended, because the group is asked for its closest follower after the fall. It
  // is killed later, when _TheFirstGate forms a new group through RightmostLeads.
  followGroup->Pause();
  bobo->BehaviorStart_StickTo(direction::none);
  for (const Ref<NPC> v : Three()) v->BehaviorStart_StickTo(direction::none);
  for (const Ref<NPC> character : Four()) SurpriseHop(*character, 0.5f);
  LevelSpecific::S->BoboCam->StartShake(0.5f);
  // The handle stays empty when no sound is assigned, and likewise the vibration below. That is
  // why each later use tests the handle and not the asset.
  if (SFX_Rumble) SP_RumbleRocks = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Rumble, 1);
  if (rumble_mineRockFall) RI_rocksFall = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_mineRockFall);
  co_await Yields::WaitForASec;

  for (const Ref<NPC> character : Four()) {
    character->LookIntenselyAt(rockFall->lookTarget);
    character->BehaviorStart_StickToWithOrientation(rockFall->lookTarget);
  }
  // Paired with the RemoveTarget after the talk. Without that second call the camera would go on
  // framing the rocks as the party leaves.
  if (BoboCamera_SinglePlayer::S) BoboCamera_SinglePlayer::S->AddTarget(rockFall->lookTarget);
  co_await Yields::WaitForASec;
  rockFall->Set_Fall();
  co_await Yields::WaitForASemiSec;

  // Fades sound and vibration together by taking the progress from 1: a quarter of the way
  // through, both play at 0.75. Stop follows once they are silent, so the loops do not end with an
  // audible cut.
  co_await Over(1, [this](float t) {
    if (SP_RumbleRocks) SP_RumbleRocks->SetMultiplier(1 - t);
    if (RI_rocksFall) RI_rocksFall->multiplier = 1 - t;
  });
  if (SP_RumbleRocks) SP_RumbleRocks->Stop();
  if (RI_rocksFall) RI_rocksFall->Stop();
  LevelSpecific::S->BoboCam->StopShake(false);
  co_await Yields::WaitForASec;

  // The group may have no closest follower to give, in which case npc_leader speaks so that the
  // line is not lost.
  const Ref<NPC> closest(followGroup->GetClosestFollower());
  co_await Say(closest ? closest : Ref<NPC>(npc_leader), dial_afterRockFall, bobo, DialMove::NoneAndNoDirection);
  if (BoboCamera_SinglePlayer::S) BoboCamera_SinglePlayer::S->RemoveTarget(rockFall->lookTarget);
  bobo->PlayerInput();
  AllLookAt(Ref<NPC>(bobo), Three());
  bobo->LookStopIntense();
}

Sequence Self::_TheFirstGate() {
  // Bobo is not part of this group, so the player is free to work on the gate while the villagers
  // wait beside it.
  RightmostLeads({npc_wise, npc_clumsy, npc_leader}, pos_beforeFirstBlocker);
  IdleLines(dial_beforeFirstBlocker, dial_beforeFirstBlocker, dial_beforeFirstBlocker);
  // Two separate conditions: the gate has to open first, and then Bobo has to be past it. The
  // villagers go back to following him at the trigger after that, not the moment the gate opens.
  co_await WaitUntil([this] { return firstBlocker->isOpen; });
  co_await trigger_afterFirstBlocker->WaitUntilInside(Ref<NPC>(bobo));

  AllLookAt(Ref<NPC>(bobo), Three());
  IdleLines(NumberedLine("followReminder", 1), NumberedLine("followReminder", 2), NumberedLine("followReminder", 3));
  co_await trigger_followAfterFirstBlocker->WaitUntilInside(Ref<NPC>(bobo));
  Follow(bobo, {npc_wise, npc_leader, npc_clumsy});
  co_await trigger_beforeElevator->WaitUntilInside(Four());
}

Sequence Self::_TheDestroyedTown() {
  // Ends the group that followed Bobo, so he can visit the destroyed town alone while the
  // villagers gather by the lift.
  RightmostLeads({npc_wise, npc_clumsy, npc_leader}, pos_beforeElevator);
  IdleLines(NumberedLine("beforeElevator", 1), NumberedLine("beforeElevator", 2), NumberedLine("beforeElevator", 3));
  co_await trigger_destroyedTown->WaitUntilInside(Ref<NPC>(bobo));

  bobo->BehaviorStart_StickToWithOrientation(worm_destroyedTown->bodyTransform);
  worm_destroyedTown->GetUp();
  worm_destroyedTown->LookIntenselyAt(Ref<NPC>(bobo));
  bobo->LookIntenselyAt(Ref<NPC>(worm_destroyedTown));
  co_await Yields::WaitForASemiSec;
  co_await Say(worm_destroyedTown, dial_destroyedTown, bobo);
  OfferLine(*worm_destroyedTown, dial_afterDestroyedTown);
  bobo->LookStopIntense();
  worm_destroyedTown->LookStopIntense();
  bobo->PlayerInput();

  // Bobo is free again during this wait, and the worm stays up with its reminder line until the
  // barrel has gone off.
  co_await WaitUntil([this] { return barrel_beforeElevator->hasExploded; });
  worm_destroyedTown->GetDown();
  // Stops the player from starting a villager's idle line while they walk onto the lift.
  for (const Ref<NPC> v : Three()) v->SetCanTalk(false);
  co_await Yields::WaitForASemiSec;
}

Sequence Self::_TheRopeLift() {
  // Just the group's leader gets an order; the other two come along because they follow him. The
  // group therefore has to live until all four are inside the trigger, and EndGroup comes after
  // that wait.
  followGroup->Leader->WalkTo(pos_onElevator);
  co_await trigger_onElevator->WaitUntilInside(Four());
  EndGroup();
  // Bobo is held from here through _TheRide and gets his input back near the end of _TheLiftsFoot,
  // so the player cannot walk off the moving platform.
  bobo->BehaviorStart_StickTo(direction::none);
  camBounds_barrelRoom->SetEnabled(false);
  co_await Say(npc_leader, NumberedLine("onElevator", 1), bobo);

  AllFace(Ref<NPC>(worm_elevator), Four());
  co_await Yields::WaitForASemiSec;
  worm_elevator->GetUp();
  // The two safety colliders go on once all four are inside the trigger.
  elevator_safeCollider1->SetEnabled(true);
  elevator_safeCollider2->SetEnabled(true);
  AllLookAt(Ref<NPC>(worm_elevator), Four());
  co_await Yields::WaitForASemiSec;
  co_await Say(worm_elevator, NumberedLine("onElevator", 2), nullptr, DialMove::NoneAndNoDirection);
  co_await Yields::WaitForASemiSec;
  worm_elevator->LookIntenselyAt(Ref<Transform>(&elevatorButton->transform()));
  co_await Yields::WaitForAQuarterSec;
  // Pushes the button in code, with the worm as the one pushing and no movement. The ride itself
  // is started by Enable below: RideDownAlone is not connected to this button until
  // SetupAfterTheMother.
  elevatorButton->OnPushed(worm_elevator.get(), Vec2(0), Vec2(0));
  worm_elevator->LookStopIntense();
  co_await Yields::WaitForASec;

  GameManager::SoundSystem->WorldMusic->StopTrack(0, 5);
  elevator->Enable(true);
  // Redraws the lower rope ends after each frame of the ride. Without it the ropes would stay
  // where they were while the platform sinks.
  elevator->Event_OnAfterFrame.Add(this, &Self::UpdateElevator);
  co_await Yields::WaitForThreeThirdSec;
  LookingHelpers::StopLookingIntensely(Four());
  worm_elevator->GetDown();
  co_await Yields::WaitForASemiSec;
}

// Fills the ride with talk and then waits for its end. If the talk outlasts the ride, isDone is
// already true and the final wait has nothing left to hold.
Sequence Self::_TheRide() {
  struct Line {
    Ref<Villager> talker, listener;
  };
  // This local array hides the dialogue table of the same name inside this function. NumberedLine
  // is defined outside and still reads the table.
  const Line lines[] = {
      {npc_clumsy, npc_leader}, {npc_leader, npc_clumsy}, {npc_clumsy, npc_leader}, {npc_leader, npc_clumsy}};
  int n = 3;
  for (const Line& line : lines) {
    Group others;
    for (const Ref<NPC> c : Four())
      if (c != Ref<NPC>(line.talker)) others.push_back(c);
    AllLookAt(Ref<NPC>(line.talker), others);
    co_await Say(line.talker, NumberedLine("onElevator", n++), line.listener);
  }
  LookingHelpers::StopLookingIntensely(Four());
  co_await WaitUntil([this] { return elevator->isDone; });
  co_await Yields::WaitForASemiSec;
}

Sequence Self::_TheLiftsFoot() {
  if (BoboCamera_SinglePlayer::S) BoboCamera_SinglePlayer::S->AddTarget(worm_elevatorEnd->bodyTransform);
  worm_elevatorEnd->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Yields::WaitForASemiSec;
  worm_elevatorEnd->GetUp();
  AllLookAt(Ref<NPC>(worm_elevatorEnd), Four());
  AllFace(Ref<NPC>(worm_elevatorEnd), Four());
  co_await Yields::WaitForASemiSec;
  co_await Say(worm_elevatorEnd, NumberedLine("elevatorEnd", 1), bobo);
  co_await Yields::WaitForASemiSec;
  worm_elevatorEnd->GetDown();
  co_await Yields::WaitForASemiSec;

  // Uses the same transform that was added at the start of the beat, so the camera returns to its
  // usual targets before control goes back to the player.
  if (BoboCamera_SinglePlayer::S) BoboCamera_SinglePlayer::S->RemoveTarget(worm_elevatorEnd->bodyTransform);
  bobo->LookIntenselyAt(Ref<NPC>(npc_leader));
  AllLookAt(Ref<NPC>(bobo), Three());
  co_await Say(npc_leader, NumberedLine("elevatorEnd", 2), bobo);

  bobo->PlayerInput();
  bobo->LookStopIntense();
  GameManager::SoundSystem->WorldMusic->PlayTrack(1, 0);
  MainStory_Manager::S->StartNewSegment(Story::wormTown, false);
  // No Kill is needed, as _TheRopeLift has already ended the group. The rumble handles are dropped
  // here too, having been stopped after the rock fall.
  followGroup.reset();
  SP_RumbleRocks = nullptr;
  RI_rocksFall.reset();
}

// To worm town.

void Self::SetupAtTheLiftsFoot() {
  // The lift is moved to its end before the ropes are set up, because SetupLinerenderers reads the
  // positions of the pins. The other way round, the lower ends would be drawn for the old
  // position.
  elevator->SwitchEnd();
  SetupLinerenderers();
  npc_leader->Teleport(pos_elevatorEnd_leader, true, true);
  npc_wise->Teleport(pos_elevatorEnd_wise, true, true);
  npc_clumsy->Teleport(pos_elevatorEnd_clumsy, true, true);
  bobo->Teleport(pos_elevatorEnd_bobo, true, true);
  for (const Ref<NPC> v : Three()) v->canSleep = false;
  LevelSpecific::S->BoboCam->InstantMove(pos_elevatorEnd_bobo->position2(), true);
}

Sequence Self::_TheDetonatorRoom() {
  // Keeps these worms up even while nobody is near. _TheMotherRises sets the flag back when they
  // take part in her entrance.
  for (const Ref<Worm> worm : randomWorms) worm->GetDownWhenUndetected = false;
  IdleLines(NumberedLine("followReminder", 4), NumberedLine("followReminder", 5), NumberedLine("followReminder", 6));
  Follow(bobo, {npc_leader, npc_wise, npc_clumsy});
  // The waits from here up to the last puzzle go through UnlessInWormTown. A player who gets to
  // worm town by another way makes them fall through one after another, so the story catches up
  // with him instead of waiting for a trigger he has passed.
  co_await UnlessInWormTown([this] { return trigger_beforeDetonator1->IsInside(Ref<NPC>(bobo)); });

  // The group has to end first: each villager now gets a route of his own, which following Bobo
  // would work against.
  EndGroup();
  for (const Ref<Villager> v : {npc_leader, npc_wise, npc_clumsy}) {
    v->SetCanTalk(false);
    v->canAnnoyedByKick = false;
    v->canAnger = false;
  }
  // All three share the first two points and part at the third, so they take the same way through
  // the room and do not end up on one spot.
  npc_leader->MultiWalkTo({pos_beforeDetonator_common1, pos_beforeDetonator_common2, pos_beforeDetonator_leader});
  npc_wise->MultiWalkTo({pos_beforeDetonator_common1, pos_beforeDetonator_common2, pos_beforeDetonator_wise});
  npc_clumsy->MultiWalkTo({pos_beforeDetonator_common1, pos_beforeDetonator_common2, pos_beforeDetonator_clumsy});
  // Waiting for one after another ends when the slowest has arrived, whatever the order. The
  // reference is captured by value because the loop variable changes while the check may still be
  // waiting.
  for (const Ref<NPC> v : Three()) co_await UnlessInWormTown([v] { return v->onTarget; });

  RightmostLeads({npc_leader, npc_wise, npc_clumsy}, pos_beforeBarrel);
  for (const Ref<NPC> v : Three()) v->SetCanTalk(true);
  // Follow has just formed a group inside RightmostLeads, so followGroup is set here. The barrel
  // lines are offered when its leader stands at his place, not while he is walking.
  co_await UnlessInWormTown([this] { return followGroup->Leader->onTarget; });
  IdleLines(NumberedLine("beforeBarrel", 1), NumberedLine("beforeBarrel", 2), NumberedLine("beforeBarrel", 3));
  co_await UnlessInWormTown([this] { return barrel_missingDetonator->hasExploded; });
}

// The villagers follow Bobo to the gate, then wait beside it under their own leader while he looks
// for the button. Switching it on changes their lines but not their group; they follow him again
// at the start of _TheLastPuzzle, once he is through.
Sequence Self::_TheBarrelGate() {
  IdleLines(NumberedLine("followReminder", 4), NumberedLine("followReminder", 5), NumberedLine("followReminder", 6));
  Follow(bobo, {npc_leader, npc_clumsy, npc_wise});
  co_await UnlessInWormTown([this] { return trigger_beforeBarrelBlocker->IsInside(Ref<NPC>(bobo)); });

  RightmostLeads({npc_leader, npc_wise, npc_clumsy}, pos_beforeBarrelBlocker);
  co_await UnlessInWormTown([this] { return followGroup->Leader->onTarget; });
  IdleLines(NumberedLine("beforeBlocker", 1), NumberedLine("beforeBlocker", 2), NumberedLine("beforeBlocker", 3));
  co_await UnlessInWormTown([this] { return button_blocker->isOn; });
  IdleLines(NumberedLine("followReminder", 4), NumberedLine("followReminder", 5), NumberedLine("followReminder", 6));
  co_await UnlessInWormTown([this] { return trigger_afterBarrelBlocker->IsInside(Ref<NPC>(bobo)); });
}

Sequence Self::_TheLastPuzzle() {
  Follow(bobo, {npc_leader, npc_wise, npc_clumsy});
  IdleLines(NumberedLine("followReminder", 7), NumberedLine("followReminder", 8), NumberedLine("followReminder", 9));
  co_await UnlessInWormTown([this] { return trigger_beforeLastPuzzle->IsInside(Four()); });

  RightmostLeads({npc_leader, npc_wise, npc_clumsy}, pos_beforeLastPuzzle);
  co_await UnlessInWormTown([this] { return followGroup->Leader->onTarget; });
  IdleLines(NumberedLine("beforeLastPuzzle", 1), NumberedLine("beforeLastPuzzle", 2),
            NumberedLine("beforeLastPuzzle", 3));
  // Both must hold at the same moment: the button on and nobody on the special platform. With the
  // button on and onIt at 1 the wait goes on until the platform is empty.
  co_await UnlessInWormTown([this] { return button_lastPuzzle->isOn && specialPlatform_lastPuzzle->onIt < 1; });
  Follow(bobo, {npc_leader, npc_wise, npc_clumsy});
  IdleLines(NumberedLine("followReminder", 7), NumberedLine("followReminder", 8), NumberedLine("followReminder", 9));
  // A plain wait, since worm town itself is the goal. It is met already if Bobo came here early
  // and the waits above fell through.
  co_await trigger_inWormTown->WaitUntilInside(Ref<NPC>(bobo));
}

Sequence Self::_InFrontOfTheMother() {
  // Track 1 was started in _TheLiftsFoot. Track 2 follows when the mother begins to talk, so her
  // entrance plays without either.
  GameManager::SoundSystem->WorldMusic->StopTrack(1, 5);
  EndGroup();
  npc_clumsy->MultiWalkTo({pos_beforeMotherFall, pos_inFrontOfMother_clumsy});
  npc_leader->MultiWalkTo({pos_beforeMotherFall, pos_inFrontOfMother_leader});
  npc_wise->MultiWalkTo({pos_beforeMotherFall, pos_inFrontOfMother_wise});
  // Takes Bobo from the player. He gets his input back at the end of _TheTalkWithTheMother, two
  // beats later.
  bobo->MultiWalkTo({pos_beforeMotherFall, pos_inFrontOfMother_bobo});
  co_await Arrival(bobo);

  struct Straggler {
    Ref<Villager> villager;
    Place safe, goal;
  };
  const Straggler stragglers[] = {{npc_clumsy, pos_safeBeforeMother_Clumsy, pos_inFrontOfMother_clumsy},
                                  {npc_leader, pos_safeBeforeMother_Leader, pos_inFrontOfMother_leader},
                                  {npc_wise, pos_safeBeforeMother_Wise, pos_inFrontOfMother_wise}};
  // Checked after Bobo has arrived, so distances are measured from his final place. A villager 31
  // units away is moved to his safe point in a puff of smoke, while one at exactly 30 still walks.
  // This matters after a shortcut, when the villagers may be far behind and the wait below would
  // hold the scene for them.
  for (const Straggler& s : stragglers) {
    const Vec2 at = s.villager->bodyTransform->position2();
    if (glm::distance(at, bobo->bodyTransform->position2()) <= stragglerDistance) continue;
    s.villager->Teleport(s.safe, true, false);
    ScreenEffects::S->LaunchPuffParticle(s.villager->bodyTransform->position());
    // The route is given again after the teleport, so the villager walks the last stretch from his
    // new place to the same goal.
    s.villager->MultiWalkTo({pos_beforeMotherFall, s.goal});
  }
  for (const Ref<NPC> v : Three()) co_await Arrival(v);
  // GetEndNPC takes a side: -1 gives the leftmost villager here, where RightmostLeads passes 1.
  const Ref<NPC> leftmost(NPCHelpers::GetEndNPC(-1, Three()));
  co_await Say(leftmost, NumberedLine("mother_encounter", 1), bobo);
}

Sequence Self::_TheMotherRises() {
  AllLookAt(Ref<NPC>(worm_onMother), Four());
  worm_onMother->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Yields::WaitForASec;
  co_await Say(worm_onMother, NumberedLine("mother_encounter", 2), bobo);
  worm_onMother->GetDown();
  co_await Yields::WaitForASec;

  for (const Ref<Worm> worm : randomWorms) {
    // Undoes the setting from _TheDetonatorRoom: from now on these worms may drop again when
    // nobody is near.
    worm->GetDownWhenUndetected = true;
    worm->GetUp();
    worm->LookIntenselyAt(Ref<NPC>(bobo));
  }
  roofParticles->Play();
  LevelSpecific::S->BoboCam->StartShake(0.2f);
  if (SFX_Rumble) SP_RumbleRocks = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Rumble, 1);
  co_await Yields::WaitForThreeThirdSec;
  for (const Ref<NPC> character : Four()) SurpriseHop(*character, 0.3f);
  co_await Yields::WaitForAQuarterSec;

  if (SFX_MotherWormEmerge)
    GameManager::SoundSystem->PlayW_SFX(SFX_MotherWormEmerge, worm_mother->bodyTransform->position2());
  if (rumble_motherEmerge) PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_motherEmerge, 0.2f);
  worm_mother->GetUp();
  // The sound fades within 0.2 seconds, but the camera shake and the falling dust last until she
  // is fully up.
  co_await Over(0.2f, [this](float t) {
    if (SP_RumbleRocks) SP_RumbleRocks->SetMultiplier(1 - t);
  });
  if (SP_RumbleRocks) SP_RumbleRocks->Stop();

  co_await WaitUntil([this] { return worm_mother->isFullyUp(); });
  roofParticles->Stop();
  LevelSpecific::S->BoboCam->StopShake(false);
  AllLookAt(Ref<NPC>(worm_mother), Four());
  worm_mother->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Yields::WaitForASec;
}

// Turns the mother towards the villager before he speaks. Both parameters are taken by value, so
// the coroutine keeps its own copies while it is suspended during the line.
Sequence Self::_VillagerToMother(Ref<Villager> talker, dialogueSegment line) {
  worm_mother->LookIntenselyAt(Ref<NPC>(talker));
  co_await Say(talker, line, worm_mother);
}

Sequence Self::_TheTalkWithTheMother() {
  const auto line = [](int n) { return NumberedLine("mother_encounter", n); };
  GameManager::SoundSystem->WorldMusic->PlayTrack(2, 0);
  co_await Say(worm_mother, line(3), bobo);
  co_await _VillagerToMother(npc_clumsy, line(4));
  co_await Say(worm_mother, line(5), npc_clumsy);
  co_await _VillagerToMother(npc_leader, line(6));
  co_await _VillagerToMother(npc_clumsy, line(7));
  co_await _VillagerToMother(npc_wise, line(8));
  co_await Say(worm_mother, line(9), npc_wise);
  worm_mother->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Yields::WaitForASec;
  co_await Say(worm_mother, line(10), bobo);
  co_await _VillagerToMother(npc_leader, line(11));
  co_await Say(worm_mother, line(12), npc_leader);
  co_await _VillagerToMother(npc_wise, line(13));
  co_await Say(worm_mother, line(14), npc_wise);
  co_await Say(npc_leader, line(15), worm_mother);
  co_await Yields::WaitFor2Secs;

  AllFace(Ref<NPC>(npc_clumsy), {bobo, npc_leader, npc_wise});
  AllLookAt(Ref<NPC>(npc_clumsy), {bobo, npc_leader, npc_wise});
  co_await Say(npc_clumsy, line(16), bobo);
  AllFace(Ref<NPC>(npc_leader), {npc_wise, npc_clumsy, bobo});
  AllLookAt(Ref<NPC>(npc_leader), {bobo, npc_wise, npc_clumsy});
  co_await Say(npc_leader, line(17), npc_clumsy);
  AllFace(Ref<NPC>(npc_wise), {bobo, npc_leader, npc_clumsy});
  AllLookAt(Ref<NPC>(npc_wise), {bobo, npc_leader, npc_clumsy});
  co_await Say(npc_wise, line(18), npc_leader);

  bobo->BehaviorStart_StickToWithOrientation(npc_leader->bodyTransform);
  AllFace(Ref<NPC>(bobo), Three());
  // Bobo's own gaze is left on himself here, which his face shows as looking ahead.
  bobo->LookIntenselyAt(bobo->bodyTransform);
  AllLookAt(Ref<NPC>(bobo), {worm_mother, npc_leader, npc_wise, npc_clumsy});
  co_await Say(npc_leader, line(19), bobo);
  co_await Say(npc_wise, line(20), bobo);
  co_await Say(npc_clumsy, line(21), bobo);

  bobo->PlayerInput();
  bobo->LookStopIntense();
  MainStory_Manager::S->StartNewSegment(Story::motherWorm);
  // Tells SetupAfterTheMother that the worms already stand as the scene left them, and
  // _ErniesRequest that the villagers need no teleport.
  hasBeenSetup = true;
  followGroup.reset();
  SP_RumbleRocks = nullptr;
}

// Ernie.

void Self::SetupAfterTheMother(bool loaded) {
  // A player who comes back down from the shore finds the rope lift at the top, and rides it by its button.
  elevatorButton->Event_ON.Add(this, &Self::RideDownAlone);
  // Rebuilds what the scene would have left behind: the mother up and staying up, and the worm
  // that sat on her down, with its interaction switched off if it has one. After a continuous play
  // the beats have already moved these worms, so the block is skipped.
  if (loaded) {
    for (const Ref<Worm> worm : randomWorms) worm->GetDownWhenUndetected = true;
    worm_mother->GetDownWhenUndetected = false;
    worm_mother->GetUp();
    worm_onMother->GetDownWhenUndetected = true;
    worm_onMother->GetDown();
    if (worm_onMother->actionModule) worm_onMother->actionModule->SetEnabled(false);
  }
  for (const Ref<NPC> v : Three()) v->canSleep = true;
}

Sequence Self::_ErniesRequest() {
  if (!hasBeenSetup) {
    npc_leader->Teleport(Ref<Transform>(&wanderBounds_leader->transform()), true, true);
    npc_wise->Teleport(Ref<Transform>(&wanderBounds_wise->transform()), true, true);
    npc_clumsy->Teleport(Ref<Transform>(&wanderBounds_clumsy->transform()), true, true);
    hasBeenSetup = true;
  }
  ernie->object().SetActive(true);
  // Ends the stare at Bobo that began in _TheMotherRises. The worms would otherwise follow him
  // with their eyes through the whole quest.
  for (const Ref<Worm> worm : randomWorms) worm->LookStopIntense();
  // Each villager gets his area before BehaviorStart_Wander, so he does not set out without
  // bounds.
  npc_leader->wanderRect = wanderBounds_leader;
  npc_wise->wanderRect = wanderBounds_wise;
  npc_clumsy->wanderRect = wanderBounds_clumsy;
  for (const Ref<NPC> v : Three()) v->BehaviorStart_Wander();
  IdleLines(NumberedLine("ernieReminder", 1), NumberedLine("ernieReminder", 2), NumberedLine("ernieReminder", 3));
  worm_mother->GetDownWhenUndetected = false;
  OfferLine(*worm_mother, dial_ernieReminder_mother);
  int n = 1;
  for (const Ref<Worm> worm : {talkingWorm1, talkingWorm2, talkingWorm3}) {
    OfferLine(*worm, NumberedLine("waterWorm", n++));
    worm->GetDownWhenUndetected = true;
  }

  co_await trigger_ernie1->WaitUntilInside(Ref<NPC>(bobo));
  GameManager::SoundSystem->WorldMusic->StopTrack(2, 3);
  co_await Say(ernie, NumberedLine("ernieEncounter", 1), bobo);
  co_await trigger_ernie2->WaitUntilInside(Ref<NPC>(bobo));
  GameManager::SoundSystem->WorldMusic->PlayTrack(3, 0);
  co_await Say(ernie, NumberedLine("ernieEncounter", 2), bobo);

  const Rect body = ernie->bodyBounds();
  // Bobo stops on the side he comes from and faces Ernie, so he does not have to walk through him.
  // If Ernie's body spans x from 10 to 14, Bobo goes to 16 facing left from the right, or to 8
  // facing right from the left. Equal positions count as coming from the left.
  const bool fromTheRight = bobo->bodyTransform->position().x > ernie->bodyTransform->position().x;
  const Vec2 beside = fromTheRight ? Vec2(body.max.x + 2, body.max.y) : Vec2(body.min.x - 2, body.min.y);
  bobo->WalkTo(beside, fromTheRight ? direction::left : direction::right);
  bobo->LookIntenselyAt(Ref<NPC>(ernie));
  co_await Arrival(bobo);
  co_await Say(ernie, NumberedLine("ernieEncounter", 3), bobo);
  bobo->PlayerInput();
  bobo->LookStopIntense();
  MainStory_Manager::S->StartNewSegment(Story::helpErnie);
  hasBeenSetup = true;
}

void Self::TeleportToAfterErnie() {
  const std::pair<Ref<Villager>, Place> places[] = {
      {npc_leader, pos_afterErnie_leader}, {npc_wise, pos_afterErnie_wise}, {npc_clumsy, pos_afterErnie_clumsy}};
  for (const auto& [villager, place] : places) {
    villager->Teleport(place, true, true);
    // Walks to the very place he was just put at: nobody moves, but each now has a target to keep
    // and a direction to face.
    villager->WalkTo(place, direction::right);
  }
  worm_inflatable->GetUp();
}

Sequence Self::_ErniesLift() {
  if (!hasBeenSetup) {
    ernie->object().SetActive(true);
    hasBeenSetup = true;
  }
  // Done on both ways in, fresh or loaded. The villagers wait for Bobo at the spot of the farewell
  // while he is busy with Ernie.
  TeleportToAfterErnie();
  if (BoboCamera_SinglePlayer::S) BoboCamera_SinglePlayer::S->AddTarget(ernie->bodyTransform);
  co_await WaitUntil([this] { return button_ernieElevator->isOn; });
  // Connected before the path is enabled, so the rope follows from the first frame of movement.
  followPath_ernieElevator->Event_OnAfterFrame.Add(this, &Self::UpdateErnieElevator);
  followPath_ernieElevator->Enable(true);
  co_await WaitUntil([this] { return blocker_ernieElevator->isOpen; });
  bobo->BehaviorStart_StickTo(direction::none);
  bobo->LookIntenselyAt(Ref<NPC>(ernie));
  // The blocker may count as open while it is still sliding, so Ernie waits until it stands still
  // before he speaks and walks.
  co_await WaitWhile([this] { return blocker_ernieElevator->isMoving(); });
  co_await Say(ernie, NumberedLine("ernie_end", 1), worm_mother);

  ernie->MoveStart_Walk(NPC::movementEnum::None);
  ernie->WalkTo(pos_ernieInFrontOfMother, direction::none);
  // The player stays held until Ernie is at least 2 units to the left of Bobo: with Bobo at x 50,
  // that is 48 or less. He therefore cannot block Ernie at the gate.
  co_await WaitUntil([this] { return ernie->bodyTransform->position().x <= bobo->bodyTransform->position().x - 2; });
  // The camera lets go of Ernie while he still exists, because his object is destroyed a few lines
  // below.
  if (BoboCamera_SinglePlayer::S) BoboCamera_SinglePlayer::S->RemoveTarget(ernie->bodyTransform);
  bobo->PlayerInput();

  // A player who walks beside him all the way would keep him in sight for ever: once he has arrived, the swap is
  // made where he stands.
  co_await WaitUntil([this] { return !ernie->bodyRenderer->isVisible() || ernie->onTarget; });
  ernie->object().Destroy();
  ShowWaitingErnie();
  worm_mother->LookIntenselyAt(Ref<NPC>(ernie_afterQuest));
  co_await trigger_ernieEnd->WaitUntilInside(Ref<NPC>(bobo));

  // The talk does not wait for Bobo to arrive; he takes his place beside Ernie while the mother
  // begins.
  bobo->WalkTo(pos_nextToErnie, direction::left);
  bobo->LookIntenselyAt(Ref<NPC>(worm_mother));
  ernie_afterQuest->LookIntenselyAt(Ref<NPC>(worm_mother));
  co_await Say(worm_mother, NumberedLine("ernie_end", 2), ernie_afterQuest);
  co_await Say(ernie_afterQuest, NumberedLine("ernie_end", 3), worm_mother);
  co_await Say(worm_mother, NumberedLine("ernie_end", 4), ernie_afterQuest);
  worm_mother->LookIntenselyAt(Ref<NPC>(bobo));
  ernie_afterQuest->LookIntenselyAt(Ref<NPC>(bobo));
  bobo->LookIntenselyAt(Ref<NPC>(ernie_afterQuest));
  co_await Say(ernie_afterQuest, NumberedLine("ernie_end", 5), bobo);
  bobo->LookIntenselyAt(Ref<NPC>(worm_mother));
  co_await Say(worm_mother, NumberedLine("ernie_end", 6), bobo);
  bobo->PlayerInput();
  MainStory_Manager::S->StartNewSegment(Story::backToMother);
  hasBeenSetup = true;
}

Sequence Self::_TheFarewell() {
  // After a start at backToMother, this puts in place what _ErniesLift would have left: the
  // villagers at the farewell spot and ernie_afterQuest instead of the Ernie of the quest.
  if (!hasBeenSetup) {
    TeleportToAfterErnie();
    ShowWaitingErnie();
    RemoveQuestErnie();
    hasBeenSetup = true;
  }
  OfferLine(*worm_mother, dial_ernie_endReminder_Mother);
  OfferLine(*ernie_afterQuest, dial_ernie_endReminder_Ernie);
  co_await trigger_afterErnie->WaitUntilInside(Ref<NPC>(bobo));

  bobo->BehaviorStart_StickToWithOrientation(npc_wise->bodyTransform);
  AllLookAt(Ref<NPC>(bobo), Three());
  bobo->LookIntenselyAt(Ref<NPC>(npc_leader));
  co_await Say(npc_leader, NumberedLine("afterErnie", 1), bobo);
  bobo->LookIntenselyAt(Ref<NPC>(npc_wise));
  co_await Say(npc_wise, NumberedLine("afterErnie", 2), bobo);
  bobo->LookIntenselyAt(Ref<NPC>(npc_clumsy));
  co_await Say(npc_clumsy, NumberedLine("afterErnie", 3), bobo);
  bobo->LookIntenselyAt(Ref<NPC>(npc_wise));
  co_await Say(npc_wise, NumberedLine("afterErnie", 4), bobo);

  AllLookAt(Ref<NPC>(worm_inflatable), Four());
  co_await Yields::WaitForASec;
  inflatableWorm_leash->SetActive(true);
  worm_inflatable->PumpItUp();
  bobo->FX_Shake(0.075f, 0.075f, 0.5f);
  bobo->Act(expressionEnum::surprised, 0.5f, false);
  co_await Yields::WaitFor2Secs;
  co_await Say(npc_wise, NumberedLine("afterErnie", 5), bobo);
  bobo->PlayerInput();
  LookingHelpers::StopLookingIntensely(Four());
  MainStory_Manager::S->StartNewSegment(Story::lakeBoss);
  hasBeenSetup = true;
  // The numbers do not follow the order of the villagers: npc_leader has reminder 2, npc_wise 1
  // and npc_clumsy 3.
  npc_leader->SetDialogues({NumberedLine("afterErnie_Reminder", 2)});
  npc_wise->SetDialogues({NumberedLine("afterErnie_Reminder", 1)});
  npc_clumsy->SetDialogues({NumberedLine("afterErnie_Reminder", 3)});
  for (const Ref<NPC> v : Three()) v->SetCanTalk(true);
}

// A fresh pass comes from _TheFarewell, where the worm is already pumped up and on its leash and
// the waiting Ernie is shown, so it just gets new lines. A loaded start builds that state and
// hides the three villagers.
void Self::AfterTheMine(bool loaded) {
  if (loaded) {
    for (const Ref<NPC> v : Three()) v->object().SetActive(false);
    worm_inflatable->GetUp();
    worm_inflatable->PumpItUp();
    inflatableWorm_leash->SetActive(true);
    ShowWaitingErnie();
    RemoveQuestErnie();
    WormTownReminders();
    hasBeenSetup = true;
  }
  OfferLine(*worm_inflatable, dial_afterErnie_onLeash);
  OfferLine(*ernie_afterQuest, dial_afterErnie_ernieReminder);
  OfferLine(*worm_mother, dial_afterErnie_motherReminder);
}

// Sets the state outright and needs no loaded flag, because nothing here depends on what was done
// before. Beyond the lakeBoss scene it adds the forest villager and the water, and gives the worms
// their closing lines.
void Self::AfterTheEnd() {
  for (const Ref<NPC> v : Three()) v->object().SetActive(false);
  worm_inflatable->GetUp();
  worm_inflatable->PumpItUp();
  inflatableWorm_leash->SetActive(true);
  OfferLine(*worm_inflatable, dial_afterErnie_onLeash);
  ShowWaitingErnie();
  RemoveQuestErnie();
  OfferLine(*ernie_afterQuest, dial_afterEnd_Ernie);
  OfferLine(*worm_mother, dial_afterEnd_motherWorm);
  worm_mother->GetDownWhenUndetected = false;
  worm_mother->GetUp();
  int n = 1;
  for (const Ref<Worm> worm : {talkingWorm1, talkingWorm2, talkingWorm3})
    OfferLine(*worm, NumberedLine("afterEnd_worm", n++));
  villager_afterEnd->object().SetActive(true);
  OfferLine(*villager_afterEnd, dial_afterEnd_forestVillager);
  wrapper_water->SetActive(true);
}

// Ernie is activated first and then told to walk to the point where he already stands, which keeps
// him there without turning him to a side.
void Self::ShowWaitingErnie() {
  ernie_afterQuest->object().SetActive(true);
  ernie_afterQuest->MoveStart_Walk(NPC::movementEnum::None);
  ernie_afterQuest->WalkTo(ernie_afterQuest->bodyTransform->position2(), direction::none);
}

void Self::RemoveQuestErnie() {
  // Takes away just the component and leaves its object, where _ErniesLift destroys the whole
  // object. An empty reference is allowed and makes this do nothing.
  if (ernie) ernie->DestroyComponent();
}

void Self::WormTownReminders() {
  int n = 1;
  for (const Ref<Worm> worm : {talkingWorm1, talkingWorm2, talkingWorm3}) {
    OfferLine(*worm, NumberedLine("afterErnie_wormReminder", n++));
    worm->GetDownWhenUndetected = true;
  }
}

// The ropes.

void Self::RideDownAlone(bool /*instant*/) {
  // A push during the ride or after it does nothing. Besides restarting the lift, a second pass
  // would subscribe UpdateElevator once more.
  if (elevator->enabled() || elevator->isDone) return;
  SetupLinerenderers();
  elevator->Event_OnAfterFrame.Add(this, &Self::UpdateElevator);
  elevator->Enable(true);
}

// Moves just the lower ends, point 1 of each rope; point 0 is the fixed upper end from
// SetupLinerenderers. The positions are read from the pins, so the progress and direction passed
// in are not needed. Resizing to 2 makes sure point 1 exists and keeps a point 0 that is already
// there.
void Self::UpdateElevator(float /*t*/, bool /*goingForward*/) {
  lr_elevatorL->points.resize(2);
  lr_elevatorR->points.resize(2);
  lr_elevatorL->points[1] = elevator_pinDown_L->position();
  lr_elevatorR->points[1] = elevator_pinDown_R->position();
}

void Self::UpdateErnieElevator(float /*t*/, bool /*goingForward*/) {
  ernieElevator_lr->points.resize(2);
  // On Ernie's lift the moving end is the upper one, the reverse of the rope lift. Its fixed point
  // 0 is the lower end.
  ernieElevator_lr->points[1] = ernieElevator_lineUP->position();
}

// The pins give world positions, so the ropes are switched to world space first; in local space
// they would be drawn shifted by their own transform. After the fixed ends are set, both update
// functions are called once to place the moving ends, so the ropes look right before the lifts
// run. Also offered as an action in Describe.
void Self::SetupLinerenderers() {
  for (const Ref<LineRenderer> rope : {lr_elevatorL, lr_elevatorR, ernieElevator_lr}) {
    rope->worldSpace = true;
    rope->points.resize(2);
  }
  lr_elevatorL->points[0] = elevator_pinUp_L->position();
  lr_elevatorR->points[0] = elevator_pinUp_R->position();
  ernieElevator_lr->points[0] = ernieElevator_lineDown->position();
  UpdateElevator(0, true);
  UpdateErnieElevator(0, true);
}

// The small steps.

Self::Group Self::Three() const { return {npc_leader, npc_wise, npc_clumsy}; }

Self::Group Self::Four() const { return {bobo, npc_leader, npc_wise, npc_clumsy}; }

bool Self::InWormTown() const { return trigger_inWormTown->IsInside(Ref<NPC>(bobo)); }

// Worm town is tested first, so once Bobo is there the condition is not evaluated at all. It is
// moved into the returned wait, which therefore owns it after this call has returned; this event
// is held by plain pointer and must outlive the wait.
WaitUntil Self::UnlessInWormTown(Callback<bool()> condition) const {
  return WaitUntil([this, condition = std::move(condition)] { return InWormTown() || condition(); });
}

void Self::Follow(Ref<NPC> leader, const Group& followers) {
  // The old group is killed before the new one starts, so a villager is not steered by two groups
  // at once.
  EndGroup();
  followGroup = FollowersManager::S().StartFollowing(leader, followers);
}

// The villager furthest to the right leads, so with the goal to the right nobody has to push past
// the others. He is in order as well, so StartFollowing receives him both as leader and in the
// list. The walk is given after Follow, which has by then ended the group he was in.
void Self::RightmostLeads(const Group& order, Place to) {
  const Ref<NPC> leader(NPCHelpers::GetEndNPC(1, order));
  Follow(leader, order);
  leader->WalkTo(to, direction::none);
}

void Self::EndGroup() {
  // Killing first and then clearing the pointer makes a second call harmless, which matters
  // because Follow calls this each time, whether a group is running or not.
  if (followGroup) followGroup->Kill();
  followGroup.reset();
}

// The arguments go to npc_leader, npc_wise and npc_clumsy in that order, whatever order the
// current group has.
void Self::IdleLines(const dialogueSegment& leader, const dialogueSegment& wise, const dialogueSegment& clumsy) {
  OfferLine(*npc_leader, leader);
  OfferLine(*npc_wise, wise);
  OfferLine(*npc_clumsy, clumsy);
}

// The target is skipped, so callers can pass Four() even when the one to look at is among them.
// The gaze lasts until LookStopIntense, StopLookingIntensely or a new target, so a beat has to end
// it itself.
void Self::AllLookAt(Ref<NPC> target, const Group& who) {
  for (const Ref<NPC> c : who)
    if (c != target) c->LookIntenselyAt(target);
}

// Sets the behaviour and not just the gaze, so whoever is passed stops walking or following to
// stand and face the target. Bobo then needs PlayerInput afterwards to move again.
void Self::AllFace(Ref<NPC> target, const Group& who) {
  for (const Ref<NPC> c : who)
    if (c != target) c->BehaviorStart_StickToWithOrientation(target->bodyTransform);
}

void Self::SurpriseHop(NPC& character, float expressionSeconds) {
  character.Jump(1, false, NPC::movementEnum::None);
  character.Act(expressionEnum::surprised, expressionSeconds, true);
}
