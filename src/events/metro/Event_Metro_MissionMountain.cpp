/*
 * Carries the base from the gift of the water hat to the power cut, picking its scenes by the
 * current story segment. At seeWiseOne it hands out the hat, during the mountain segments it
 * places the villagers, and at mountainReport it plays party, alarm, blackout and worm in a row
 * before moving the story to restorePower. Past mountainReport it starts the electric puzzle. The
 * flag hasBeenSetup is shared by these paths and by the neighbouring scripts: it says that the
 * base is already arranged, so that nobody is placed twice.
 */
#include "events/metro/Event_Metro_MissionMountain.h"

#include "areas/metro/Metro_ChampagneBottle.h"
#include "areas/metro/Metro_RedAlertLights.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "core/persistence/DataManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "events/metro/Event_Metro_ElectricPuzzle.h"
#include "npcs/MiniFrog.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/input/RumbleInstance.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/WorldBounds.h"
#include "services/util/Yields.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Metro_MissionMountain;

namespace {

// Has to be defined before the dial_ constants, which call Add on it during their own
// initialization; within one source file that runs from top to bottom.
EventLines lines;
const dialogueSegment dial_mountainBoss_VrRoom = lines.Add("mountainBoss_VrRoom");
const dialogueSegment dial_waterCanOffer = lines.Add("waterCanOffer");
const dialogueSegment dial_waterCanOffer2 = lines.Add("waterCanOffer2");
const dialogueSegment dial_workshop_mountainBoss = lines.Add("workshop_mountainBoss");
const dialogueSegment dial_mountainBossFailed = lines.Add("mountainBossFailed");
const dialogueSegment dial_mountainBoss_question = lines.Add("mountainBoss_question");
const dialogueSegment dial_mountainBoss_valleyGuy = lines.Add("mountainBoss_valleyGuy");
const dialogueSegment dial_celebMountain1 = lines.Add("celebMountain1");
const dialogueSegment dial_celebMountain2 = lines.Add("celebMountain2");
const dialogueSegment dial_celebMountain3 = lines.Add("celebMountain3");
const dialogueSegment dial_celebMountain5 = lines.Add("celebMountain5");
const dialogueSegment dial_celebMountain6 = lines.Add("celebMountain6");
const dialogueSegment dial_celebMountain7 = lines.Add("celebMountain7");
const dialogueSegment dial_celebMountain8 = lines.Add("celebMountain8");
const dialogueSegment dial_celebMountain9 = lines.Add("celebMountain9");
const dialogueSegment dial_celebMountain10 = lines.Add("celebMountain10");
const dialogueSegment dial_celebMountain11 = lines.Add("celebMountain11");
const dialogueSegment dial_celebMountain12 = lines.Add("celebMountain12");
const dialogueSegment dial_celebMountain13 = lines.Add("celebMountain13");
const dialogueSegment dial_celebMountain14 = lines.Add("celebMountain14");
const dialogueSegment dial_celebMountain15 = lines.Add("celebMountain15");
const dialogueSegment dial_celebMountain16 = lines.Add("celebMountain16");
const dialogueSegment dial_celebMountain17 = lines.Add("celebMountain17");
const dialogueSegment dial_celebMountain18 = lines.Add("celebMountain18");
const dialogueSegment dial_celebMountain19 = lines.Add("celebMountain19");
const dialogueSegment dial_celebMountain20 = lines.Add("celebMountain20");
const dialogueSegment dial_celebMountain21 = lines.Add("celebMountain21");
const dialogueSegment dial_celebMountain22 = lines.Add("celebMountain22");
const dialogueSegment dial_celebMountain23 = lines.Add("celebMountain23");
const dialogueSegment dial_celebMountain24 = lines.Add("celebMountain24");
const dialogueSegment dial_celebMountain25 = lines.Add("celebMountain25");
const dialogueSegment dial_celebMountain26 = lines.Add("celebMountain26");
const dialogueSegment dial_celebMountain27 = lines.Add("celebMountain27");
const dialogueSegment dial_celebMountain28 = lines.Add("celebMountain28");
const dialogueSegment dial_celebMountain29 = lines.Add("celebMountain29");
const dialogueSegment dial_celebMountain30 = lines.Add("celebMountain30");

// Track numbers for WorldMusic: _TheWorm stops the first and plays the second when the music comes
// back after the blackout.
constexpr int livingBaseTrack = 0, darkBaseTrack = 1;
constexpr float panicRoom = 2;    ///< How far from their places the goofy one and the valley villager run about.
constexpr float walkSeconds = 8;  ///< Enough for any walk in the base; a blocked one gives up.
// Key of a counter that this script only reads; with no value stored the count is taken as 0.
const std::string lostChases = "MountainBoss_Attempts";
/// The party's faces change without a jolt; only the worm makes everyone start.
constexpr bool withoutBodyFX = false;

// Looked up anew on each call and not kept, so it follows LevelSpecific::S. Both that pointer and
// its BoboCam have to be set before the first use.
BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }
WorldMusic_Manager& WorldMusic() { return *GameManager::SoundSystem->WorldMusic; }

}  // namespace

