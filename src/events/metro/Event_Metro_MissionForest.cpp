/*
 * Plays the base scenes around the forest boss, chosen by the story segment that is current when
 * EventsCoroutine runs. At forestBoss it sets out the briefing and, if Bobo comes straight from
 * the boss scene, adds a talk at the beds. At forestReport it plays the party in three dialogue
 * parts, then advances the story and rearranges the base behind a closed transition. Once the
 * story stands past forestReport it starts the mountain script, and hasBeenSetup tells that script
 * whether the base is already arranged. Waits on walks are capped in time, and the scenes that
 * take Bobo over end with PlayerInput.
 */
#include "events/metro/Event_Metro_MissionForest.h"

#include <initializer_list>

#include "areas/forest/Forest_BossManager.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "core/persistence/DataManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "events/Beats.h"
#include "events/metro/Event_Metro_MissionMountain.h"
#include "npcs/MiniFrog.h"
#include "npcs/Villager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/util/WorldBounds.h"
#include "services/util/Yields.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Metro_MissionForest;

namespace {

// Must stay above the dial_ constants: objects at namespace scope are initialized in order of
// definition within a source file, and each constant below calls Add on this one. Its internal
// linkage keeps it apart from the object of the same name in the mountain script.
EventLines lines;
const dialogueSegment dial_forestBossExplain = lines.Add("forestBoss_question");
const dialogueSegment dial_BossFailed = lines.Add("forestBoss_fail");
const dialogueSegment dial_mountainBossExplain = lines.Add("mountainBoss_question");
const dialogueSegment dial_GoofyBefMountain = lines.Add("mountainBoss_VrRoom");
const dialogueSegment dial_mountainVillagerBefMountain = lines.Add("mountainBoss_valleyGuy");
const dialogueSegment dial_workshop_forestBoss = lines.Add("workshop_forestBoss");
const dialogueSegment dial_workshop_mountainBoss = lines.Add("workshop_mountainBoss");
const dialogueSegment dial_forestBoss_celeb1 = lines.Add("forestBoss_celeb1");
const dialogueSegment dial_forestBoss_celeb2 = lines.Add("forestBoss_celeb2");
const dialogueSegment dial_forestBoss_celeb3 = lines.Add("forestBoss_celeb3");
const dialogueSegment dial_forestBoss_celeb9 = lines.Add("forestBoss_celeb9");
const dialogueSegment dial_forestBoss_celeb10 = lines.Add("forestBoss_celeb10");
const dialogueSegment dial_forestBoss_celeb11 = lines.Add("forestBoss_celeb11");
const dialogueSegment dial_forestBoss_celeb12 = lines.Add("forestBoss_celeb12");
const dialogueSegment dial_forestBoss_celeb13 = lines.Add("forestBoss_celeb13");
const dialogueSegment dial_forestBoss_celeb14 = lines.Add("forestBoss_celeb14");
const dialogueSegment dial_forestBoss_celeb15 = lines.Add("forestBoss_celeb15");
const dialogueSegment dial_forestBoss_celeb16 = lines.Add("forestBoss_celeb16");
const dialogueSegment dial_forestBoss_celeb17 = lines.Add("forestBoss_celeb17");
const dialogueSegment dial_forestBoss_celeb18 = lines.Add("forestBoss_celeb18");
const dialogueSegment dial_forestBoss_celeb19 = lines.Add("forestBoss_celeb19");
const dialogueSegment dial_forestBoss_celeb20 = lines.Add("forestBoss_celeb20");
const dialogueSegment dial_forestBoss_celeb21 = lines.Add("forestBoss_celeb21");
const dialogueSegment dial_forestBoss_celeb22 = lines.Add("forestBoss_celeb22");
const dialogueSegment dial_forestBoss_celeb23 = lines.Add("forestBoss_celeb23");
const dialogueSegment dial_forestBoss_celeb24 = lines.Add("forestBoss_celeb24");
const dialogueSegment dial_forestBoss_celeb25 = lines.Add("forestBoss_celeb25");
const dialogueSegment dial_forestBoss_celeb26 = lines.Add("forestBoss_celeb26");
const dialogueSegment dial_forestBoss_celeb27 = lines.Add("forestBoss_celeb27");
const dialogueSegment dial_forestBoss_celeb28 = lines.Add("forestBoss_celeb28");
const dialogueSegment dial_forestBoss_celeb29 = lines.Add("forestBoss_celeb29");
const dialogueSegment dial_forestBoss_celeb30 = lines.Add("forestBoss_celeb30");
constexpr float transitionSeconds = 1;
/// The longest that a walk may hold the story, or a character take to leave the screen, with the controls off.
constexpr float walkSeconds = 10;
constexpr float shakeX = 0.075f, shakeY = 0.075f;

// The walk goes to the spot the teleport has just reached, so it covers no distance; it replaces
// whatever walk target was there before and carries the facing. Without a facing, direction::none
// is passed on.
void TeleportAndWalk(NPC& who, Ref<Transform> where, direction facing = direction::none) {
  who.Teleport(where);
  who.WalkTo(where, facing);
}

}  // namespace