// hasBeenSetup is a plain Field and not Required, since false is a valid value for it; the
// references around it have to be filled in. The string keys do not follow when a member is
// renamed.
void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("NPC_Leader", &Self::NPC_Leader)
      .Required("NPC_Wise", &Self::NPC_Wise)
      .Required("NPC_Goofy", &Self::NPC_Goofy)
      .Required("NPC_FromValley", &Self::NPC_FromValley)
      .Required("bobo", &Self::bobo)
      .Required("worm", &Self::worm)
      .Field("hasBeenSetup", &Self::hasBeenSetup)
      .Required("Position_Whiteboard", &Self::Position_Whiteboard)
      .Required("Pos_Workshop", &Self::Pos_Workshop)
      .Required("Position_Computers", &Self::Position_Computers)
      .Required("Bounds_Computers", &Self::Bounds_Computers)
      .Required("Bounds_Workshop", &Self::Bounds_Workshop)
      .Required("Pos_MountainVillagerCompRoom", &Self::Pos_MountainVillagerCompRoom)
      .Required("Sprite_MountainBossInstructions", &Self::Sprite_MountainBossInstructions)
      .Required("Wrapper_WorkshopMountainBoss", &Self::Wrapper_WorkshopMountainBoss)
      .Required("Pos_NearBed", &Self::Pos_NearBed)
      .Required("Pos_BossRespawn", &Self::Pos_BossRespawn)
      .Required("camBounds_Beds", &Self::camBounds_Beds)
      .Required("Trigger_GiveHat", &Self::Trigger_GiveHat)
      .Required("Pos_GiveHatTP", &Self::Pos_GiveHatTP)
      .Required("Pos_GiveHatNextToBobo", &Self::Pos_GiveHatNextToBobo)
      .Required("Hat_Water", &Self::Hat_Water)
      .Required("Pos_CelebLeader", &Self::Pos_CelebLeader)
      .Required("Pos_CelebWise", &Self::Pos_CelebWise)
      .Required("Pos_CelebGoofy", &Self::Pos_CelebGoofy)
      .Required("Pos_CelebMountain", &Self::Pos_CelebMountain)
      .Required("Pos_CelebBobo", &Self::Pos_CelebBobo)
      .Required("CamBounds_Celeb", &Self::CamBounds_Celeb)
      .Required("Stools_Normal", &Self::Stools_Normal)
      .Required("Stools_Celebration", &Self::Stools_Celebration)
      .Required("champBottle", &Self::champBottle)
      .Required("redAlertLights", &Self::redAlertLights)
      .Required("dm_alert", &Self::dm_alert)
      .Required("Wrapper_Cache", &Self::Wrapper_Cache)
      .Required("Wrapper_Debris", &Self::Wrapper_Debris)
      .Required("Pos_PreWorkshop", &Self::Pos_PreWorkshop)
      .Required("Pos_Workshop3", &Self::Pos_Workshop3)
      .Required("Pos_ElectricDoor", &Self::Pos_ElectricDoor)
      .Required("camTarget_Door", &Self::camTarget_Door)
      .Required("SFX_Alarm", &Self::SFX_Alarm)
      .Required("SFX_Rumble", &Self::SFX_Rumble)
      .Required("SFX_OnLightsOut", &Self::SFX_OnLightsOut)
      .Required("rumble_alarm", &Self::rumble_alarm)
      .Required("frog", &Self::frog)
      .Required("scene_mountain", &Self::scene_mountain)
      .Required("scene_mountainBoss", &Self::scene_mountainBoss)
      .Required("script_electricPuzzle", &Self::script_electricPuzzle);
}
ENGINE_COMPONENT(Event_Metro_MissionMountain);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

// The tests run in story order and read the segment again each time, so a scene that advances the
// story can fall through to the next test. After the hat the second test holds at once, but
// _WhileOnTheMountain returns straight away because the base is set up. After the long party
// sequence the story is at restorePower, which passes the check against mountainReport and starts
// the puzzle in the same run.
Sequence Self::EventsCoroutine() {
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  if (story->IsCurrent(Story::seeWiseOne)) {
    co_await _TheWaterHat();
    story->StartNewSegment(Story::backToMountain);
  }
  if (story->IsCurrent(Story::backToMountain) || story->IsCurrent(Story::mountainBoss)) {
    co_await _WhileOnTheMountain();
    co_return;
  }
  if (story->IsCurrent(Story::mountainReport)) {
    co_await _TheParty();
    co_await _TheBottle();
    co_await _RedAlert();
    co_await _LightsOut();
    co_await _TheWorm();
    co_await _WhatNow();
    co_await _ToTheElectricRoom();
    // Written after the last scene, so a run that starts with the story at mountainReport begins
    // again at the party.
    story->StartNewSegment(Story::restorePower);
  }
  if (story->CurrentSegment() <= Story::mountainReport) co_return;

  // On a load past the blackout nobody has played _LightsOut, so its swap of the cache for the
  // debris is made up for here. Straight after the live scenes the flag is true and the swap has
  // already been seen.
  if (!hasBeenSetup) {
    Wrapper_Cache->SetActive(false);
    Wrapper_Debris->SetActive(true);
  }
  // The flag goes over before StartEvent, so the puzzle can tell a live arrival from a load when
  // it starts.
  script_electricPuzzle->hasBeenSetup = hasBeenSetup;
  script_electricPuzzle->StartEvent();
}

// The water hat

Sequence Self::_TheWaterHat() {
  // Skipped when the forest script has just arranged the base after its party. On a load it
  // arrives as false and the villagers are placed here; setting it to true then keeps
  // _WhileOnTheMountain from placing them again in front of the player.
  if (!hasBeenSetup) {
    PlaceForTheMission();
    SendGoofyToTheComputers();
    OfferLine(*NPC_Goofy, dial_mountainBoss_VrRoom);
    hasBeenSetup = true;
  }
  // There is no time limit here: the scene sleeps until Bobo enters the trigger, and takes hold of
  // him only afterwards.
  co_await Trigger_GiveHat->WaitUntilInside(Ref<NPC>(bobo));

  NPC_Wise->WalkTo(Pos_GiveHatNextToBobo, direction::left);
  NPC_Wise->Teleport(Pos_GiveHatTP, true, false);
  NPC_Wise->WalkTo(Pos_GiveHatNextToBobo, direction::left);
  bobo->BehaviorStart_StickTo(direction::right);
  bobo->LookIntenselyAt(NPC_Goofy);
  NPC_Wise->LookIntenselyAt(bobo);
  co_await ArrivalWithin(NPC_Wise, walkSeconds);

  co_await Say(NPC_Wise, dial_waterCanOffer, bobo);
  // Awaited, so the second line is spoken once the hat's animation is over.
  co_await InventoryManager::S->_AddHatWithAnimation(Hat_Water);
  co_await Say(NPC_Wise, dial_waterCanOffer2, bobo);

  bobo->BehaviorStart_StickTo(direction::right);
  NPC_Wise->WalkTo(Pos_Workshop, direction::right);
  NPC_Wise->LookIntenselyAt(Pos_Workshop);
  // He has up to 8 seconds to arrive or leave the picture. The teleport below then puts him in the
  // workshop in either case, also when his way was blocked.
  co_await GoneOrArrivedWithin(NPC_Wise, walkSeconds);

  NPC_Wise->LookStopIntense();
  NPC_Wise->Teleport(Pos_Workshop);
  OfferLine(*NPC_Wise, dial_workshop_mountainBoss);
  NPC_Wise->wanderRect = Bounds_Workshop;
  NPC_Wise->BehaviorStart_Wander();
  bobo->LookStopIntense();
  bobo->PlayerInput();
}