// The strings are keys of their own: renaming a member leaves its key as it was, so the two have
// to be kept in step by hand.
void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("NPC_Leader", &Self::NPC_Leader)
      .Required("NPC_Wise", &Self::NPC_Wise)
      .Required("NPC_Goofy", &Self::NPC_Goofy)
      .Required("NPC_FromValley", &Self::NPC_FromValley)
      .Required("Position_Whiteboard", &Self::Position_Whiteboard)
      .Required("Position_Workshop", &Self::Position_Workshop)
      .Required("Bounds_Workshop", &Self::Bounds_Workshop)
      .Required("Position_Computers", &Self::Position_Computers)
      .Required("Bounds_Computers", &Self::Bounds_Computers)
      .Required("Scene_ForestBoss", &Self::Scene_ForestBoss)
      .Required("Pos_NearBed", &Self::Pos_NearBed)
      .Required("Pos_BossRespawn", &Self::Pos_BossRespawn)
      .Required("camBounds_Beds", &Self::camBounds_Beds)
      .Required("Sprite_ForestBossInstructions", &Self::Sprite_ForestBossInstructions)
      .Required("Sprite_MountainBossInstructions", &Self::Sprite_MountainBossInstructions)
      .Required("Wrapper_WorkshopForestBoss", &Self::Wrapper_WorkshopForestBoss)
      .Required("Wrapper_WorkshopMountainBoss", &Self::Wrapper_WorkshopMountainBoss)
      .Required("MiniFrog", &Self::MiniFrog)
      .Required("scene_forest", &Self::scene_forest)
      .Required("camBounds_Celebration", &Self::camBounds_Celebration)
      .Required("camBounds_Celebration2", &Self::camBounds_Celebration2)
      .Required("Pos_CelebrationLeader", &Self::Pos_CelebrationLeader)
      .Required("Pos_CelebrationWise", &Self::Pos_CelebrationWise)
      .Required("Pos_CelebrationBobo", &Self::Pos_CelebrationBobo)
      .Required("Pos_CelebrationGoofy", &Self::Pos_CelebrationGoofy)
      .Required("Pos_CelebrationGoofyTeleport", &Self::Pos_CelebrationGoofyTeleport)
      .Required("Pos_MountainVillager", &Self::Pos_MountainVillager)
      .Required("Pos_MountainVillagerCompRoom", &Self::Pos_MountainVillagerCompRoom)
      .Required("script_MissionMountain", &Self::script_MissionMountain);
}
ENGINE_COMPONENT(Event_Metro_MissionForest);

// Covers the lines registered through lines.Add above; a dialogue started by a bare name would not
// be checked here.
void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

// The briefing returns at once, so nothing is handed over while the boss is still to be fought.
// The party runs on into the last test, which reads the segment afresh: _TheParty has moved the
// story to seeWiseOne by then, so the mountain script starts in the same run. A load at a later
// segment skips both scenes and hands over with missionPlaced still false. Before forestBoss none
// of the tests holds and the base is left alone.
Sequence Self::EventsCoroutine() {
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  bool missionPlaced = false;
  if (story->IsCurrent(Story::forestBoss)) co_return co_await _TheBriefing();
  if (story->IsCurrent(Story::forestReport)) {
    co_await _TheParty();
    missionPlaced = true;
  }
  if (story->CurrentSegment() > Story::forestReport) HandOver(missionPlaced);
}