// While Bobo is up the mountain

Sequence Self::_WhileOnTheMountain() {
  // Reached with the flag set right after the water hat, when everybody already stands where this
  // method would put them.
  if (hasBeenSetup) co_return;
  const bool backFromTheChase = GameManager::LastRuntimePlayedScene == scene_mountainBoss->SceneName;
  PlaceForTheMission();
  // One stored attempt is enough to bring out the frog with the mountain as his destination; at 0
  // he is not touched.
  if (DataManager::Get(lostChases, 0) > 0) {
    frog->object().SetActive(true);
    frog->Scene_ToTeleport = scene_mountain;
  }
  // Played after the other villagers are placed and before the goofy one gets his line, because he
  // is the one who waits for Bobo at the beds.
  if (backFromTheChase) co_await _BackFromALostChase();
  SendGoofyToTheComputers();
  OfferLine(*NPC_Goofy, dial_mountainBoss_VrRoom);
  hasBeenSetup = true;
}

// Bobo, the goofy one and the camera are set before the wait on the transition, so the talk starts
// on a finished picture. Bobo gets his controls back only when the goofy one has left or his 8
// seconds are up.
Sequence Self::_BackFromALostChase() {
  PlayerCamera().InstantBounds(camBounds_Beds.get());
  bobo->Teleport(Pos_BossRespawn);
  bobo->WalkTo(Pos_BossRespawn, direction::right);
  NPC_Goofy->Teleport(Pos_NearBed);
  NPC_Goofy->WalkTo(Pos_NearBed, direction::left);
  NPC_Goofy->LookIntenselyAt(bobo);
  co_await NoTransition();
  co_await Say(NPC_Goofy, dial_mountainBossFailed, bobo, DialMove::Talker);
  NPC_Goofy->LookStopIntense();
  NPC_Goofy->WalkTo(Position_Computers, direction::right);
  co_await GoneOrArrivedWithin(NPC_Goofy, walkSeconds);
  SendGoofyToTheComputers();
  bobo->PlayerInput();
}

// Leaves out the goofy one, whose place depends on how Bobo came back: he may be needed at the
// beds first. The callers send him to the computers themselves.
void Self::PlaceForTheMission() {
  NPC_Leader->Teleport(Position_Whiteboard);
  NPC_Leader->WalkTo(Position_Whiteboard);
  OfferLine(*NPC_Leader, dial_mountainBoss_question);

  NPC_Wise->Teleport(Pos_Workshop);
  OfferLine(*NPC_Wise, dial_workshop_mountainBoss);
  NPC_Wise->wanderRect = Bounds_Workshop;
  NPC_Wise->BehaviorStart_Wander();

  NPC_FromValley->Teleport(Pos_MountainVillagerCompRoom);
  OfferLine(*NPC_FromValley, dial_mountainBoss_valleyGuy);
  NPC_FromValley->Enable();
  NPC_FromValley->WalkTo(Pos_MountainVillagerCompRoom);

  Sprite_MountainBossInstructions->SetEnabled(true);
  Wrapper_WorkshopMountainBoss->SetActive(true);
}

// The bounds are assigned before wandering starts, so he has them from his first step.
void Self::SendGoofyToTheComputers() {
  NPC_Goofy->Teleport(Position_Computers);
  NPC_Goofy->wanderRect = Bounds_Computers;
  NPC_Goofy->BehaviorStart_Wander();
}

// The party after the chase

void Self::PlaceForTheParty() {
  Stools_Normal->SetActive(false);
  Stools_Celebration->SetActive(true);
  // Registered for the party and held through the alarm and the worm; _ToTheElectricRoom releases
  // it when the group sets off.
  CamBounds_Celeb->ForceRegister();
  PlayerCamera().InstantBounds(CamBounds_Celeb.get());

  // The references are stored as NPC, so Bobo and the villagers can share one table and one loop.
  // The walk after each teleport goes to the same place and serves to pass on the facing.
  const std::tuple<Ref<NPC>, Ref<Transform>, direction> places[] = {
      {bobo, Pos_CelebBobo, direction::left},
      {NPC_Leader, Pos_CelebLeader, direction::right},
      {NPC_Wise, Pos_CelebWise, direction::right},
      {NPC_Goofy, Pos_CelebGoofy, direction::left},
      {NPC_FromValley, Pos_CelebMountain, direction::right},
  };
  for (const auto& [guest, place, facing] : places) {
    guest->Teleport(place);
    guest->WalkTo(place, facing);
  }
  bobo->LookIntenselyAt(NPC_Leader);
  NPC_Leader->LookIntenselyAt(bobo);
  NPC_FromValley->LookIntenselyAt(bobo);
  NPC_Goofy->LookIntenselyAt(NPC_Wise);
  NPC_Wise->LookIntenselyAt(NPC_Goofy);
  for (const Ref<Villager> dancer : {NPC_Leader, NPC_FromValley}) dancer->Act(expressionEnum::happy, 0, withoutBodyFX);
  // The wise one is left out of the dance. _RedAlert stops these same three, so a dancer added
  // here needs adding there too.
  for (const Ref<Villager> dancer : {NPC_Leader, NPC_FromValley, NPC_Goofy}) dancer->Dance(true);
}

Sequence Self::_TheParty() {
  PlaceForTheParty();
  co_await NoTransition();
  co_await Yields::WaitForASec;
  co_await Say(NPC_Leader, dial_celebMountain1, bobo);
}

Sequence Self::_TheBottle() {
  // A kick that misses would leave the party waiting on a bottle that never pops, so the goofy one tries again.
  const Ref<KickModule> bottle = champBottle->km_bottle;
  // Started beside the dialogue and not awaited, so the kicks go on while the leader and the
  // valley villager talk. The lambda holds its own copy of the reference, which stays valid
  // however long the sequence runs.
  StartSequence(KickUntilItCounts(NPC_Goofy, bottle, [bottle] { return bottle->kickedCount; }));
  NPC_Leader->BehaviorStart_StickTo(direction::left);
  NPC_Leader->LookIntenselyAt(NPC_FromValley);
  co_await Say(NPC_FromValley, dial_celebMountain2, bobo);
  NPC_Leader->BehaviorStart_StickTo(direction::right);
  NPC_Leader->LookIntenselyAt(bobo);
  co_await Say(NPC_Leader, dial_celebMountain3, bobo);

  // Works in either order: if the bottle was done during the talk, the wait ends at once; if not,
  // the party holds here. There is no time limit, which is why the kicks have to be repeated until
  // one counts.
  co_await WaitUntil([this] { return champBottle->isDone; });
  // Comes after the wait, as the kick module and the collider are still needed while the bottle is
  // being kicked.
  champBottle->bottleCollider->SetEnabled(false);
  bottle->SetEnabled(false);
  co_await Yields::WaitForASemiSec;
}