// The forest mission: the leader at the whiteboard, the wise one among the props, the goofy one at the computers.
Sequence Self::_TheBriefing() {
  // The scene pointer is tested before its name is read, so an unset Scene_ForestBoss simply
  // counts as not coming from the fight.
  const bool backFromTheBoss = Scene_ForestBoss && GameManager::LastRuntimePlayedScene == Scene_ForestBoss->SceneName;
  Sprite_ForestBossInstructions->SetEnabled(true);
  TeleportAndWalk(*NPC_Leader, Position_Whiteboard);
  OfferLine(*NPC_Leader, dial_forestBossExplain);
  OfferLine(*NPC_Wise, dial_workshop_forestBoss);
  SendToTheWorkshop(*NPC_Wise);
  Wrapper_WorkshopForestBoss->SetActive(true);
  if (backFromTheBoss) co_await _BackFromALostFight();
  // The frog shows up from the first counted attempt on. A missing key reads as 0 and leaves him
  // as the scene has him, while a count of 1 is enough to activate him and point him at the forest
  // scene.
  if (DataManager::Get<int>(Forest_BossManager::attemptsKey, 0) > 0) {
    MiniFrog->object().SetActive(true);
    MiniFrog->Scene_ToTeleport = scene_forest;
  }
  SendToTheComputers(*NPC_Goofy);
}

// A win would have moved the story on: coming back at this index, Bobo lost, and wakes at the beds.
Sequence Self::_BackFromALostFight() {
  // Camera, Bobo and the goofy one are all put in place before the wait on the transition, so the
  // talk opens on a finished picture: Bobo faces right, the goofy one faces left.
  LevelSpecific::S->BoboCam->InstantBounds(camBounds_Beds.get());
  bobo->Teleport(Pos_BossRespawn);
  bobo->WalkTo(Pos_BossRespawn, direction::right);
  TeleportAndWalk(*NPC_Goofy, Pos_NearBed, direction::left);
  NPC_Goofy->LookIntenselyAt(Ref<NPC>(bobo));
  co_await NoTransition();
  co_await Say(NPC_Goofy, dial_BossFailed, bobo, DialMove::Talker);
  NPC_Goofy->LookStopIntense();
  NPC_Goofy->WalkTo(Position_Computers, direction::right);
  // He is given up to walkSeconds, 10 seconds, to leave the picture before SendToTheComputers
  // teleports him the rest of the way. The limit keeps a blocked walk from holding the player's
  // controls for good.
  co_await OutOfSightWithin(NPC_Goofy, walkSeconds);
  SendToTheComputers(*NPC_Goofy);
  bobo->PlayerInput();
}

// Back from the won fight: a party, and a stranger from the valley who wants to join.
Sequence Self::_TheParty() {
  PlaceForTheParty();
  co_await NextFrame;
  LevelSpecific::S->BoboCam->InstantBounds(camBounds_Celebration.get());
  co_await NoTransition();
  co_await _TheNewcomer();
  co_await _TheSquabble();
  co_await _TheDance();

  co_await Yields::WaitForASec;
  // The order matters from here: the screen has to be fully closed before the segment changes and
  // the characters jump to their new places, and NoTransition is what waits for that. The second
  // NoTransition holds the controls back until the picture is open again.
  TransitionModule::S->Close(transitionSeconds);
  co_await NoTransition();
  // Releases the bounds that _TheNewcomer registered; the first celebration bounds were already
  // released there.
  camBounds_Celebration2->ForceUnregister();
  // The segment moves on only after the whole party, so a run that starts while the story is still
  // at forestReport plays the party from its beginning.
  MainStory_Manager::S->StartNewSegment(Story::seeWiseOne, false);
  PlaceForTheMountain();
  co_await Yields::WaitForASec;
  TransitionModule::S->Open(transitionSeconds);
  co_await NoTransition();
  bobo->PlayerInput();
}