Sequence Self::_RedAlert() {
  for (const Ref<Villager> startled : {NPC_Leader, NPC_Goofy, NPC_FromValley}) {
    startled->Act(expressionEnum::surprised, 0, withoutBodyFX);
  }
  NPC_Wise->Act(expressionEnum::none);
  bobo->Act(expressionEnum::surprised, 1);
  NPC_Wise->BehaviorStart_StickToWithOrientation(bobo->bodyTransform);
  for (const Ref<NPC> guest : std::initializer_list<Ref<NPC>>{bobo, NPC_Leader, NPC_Wise, NPC_Goofy, NPC_FromValley}) {
    guest->Jump(1);
  }
  for (const Ref<Villager> dancer : {NPC_Leader, NPC_FromValley, NPC_Goofy}) dancer->Dance(false);
  // Both offsets start from the walk target and not from where the villager stands at the moment.
  // With targets at x = 5 and x = 1, the goofy one runs towards 7 and the valley villager towards
  // -1. _LightsOut calls them back to their places.
  NPC_Goofy->PanicWalk(NPC_Goofy->targetPos + right2 * panicRoom);
  NPC_FromValley->PanicWalk(NPC_FromValley->targetPos - right2 * panicRoom);
  for (const Ref<Villager> villager : {NPC_Leader, NPC_Wise, NPC_Goofy, NPC_FromValley})
    villager->LookIntenselyAt(bobo);

  LevelSpecific::S->StopWorldMusic(0);
  // The two sounds loop and the vibration does too, so their handles are kept in members:
  // StopTheAlarm needs them in a later scene.
  alarm = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Alarm);
  rumble = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Rumble);
  vibration = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_alarm);
  redAlertLights->LaunchRedAlert();
  PlayerCamera().StartShake(1);
  // This line is launched by name on its own dialogue module and not through Say, so it is not
  // among the lines that Validate checks. For the same reason the wait for its end is written out
  // below.
  DialogueManager::S->LaunchDialogue("celebMountain4", dialogueType::SceneSpecific, dm_alert.get(), nullptr,
                                     DialMove::NoneAndNoDirection);
  co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
  co_await Yields::WaitForASec;

  co_await Say(NPC_Leader, dial_celebMountain5, NPC_Wise);
  co_await Say(NPC_Wise, dial_celebMountain6, NPC_Leader);
  co_await Say(NPC_Leader, dial_celebMountain7, NPC_Wise);
  co_await Say(NPC_Wise, dial_celebMountain8, NPC_Leader);
  co_await Say(NPC_Leader, dial_celebMountain9, NPC_Wise);
  co_await Say(NPC_Wise, dial_celebMountain10, NPC_Leader);
  co_await Yields::WaitForASec;
}

// Each handle is tested before use and cleared afterwards, so a call with nothing running, or a
// second call, does nothing.
void Self::StopTheAlarm() {
  if (vibration) vibration->Stop();
  if (alarm) alarm->Stop();
  if (rumble) rumble->Stop();
  vibration = nullptr;
  alarm = rumble = nullptr;
}

// Undoes what _RedAlert started: sounds, vibration and camera shake stop, and the two runners walk
// back to their party places. The walks are not awaited; they share the one-second pause and the
// start of the next scene.
Sequence Self::_LightsOut() {
  StopTheAlarm();
  GameManager::SoundSystem->PlayW_SFX(SFX_OnLightsOut);
  redAlertLights->SetBlackMat();
  PlayerCamera().StopShake();
  // The live counterpart of the swap in EventsCoroutine. Whatever is added to one has to be added
  // to the other, or a load would show a different base from the one the player saw.
  Wrapper_Debris->SetActive(true);
  Wrapper_Cache->SetActive(false);
  NPC_Goofy->WalkTo(Pos_CelebGoofy, direction::left);
  NPC_FromValley->WalkTo(Pos_CelebMountain, direction::right);
  co_await Yields::WaitForASec;
}

// Both exceptions apply to Bobo and the worm as well as to the villagers. With the worm as target
// and the goofy one excepted, four turn: Bobo, the leader, the wise one and the valley villager.
void Self::EveryoneLooksAt(Ref<NPC> target, Ref<NPC> except) {
  const Ref<NPC> party[] = {bobo, worm, NPC_Leader, NPC_Wise, NPC_Goofy, NPC_FromValley};
  for (const Ref<NPC> guest : party) {
    if (guest != target && guest != except) guest->LookIntenselyAt(target);
  }
}

// The worm is up before the valley villager speaks, but the others turn, jump and look surprised
// only after his line. Faces are cleared later in two steps: the leader's before his last answer,
// the other three when the music returns.
Sequence Self::_TheWorm() {
  worm->GetUp();
  worm->LookIntenselyAt(NPC_Leader);
  co_await Say(NPC_FromValley, dial_celebMountain11, nullptr, DialMove::NoneAndNoDirection);

  EveryoneLooksAt(worm);
  redAlertLights->SetRenderers(false);
  for (const Ref<NPC> guest : std::initializer_list<Ref<NPC>>{bobo, NPC_Leader, NPC_Wise, NPC_Goofy, NPC_FromValley}) {
    guest->Jump(1);
  }
  for (const Ref<Villager> villager : {NPC_Leader, NPC_Wise, NPC_Goofy, NPC_FromValley}) {
    villager->Act(expressionEnum::surprised);
  }
  bobo->Act(expressionEnum::surprised, 1);
  co_await Yields::WaitForASemiSec;

  co_await Say(worm, dial_celebMountain12, NPC_Leader);
  NPC_Leader->Jump(1);
  worm->LookIntenselyAt(bobo);
  co_await Say(NPC_Leader, dial_celebMountain13, worm);
  co_await Say(worm, dial_celebMountain14, bobo);
  worm->LookIntenselyAt(NPC_Leader);
  co_await Say(NPC_Leader, dial_celebMountain15, worm);
  co_await Say(worm, dial_celebMountain16, NPC_Leader);
  NPC_Leader->Act(expressionEnum::none);
  co_await Say(NPC_Leader, dial_celebMountain17, worm);

  for (const Ref<Villager> villager : {NPC_Wise, NPC_Goofy, NPC_FromValley}) villager->Act(expressionEnum::none);
  // The tracks are exchanged while the world music is still stopped since _RedAlert, and it is
  // resumed only after that. Resuming first would bring back the track of the living base.
  WorldMusic().StopTrack(livingBaseTrack, 0);
  WorldMusic().PlayTrack(darkBaseTrack, 0);
  LevelSpecific::S->ResumeWorldMusic(3);
  co_await Say(worm, dial_celebMountain18, NPC_Leader);

  EveryoneLooksAt(NPC_FromValley);
  co_await Say(NPC_FromValley, dial_celebMountain19, NPC_Wise);
  EveryoneLooksAt(NPC_Wise);
  co_await Say(NPC_Wise, dial_celebMountain20, NPC_Leader);
  co_await Say(worm, dial_celebMountain21, NPC_Wise);
  EveryoneLooksAt(NPC_Leader);
  co_await Say(NPC_Leader, dial_celebMountain22, worm);

  // He walks off during the worm's last line and is excepted from the look that follows, so his
  // eyes stay on the place he is heading for.
  NPC_Goofy->LookIntenselyAt(Pos_PreWorkshop);
  NPC_Goofy->WalkTo(Pos_PreWorkshop, direction::right);
  EveryoneLooksAt(worm, NPC_Goofy);
  co_await Say(worm, dial_celebMountain23, NPC_Leader);

  worm->LookStopAll();
  worm->GetDown();
  co_await Yields::WaitFor3Secs;
}