// The goofy one starts at a separate teleport point, from which _TheNewcomer walks him in. The
// three villagers are barred from being talked to during the scene; for the wise one
// SendToTheWorkshop lifts that again. Only the leader and the wise one are already dancing and
// looking at Bobo when the scene opens.
void Self::PlaceForTheParty() {
  TeleportAndWalk(*NPC_Leader, Pos_CelebrationLeader, direction::left);
  TeleportAndWalk(*NPC_Wise, Pos_CelebrationWise, direction::right);
  TeleportAndWalk(*bobo, Pos_CelebrationBobo);
  TeleportAndWalk(*NPC_Goofy, Pos_CelebrationGoofyTeleport);
  for (const Ref<Villager> who : {NPC_Goofy, NPC_Leader, NPC_Wise}) who->SetCanTalk(false);
  for (const Ref<Villager> who : {NPC_Leader, NPC_Wise}) {
    who->LookIntenselyAt(Ref<NPC>(bobo));
    who->Act(expressionEnum::happy, 0);
    who->Dance(true);
  }
}

// Walks are started without being awaited, so the goofy one and the newcomer come in while the
// leader and the wise one talk. The scene catches up with them at the two ArrivalWithin calls,
// before anybody reacts to the newcomer.
Sequence Self::_TheNewcomer() {
  const Ref<Villager> leader = NPC_Leader, wise = NPC_Wise, goofy = NPC_Goofy, newcomer = NPC_FromValley;
  goofy->WalkTo(Pos_CelebrationGoofy, direction::left);
  bobo->LookIntenselyAt(Ref<NPC>(leader));
  co_await Say(leader, dial_forestBoss_celeb1, bobo);
  bobo->LookIntenselyAt(Ref<NPC>(wise));
  // Enabled before any look or walk is asked of him. He gets his walk one line of dialogue later,
  // while the others are still busy with Bobo.
  newcomer->Enable();
  newcomer->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Say(wise, dial_forestBoss_celeb2, bobo);
  bobo->LookIntenselyAt(Ref<NPC>(leader));
  newcomer->WalkTo(Pos_MountainVillager, direction::right);
  co_await Say(leader, dial_forestBoss_celeb3, bobo);

  // The wider part of the scene waits for the goofy one, then changes camera bounds: the first are
  // released before the second are registered, so the two are not held together. After 10 seconds
  // the story goes on even if he is stuck.
  co_await ArrivalWithin(goofy, walkSeconds);
  camBounds_Celebration->ForceUnregister();
  camBounds_Celebration2->ForceRegister();
  co_await ArrivalWithin(newcomer, walkSeconds);
  bobo->LookIntenselyAt(Ref<NPC>(newcomer));
  for (const Ref<Villager> who : {wise, leader, goofy}) {
    who->LookIntenselyAt(Ref<NPC>(newcomer));
    who->Dance(false);
  }
  bobo->BehaviorStart_StickTo(direction::left);
  for (const Ref<Villager> who : {wise, leader, goofy}) who->BehaviorStart_StickTo(direction::left);
  bobo->Jump(1);
  bobo->Act(expressionEnum::surprised, 0.2f);
  for (const Ref<Villager> who : {wise, leader, goofy}) {
    who->Jump(1);
    who->Act(expressionEnum::surprised, 0);
    // The shake is not ended here. _TheSquabble kills it for the leader and the goofy one at its
    // start and for the wise one some lines later, so a change to either method has to keep the
    // three calls paired.
    who->FX_Shake(shakeX, shakeY, 0);
  }
  co_await Say(newcomer, dial_forestBoss_celeb9, bobo, DialMove::NoneAndNoDirection);
  co_await Say(goofy, dial_forestBoss_celeb10, newcomer, DialMove::NoneAndNoDirection);
  co_await Say(leader, dial_forestBoss_celeb11, newcomer, DialMove::NoneAndNoDirection);
  co_await Say(wise, dial_forestBoss_celeb12, newcomer, DialMove::NoneAndNoDirection);
}