// The listeners are named one by one here, as EveryoneLooksAt would also turn the worm, who has
// just gone down, and the goofy one, who has walked away. Attention passes from the valley
// villager to the wise one, to the leader for a second's silence, and last to the goofy one.
Sequence Self::_WhatNow() {
  for (const Ref<NPC> listener : std::initializer_list<Ref<NPC>>{bobo, NPC_Wise, NPC_Leader}) {
    listener->LookIntenselyAt(NPC_FromValley);
  }
  co_await Say(NPC_FromValley, dial_celebMountain24, NPC_Leader);
  bobo->BehaviorStart_StickToWithOrientation(NPC_Wise->bodyTransform);
  for (const Ref<NPC> listener : std::initializer_list<Ref<NPC>>{bobo, NPC_Leader, NPC_FromValley}) {
    listener->LookIntenselyAt(NPC_Wise);
  }
  co_await Say(NPC_Wise, dial_celebMountain25, NPC_Leader);

  bobo->BehaviorStart_StickToWithOrientation(NPC_Leader->bodyTransform);
  bobo->LookIntenselyAt(NPC_Leader);
  co_await Yields::WaitForASec;
  NPC_Wise->BehaviorStart_StickToWithOrientation(NPC_Goofy->bodyTransform);
  bobo->BehaviorStart_StickToWithOrientation(NPC_Goofy->bodyTransform);
  for (const Ref<NPC> listener : std::initializer_list<Ref<NPC>>{bobo, NPC_Leader, NPC_Wise, NPC_FromValley}) {
    listener->LookIntenselyAt(NPC_Goofy);
  }
  co_await Say(NPC_Goofy, dial_celebMountain26, bobo);
}

Sequence Self::_ToTheElectricRoom() {
  CamBounds_Celeb->ForceUnregister();
  NPC_Goofy->LookIntenselyAt(Pos_ElectricDoor);
  NPC_Goofy->WalkTo(Pos_Workshop3, direction::right);
  // Read as follower and followed: the goofy one leads on a walk of his own, the wise one follows
  // him, Bobo follows the wise one and the leader closes the line behind Bobo. If the leading walk
  // changes, the whole line goes with it.
  const std::pair<Ref<NPC>, Ref<NPC>> line[] = {{NPC_Wise, NPC_Goofy}, {bobo, NPC_Wise}, {NPC_Leader, bobo}};
  for (const auto& [follower, followed] : line) {
    follower->BehaviorStart_Follow(followed.get());
    follower->LookIntenselyAt(followed);
  }
  // The leader is last in the line, so adding him as a target makes the camera take account of its
  // far end as well as of Bobo.
  BoboCamera_SinglePlayer::S->AddTarget(NPC_Leader->bodyTransform);

  // The waits come one after another, each with its own limit, so four blocked walkers would hold
  // the scene for at most 4 × 8 = 32 seconds.
  for (const Ref<NPC> walker : std::initializer_list<Ref<NPC>>{NPC_Goofy, NPC_Wise, bobo, NPC_Leader}) {
    co_await ArrivalWithin(walker, walkSeconds);
  }
  for (const Ref<Villager> villager : {NPC_Goofy, NPC_Wise, NPC_Leader}) {
    villager->BehaviorStart_StickTo(direction::right);
  }
  bobo->BehaviorStart_StickTo(direction::right);
  // A second extra target besides the leader; both are dropped by ClearAdditionalTargets at the
  // end.
  BoboCamera_SinglePlayer::S->AddTarget(camTarget_Door);

  co_await Say(NPC_Wise, dial_celebMountain27);
  co_await Say(NPC_Goofy, dial_celebMountain28);
  co_await Say(NPC_Leader, dial_celebMountain29);
  bobo->BehaviorStart_StickToWithOrientation(NPC_Wise->bodyTransform);
  bobo->LookIntenselyAt(NPC_Wise);
  co_await Say(NPC_Wise, dial_celebMountain30, bobo);

  // Tells EventsCoroutine that the debris is already in place, and is passed on from there to the
  // electric puzzle.
  hasBeenSetup = true;
  // The camera is given back before the controls are, so the player starts moving with the view on
  // Bobo and not on the leader and the door.
  BoboCamera_SinglePlayer::S->ClearAdditionalTargets();
  BoboCamera_SinglePlayer::S->ResetToDefaultBobo();
  bobo->PlayerInput();
  bobo->LookStopAll();
}