// Looks and faces are set before the line they belong to, because Say is awaited and anything
// after it shows only once the line is over. The leader turns from the goofy one to the newcomer,
// back to the goofy one for one line, and then to the newcomer again.
Sequence Self::_TheSquabble() {
  const Ref<Villager> leader = NPC_Leader, wise = NPC_Wise, goofy = NPC_Goofy, newcomer = NPC_FromValley;
  leader->LookIntenselyAt(Ref<NPC>(goofy));
  leader->FX_KillShake();
  leader->Act(expressionEnum::mad, 0);
  goofy->LookIntenselyAt(Ref<NPC>(leader));
  goofy->FX_KillShake();
  co_await Say(leader, dial_forestBoss_celeb13, goofy, DialMove::NoneAndNoDirection);
  co_await Say(goofy, dial_forestBoss_celeb14, leader, DialMove::NoneAndNoDirection);

  goofy->Act(expressionEnum::none, 0);
  leader->Act(expressionEnum::none, 0);
  EveryoneLooksAt(newcomer, newcomer);
  bobo->BehaviorStart_StickTo(direction::left);
  co_await Say(newcomer, dial_forestBoss_celeb15, bobo);

  wise->FX_KillShake();
  leader->BehaviorStart_StickTo(direction::right);
  leader->Act(expressionEnum::passive, 0);
  leader->LookIntenselyAt(Ref<NPC>(goofy));
  co_await Say(goofy, dial_forestBoss_celeb16, leader, DialMove::NoneAndNoDirection);

  leader->LookIntenselyAt(Ref<NPC>(newcomer));
  leader->BehaviorStart_StickTo(direction::left);
  leader->Act(expressionEnum::none, 0);
  wise->Act(expressionEnum::none, 0);
  co_await Say(newcomer, dial_forestBoss_celeb17, leader);
  co_await Say(wise, dial_forestBoss_celeb18, newcomer);
  co_await Say(newcomer, dial_forestBoss_celeb19, wise);
}

Sequence Self::_TheDance() {
  const Ref<Villager> leader = NPC_Leader, wise = NPC_Wise, goofy = NPC_Goofy, newcomer = NPC_FromValley;
  // Sends him three units to the right of his earlier place: from x = 10 he would go to x = 13.
  // The lines between here and the ArrivalWithin below play while he walks.
  newcomer->WalkTo(Pos_MountainVillager->position2() + Vec2(3, 0), direction::right);
  EveryoneLooksAt(goofy, goofy);
  co_await Say(goofy, dial_forestBoss_celeb20, goofy);

  EveryoneLooksAt(wise, wise);
  // Rotation is frozen for the length of the jump and the line, then released right after it. The
  // same pair comes again for the wise one and for the goofy one below; a freeze without its
  // release would stay on the body after the party.
  wise->bodyRb->SetFreezeRotation(true);
  wise->Jump(1);
  co_await Say(wise, dial_forestBoss_celeb21, bobo);

  wise->bodyRb->SetFreezeRotation(false);
  EveryoneLooksAt(newcomer, newcomer);
  co_await ArrivalWithin(newcomer, walkSeconds);
  co_await Say(newcomer, dial_forestBoss_celeb22, bobo);
  co_await Say(leader, dial_forestBoss_celeb23, newcomer);
  co_await Say(newcomer, dial_forestBoss_celeb24, bobo);
  co_await Say(goofy, dial_forestBoss_celeb25, newcomer);
  co_await Say(newcomer, dial_forestBoss_celeb26, bobo);

  co_await Yields::WaitForASemiSec;
  for (const Ref<Villager> who : {leader, wise, goofy, newcomer}) who->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Say(leader, dial_forestBoss_celeb27, bobo);

  wise->Act(expressionEnum::happy, 0);
  wise->Jump(1);
  wise->bodyRb->SetFreezeRotation(true);
  wise->Dance(true);
  newcomer->Act(expressionEnum::excited, 0);
  co_await Say(wise, dial_forestBoss_celeb28, bobo);

  wise->bodyRb->SetFreezeRotation(false);
  goofy->Act(expressionEnum::happy, 0);
  goofy->bodyRb->SetFreezeRotation(true);
  goofy->Jump(1);
  newcomer->Dance(true);
  goofy->Dance(true);
  co_await Say(goofy, dial_forestBoss_celeb29, bobo);

  goofy->bodyRb->SetFreezeRotation(false);
  // The dances started from here back to the wise one's are left running on purpose of the scene's
  // end: PlaceForTheMountain stops them for all five once the screen is closed.
  leader->Dance(true);
  leader->LookIntenselyAt(Ref<NPC>(newcomer));
  bobo->Dance(true);
  co_await Say(newcomer, dial_forestBoss_celeb30, bobo);
}

// Behind the closed screen after the party: the base as the mountain mission wants it.
void Self::PlaceForTheMountain() {
  // Clears what the party left on the five characters, looks, dances and faces, before new orders
  // are given. Bobo is listed too, since he ends the party dancing and staring at the newcomer or
  // the leader's last target would otherwise stay set.
  for (const Ref<NPC> who :
       {Ref<NPC>(bobo), Ref<NPC>(NPC_Leader), Ref<NPC>(NPC_Wise), Ref<NPC>(NPC_Goofy), Ref<NPC>(NPC_FromValley)}) {
    who->LookStopIntense();
    who->Dance(false);
    who->Act(expressionEnum::none, 0);
  }
  TeleportAndWalk(*NPC_Leader, Position_Whiteboard);
  OfferLine(*NPC_Leader, dial_mountainBossExplain);
  OfferLine(*NPC_Wise, dial_workshop_mountainBoss);
  SendToTheWorkshop(*NPC_Wise);
  NPC_FromValley->Teleport(Pos_MountainVillagerCompRoom);
  OfferLine(*NPC_FromValley, dial_mountainVillagerBefMountain);
  NPC_FromValley->WalkTo(Pos_MountainVillagerCompRoom);
  SendToTheComputers(*NPC_Goofy);
  OfferLine(*NPC_Goofy, dial_GoofyBefMountain);
  Sprite_MountainBossInstructions->SetEnabled(true);
  Wrapper_WorkshopMountainBoss->SetActive(true);
}

// The wander rectangle is set before wandering starts, so the first stroll already has its bounds.
// Talking is switched on here because PlaceForTheParty switched it off for the wise one.
void Self::SendToTheWorkshop(Villager& who) {
  who.SetCanTalk(true);
  who.Teleport(Position_Workshop, true, true);
  who.wanderRect = Bounds_Workshop;
  who.BehaviorStart_Wander();
}

// Serves the briefing, the end of the talk at the beds and the rearranged base alike, so the goofy
// one ends up in the same bounds whichever way the player came.
void Self::SendToTheComputers(Villager& who) {
  who.Teleport(Position_Computers);
  who.wanderRect = Bounds_Computers;
  who.BehaviorStart_Wander();
}

// Bobo turns in any case; `except` is compared with the villagers alone. The target is left out by
// a test of his own, so with the newcomer as target it is Bobo, the leader, the wise one and the
// goofy one who turn.
void Self::EveryoneLooksAt(Ref<Villager> target, Ref<Villager> except) {
  bobo->LookIntenselyAt(Ref<NPC>(target));
  for (const Ref<Villager> who : {NPC_Leader, NPC_Wise, NPC_Goofy, NPC_FromValley})
    if (who != except && who != target) who->LookIntenselyAt(Ref<NPC>(target));
}

// After the party the newcomer is already enabled and the base arranged, so the mountain script is
// told to skip its own placing. On a load nothing of that has happened: he is enabled here and the
// flag goes over as false. The flag has to be written before StartEvent, since the script reads it
// while it runs.
void Self::HandOver(bool missionPlaced) {
  if (!missionPlaced) NPC_FromValley->Enable();
  script_MissionMountain->hasBeenSetup = missionPlaced;
  script_MissionMountain->StartEvent();
}
