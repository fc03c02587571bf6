/*
 * Plays the village's part of the main story as one long sequence, from the first crossing of the
 * bridge to the opened village. EventsCoroutine awaits one scene for each of three story segments
 * and moves the story on after each, so a visit that begins in a later segment skips the scenes
 * before it. _TheBeast chains smaller scenes that depend on their order: camera bounds registered
 * in one are released in a later one, and the trap angles saved by _OpenTheCage are restored by
 * _BackToEverydayLife.
 */
#include "events/mountain/Event_MountainVillage_Beast.h"

#include "areas/mountain/MountainVillage_BridgeSpider.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "core/persistence/SaveBool.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "geometry/ropes/PhysicLine.h"
#include "npcs/Flies.h"
#include "npcs/SleepersManager.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"
#include "world/House.h"
#include "world/platforms/RbFollowPath.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_MountainVillage_Beast;

namespace {

// Has to stay above the constants: objects in one source file are initialized from top to bottom,
// and each Add call below uses it.
EventLines lines;
const dialogueSegment dial_stealthVillager1 = lines.Add("stealthVillager1");
const dialogueSegment dial_stealthVillager2 = lines.Add("stealthVillager2");
const dialogueSegment dial_stealthVillager3 = lines.Add("stealthVillager3");
const dialogueSegment dial_stealthVillager4 = lines.Add("stealthVillager4");
const dialogueSegment dial_stealthVillager4_1 = lines.Add("stealthVillager4.1");
const dialogueSegment dial_stealthVillager5 = lines.Add("stealthVillager5");
const dialogueSegment dial_stealthVillager6 = lines.Add("stealthVillager6");
const dialogueSegment dial_afraidVillager1 = lines.Add("afraidVillager1");
const dialogueSegment dial_afraidVillager2 = lines.Add("afraidVillager2");
const dialogueSegment dial_afraidVillager3 = lines.Add("afraidVillager3");
const dialogueSegment dial_afraidVillager4 = lines.Add("afraidVillager4");
const dialogueSegment dial_beastCine1 = lines.Add("beastCine1");
const dialogueSegment dial_beastCine2 = lines.Add("beastCine2");
const dialogueSegment dial_beastCine2_1 = lines.Add("beastCine2.1");
const dialogueSegment dial_beastCine2_2 = lines.Add("beastCine2.2");
const dialogueSegment dial_beastCine3 = lines.Add("beastCine3");
const dialogueSegment dial_beastCine4 = lines.Add("beastCine4");
const dialogueSegment dial_beastCine5 = lines.Add("beastCine5");
const dialogueSegment dial_beastCine6 = lines.Add("beastCine6");
const dialogueSegment dial_beastCine7 = lines.Add("beastCine7");
const dialogueSegment dial_beastNoSense1 = lines.Add("beastNoSense1");
const dialogueSegment dial_beastNoSense1_1 = lines.Add("beastNoSense1.1");
const dialogueSegment dial_beastCine8 = lines.Add("beastCine8");
const dialogueSegment dial_beastCine9 = lines.Add("beastCine9");
const dialogueSegment dial_beastCine10 = lines.Add("beastCine10");
const dialogueSegment dial_beastCine11 = lines.Add("beastCine11");
const dialogueSegment dial_beastCine12 = lines.Add("beastCine12");
const dialogueSegment dial_beastCine12R = lines.Add("beastCine12R");
const dialogueSegment dial_beastCine14 = lines.Add("beastCine14");
const dialogueSegment dial_villagerEndBridge1 = lines.Add("villagerEndBridge1");
const dialogueSegment dial_villagerEndBridge2 = lines.Add("villagerEndBridge2");
const dialogueSegment dial_afraidVillagerFinal = lines.Add("afraidVillagerFinal");
const dialogueSegment dial_villagerDontEnter = lines.Add("villagerDontEnter");

// Index into VillagersInTower and the highest one used here; Validate ties the required size to
// it.
constexpr int captain = 4;
// Subtracted from the current height, not set as a height: crouching twice without
// Reset_BodyHeight between would lower him by 1.5.
constexpr float sneakingCrouch = 0.75f;

// Looked up through the level on each call instead of being stored, so it may be called only while
// the level and its camera exist.
BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }
WorldMusic_Manager& WorldMusic() { return *GameManager::SoundSystem->WorldMusic; }

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("Trigger_OnBridge", &Self::Trigger_OnBridge)
      .Required("Trigger_InField", &Self::Trigger_InField)
      .Required("Trigger_Detected", &Self::Trigger_Detected)
      .Required("Trigger_DoneBridge", &Self::Trigger_DoneBridge)
      .Required("FirstBridge", &Self::FirstBridge)
      .Required("FirstNPC", &Self::FirstNPC)
      .Required("SecondNPC", &Self::SecondNPC)
      .Required("NearField_Pos1", &Self::NearField_Pos1)
      .Required("InTheField_Pos", &Self::InTheField_Pos)
      .Required("Away_Pos", &Self::Away_Pos)
      .Required("ChillPos1", &Self::ChillPos1)
      .Required("ChillPos2", &Self::ChillPos2)
      .Required("LookObj", &Self::LookObj)
      .Required("CamBounds_Field", &Self::CamBounds_Field)
      .Required("CamBounds_Cage", &Self::CamBounds_Cage)
      .Required("bridgeCamBounds", &Self::bridgeCamBounds)
      .Required("rbFollow_KickJump", &Self::rbFollow_KickJump)
      .Required("Cage_TpPoint", &Self::Cage_TpPoint)
      .Required("Cage_TrapL", &Self::Cage_TrapL)
      .Required("Cage_TrapR", &Self::Cage_TrapR)
      .Required("cageKickModule", &Self::cageKickModule)
      .Required("cageCollider", &Self::cageCollider)
      .Required("hasBeenCaptured_saveBool", &Self::hasBeenCaptured_saveBool)
      .Required("VillagerTower_Wrapper", &Self::VillagerTower_Wrapper)
      .Required("VillagersInTower", &Self::VillagersInTower)
      .Required("NormalVillagersWrapper", &Self::NormalVillagersWrapper)
      .Required("CoinsWrapper", &Self::CoinsWrapper)
      .Required("baskickPoster", &Self::baskickPoster)
      .Required("OutsideVillagers", &Self::OutsideVillagers)
      .Required("Houses", &Self::Houses)
      .Required("BridgeAndSpider", &Self::BridgeAndSpider)
      .Required("helpFlyBridge", &Self::helpFlyBridge)
      .Required("Villager_SurpriseAfterBridge", &Self::Villager_SurpriseAfterBridge)
      .Required("Villager_IreneAfterBridge", &Self::Villager_IreneAfterBridge)
      .Required("DoneBridge_Pos", &Self::DoneBridge_Pos)
      .Required("FarAwaypos", &Self::FarAwaypos)
      .Required("painterEvent", &Self::painterEvent)
      .Required("Music_Panic", &Self::Music_Panic)
      .Required("Music_Cage", &Self::Music_Cage)
      .Required("SFX_CageKicked", &Self::SFX_CageKicked)
      .Required("SFX_ConstructCage", &Self::SFX_ConstructCage);
}
ENGINE_COMPONENT(Event_MountainVillage_Beast);

void Self::Validate(Problems& problems) const {
  // Indices 0 to 4 are used, so four entries (4 <= 4) are reported and five pass.
  if (std::ssize(VillagersInTower) <= captain) problems.Add("the tower needs five villagers");
  lines.Validate(object(), problems);
}

Sequence Self::EventsCoroutine() {
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  // Has to come before the next line: once the story has moved on to reachVillage, this test would
  // no longer match on a first arrival and the coins would stay out.
  if (story->CurrentSegment() <= Story::reachForest) CoinsWrapper->SetActive(false);
  if (story->CurrentSegment() < Story::reachVillage) story->StartNewSegment(Story::reachVillage);
  // The story reaches meetPainter only after the greeting, so the houses stay locked through the
  // three scenes below.
  if (story->CurrentSegment() < Story::meetPainter) CloseTheVillage();

  // Separate tests, not an else chain, because each block starts the segment that the next one
  // checks. A visit that begins at reachVillage runs all three; one that begins at crossBridge
  // runs only the greeting.
  if (story->IsCurrent(Story::reachVillage)) {
    co_await _TheBeast();
    story->StartNewSegment(Story::repairBridge);
    // Ends the pause begun in _SneakersLeave.
    WorldMusic().Resume(5);
    BridgeAndSpider->Setup_HasToRepairBridge();
  }
  if (story->IsCurrent(Story::repairBridge)) {
    co_await _MendTheBridge();
    story->StartNewSegment(Story::crossBridge);
  }
  if (story->IsCurrent(Story::crossBridge)) {
    co_await _Greeting();
    story->StartNewSegment(Story::meetPainter);
  }

  // Also reached directly when the story is already past these segments.
  OpenTheVillage();
  painterEvent->StartEvent();
}

// Control changes hands on the way: Bobo is led through the field scene, _SneakersLeave frees him
// to walk on to Trigger_Detected, and _Spotted stops him again.
Sequence Self::_TheBeast() {
  NormalVillagersWrapper->SetActive(false);
  CamBounds_Field->SetEnabled(true);
  co_await Trigger_OnBridge->WaitUntilInside(Ref<NPC>(bobo));
  // Standing on the bridge is not enough: it stays whole until his movement state is Walk.
  co_await WaitUntil([this] { return bobo->state_Movement() == NPC::movementEnum::Walk; });
  FirstBridge->Break(false);
  FirstNPC->Enable();
  SecondNPC->Enable();

  co_await Trigger_InField->WaitUntilInside(Ref<NPC>(bobo));
  co_await _HideInTheField();
  co_await _Eavesdrop();
  co_await _SneakersLeave();

  co_await Trigger_Detected->WaitUntilInside(Ref<NPC>(bobo));
  co_await _Spotted();
  co_await _VillagerAsCannonball();
  co_await _BuildTheCage();
  co_await _Trial();
  co_await _AskUntilHeAgrees();
  co_await _OpenTheCage();
  co_await _BackToEverydayLife();
  bobo->PlayerInput();
  // Set last, so that leaving during one of the scenes above keeps the flag as it was.
  hasBeenCaptured_saveBool->Set(true);
}

// Sets up what _SneakersLeave undoes: the registered camera bounds, the lowered height and the
// fixed gaze. A change on one side needs its match on the other.
Sequence Self::_HideInTheField() {
  PlayerCamera().RegisterCamBounds(CamBounds_Field.get());
  bobo->height -= sneakingCrouch;
  bobo->WalkTo(InTheField_Pos, direction::right);
  FirstNPC->WalkTo(NearField_Pos1, direction::left);
  // Only the first villager gets a destination; the second reaches the field by following.
  SecondNPC->BehaviorStart_Follow(FirstNPC.get());
  FirstNPC->LookIntenselyAt(LookObj);
  SecondNPC->LookIntenselyAt(LookObj);
  bobo->LookIntenselyAt(FirstNPC);
  // The villagers' arrivals time the scene; Bobo's own walk is not awaited.
  co_await Arrival(FirstNPC);
  co_await Arrival(SecondNPC);
  co_await Yields::WaitForASec;
}

Sequence Self::_Eavesdrop() {
  co_await Say(FirstNPC, dial_stealthVillager1, SecondNPC, DialMove::NoneAndNoDirection);
  FirstNPC->BehaviorStart_StickTo(direction::right);
  SecondNPC->BehaviorStart_StickTo(direction::left);
  FirstNPC->LookIntenselyAt(SecondNPC);
  SecondNPC->LookIntenselyAt(FirstNPC);
  co_await Say(SecondNPC, dial_stealthVillager2, FirstNPC);
  co_await Say(FirstNPC, dial_stealthVillager3, SecondNPC);
  co_await Yields::WaitForASec;
  co_await Say(SecondNPC, dial_stealthVillager4, FirstNPC);
  co_await Yields::WaitForASec;

  FirstNPC->Act(expressionEnum::surprised);
  FirstNPC->Jump(1);
  // Given no third argument, unlike the second villager's shake, this one is ended by hand with
  // FX_KillShake after the line.
  FirstNPC->FX_Shake(0.075f, 0.075f);
  SecondNPC->FX_PunchScale({0, 0.25f}, 0.2f);
  SecondNPC->FX_Shake(0.075f, 0.075f, 0.25f);
  co_await Say(SecondNPC, dial_stealthVillager4_1, FirstNPC);

  FirstNPC->FX_KillShake();
  FirstNPC->Act(expressionEnum::passive);
  co_await Say(FirstNPC, dial_stealthVillager5, SecondNPC);
  co_await Say(SecondNPC, dial_stealthVillager6, FirstNPC);
}

Sequence Self::_SneakersLeave() {
  FirstNPC->LookStopAll();
  SecondNPC->LookStopAll();
  // The roles are swapped from the arrival: the second villager leads and the first follows.
  SecondNPC->WalkTo(Away_Pos, direction::right);
  FirstNPC->BehaviorStart_Follow(SecondNPC.get());
  // Both have to be out of view before the loop teleports them to their next posts, or the jump
  // would be seen.
  co_await OffScreen(SecondNPC);
  co_await OffScreen(FirstNPC);
  for (const auto& [villager, post] : {std::pair{SecondNPC, ChillPos2}, {FirstNPC, ChillPos1}}) {
    villager->Teleport(post, true, false);
    villager->WalkTo(post, direction::right);
  }

  bobo->LookStopAll();
  // Control comes back here because he has to walk to Trigger_Detected himself.
  bobo->PlayerInput();
  bobo->Reset_BodyHeight();
  PlayerCamera().UnregisterCamBounds(CamBounds_Field.get());
  WorldMusic().Pause(4);
}

Sequence Self::_Spotted() {
  Music_Panic->Play(0);
  CamBounds_Field->SetEnabled(false);
  bobo->BehaviorStart_StickTo(direction::right);
  bobo->LookIntenselyAt(FirstNPC);
  // Both villagers were already sent to their posts by _SneakersLeave, so here they only turn and
  // react.
  for (const Ref<Villager> villager : {FirstNPC, SecondNPC}) {
    villager->BehaviorStart_StickTo(direction::left);
    villager->FX_Shake(0.05f, 0.05f);
    villager->Act(expressionEnum::surprised);
    villager->LookIntenselyAt(bobo);
  }
  bobo->Act(expressionEnum::surprised, 0.5f);
  bobo->FX_Shake(0.075f, 0.075f, 0.5f);

  co_await Say(FirstNPC, dial_afraidVillager1, bobo, DialMove::NoneAndNoDirection);
  co_await Say(SecondNPC, dial_afraidVillager2, bobo, DialMove::NoneAndNoDirection);
  co_await Say(FirstNPC, dial_afraidVillager3, bobo, DialMove::NoneAndNoDirection);
  co_await Say(SecondNPC, dial_afraidVillager4, bobo, DialMove::NoneAndNoDirection);
  co_await Yields::WaitForASemiSec;
}

Sequence Self::_VillagerAsCannonball() {
  // The counter is passed as a function, not as a number, so that the helper can read it again
  // after a kick.
  co_await KickUntilItCounts(SecondNPC, FirstNPC->kickModule, [this] { return FirstNPC->kickCount; });
  bobo->Act(expressionEnum::surprised);
  FirstNPC->WalkTo(bobo->bodyRb->position(), direction::left);
  FirstNPC->Jump(2);
  rbFollow_KickJump->SetEnabled(true);
  FirstNPC->forceOrientation = direction::none;
  // Started without being awaited, unlike Say, so that the line plays during the flight.
  FirstNPC->StartDialogue(dial_afraidVillagerFinal, bobo.get(), DialMove::NoneAndNoDirection);
  // Either event ends the flight. Waiting for contact alone could hang the sequence if he misses,
  // and waiting for the path alone would ignore an early hit.
  co_await WaitUntil(
      [this] { return rbFollow_KickJump->isDone || FirstNPC->bodyCollider->IsTouching(*bobo->bodyCollider); });

  Music_Panic->Stop(0.5f);
  TransitionModule::S->Close(0.5f, TransitionModule::S->TFX_HorizontalDoors);
  // The screen has to be closed before _BuildTheCage moves everyone.
  co_await TransitionModule::WaitUntilOver();
}

// The steps before Open happen behind the closed transition: Bobo's move into the cage, the
// removal of the two villagers and the arrival of the tower. Further changes of scenery belong
// there too.
Sequence Self::_BuildTheCage() {
  GameManager::SoundSystem->PlayW_SFX(SFX_ConstructCage);
  bobo->Act(expressionEnum::none);
  PlayerCamera().RegisterCamBounds(CamBounds_Cage.get());
  // The walk and the teleport share one destination, so that neither order pulls him away from the
  // cage.
  bobo->WalkTo(Cage_TpPoint, direction::left);
  co_await NextFrame;
  bobo->Teleport(Cage_TpPoint);
  co_await NextFrame;
  bobo->WalkTo(Cage_TpPoint, direction::left);
  bobo->LookStopAll();
  FirstNPC->Disable();
  SecondNPC->Disable();
  co_await Yields::WaitForASec;
  // The tower has to be active before _Trial gives its villagers faces and lines.
  VillagerTower_Wrapper->SetActive(true);
  bobo->Act(expressionEnum::none);
  co_await Yields::WaitFor2Secs;

  TransitionModule::S->Open(1, TransitionModule::S->TFX_Circle);
  Music_Cage->Play(0);
  co_await Yields::WaitFor2Secs;
}

// The villagers start out surprised and calm down one at a time. _TowerSays leaves the face alone,
// so villager 1 is still set to surprised at dial_beastCine6 and changes only at
// dial_beastNoSense1. By the end, indices 0 to 4 have all been set to none.
Sequence Self::_Trial() {
  for (const Ref<Villager> villager : VillagersInTower) {
    villager->Act(expressionEnum::surprised);
    villager->LookIntenselyAt(bobo);
  }
  SleepersManager::S().CheckSleepers(true);
  bobo->BehaviorStart_StickTo(direction::left);
  bobo->LookIntenselyAt(VillagersInTower[captain]);
  bobo->Act(expressionEnum::none);

  co_await _TowerSays(captain, dial_beastCine1);
  co_await _TowerBlurts(0, dial_beastCine2);
  co_await _TowerBlurts(3, dial_beastCine2_1);
  co_await _TowerBlurts(1, dial_beastCine2_2);
  co_await Yields::WaitForASec;
  VillagersInTower[captain]->Act(expressionEnum::none);
  co_await Yields::WaitForASec;
  co_await _TowerSays(captain, dial_beastCine3);
  co_await Yields::WaitForASec;
  co_await _TowerCalmlySays(0, dial_beastCine4);
  co_await _TowerCalmlySays(3, dial_beastCine5);
  co_await _TowerSays(1, dial_beastCine6);
  co_await _TowerSays(captain, dial_beastCine7);
  co_await Yields::WaitFor2Secs;
  co_await _TowerCalmlySays(1, dial_beastNoSense1);
  co_await _TowerCalmlySays(2, dial_beastNoSense1_1);
  co_await _TowerSays(captain, dial_beastCine8);
  co_await Yields::WaitFor2Secs;
  co_await _TowerSays(0, dial_beastCine9);
  co_await _TowerSays(2, dial_beastCine10);
  co_await _TowerSays(1, dial_beastCine11);
}

// The first question takes only choice 1 as a refusal, while the repeated one takes only choice 0
// as consent. A refusal gives the player control, and the question returns after waits of five
// seconds and one. Answers of 1, 1, 0 run the loop twice: the second 1 sends it round again and
// the 0 ends it.
Sequence Self::_AskUntilHeAgrees() {
  co_await _TowerSays(captain, dial_beastCine12);
  if (DialogueManager::S->LastChoice == 1) {
    bobo->PlayerInput();
    do {
      co_await Yields::WaitFor5Secs;
      co_await Yields::WaitForASec;
      co_await Say(VillagersInTower[captain], dial_beastCine12R, bobo);
    } while (DialogueManager::S->LastChoice != 0);
  }
  // Needed after a refusal, which had handed control to the player.
  bobo->BehaviorStart_StickTo(direction::left);
  co_await Yields::WaitForASec;
}

Sequence Self::_OpenTheCage() {
  co_await KickUntilItCounts(VillagersInTower[captain], cageKickModule, [this] { return cageKickModule->kickedCount; });
  GameManager::SoundSystem->PlayW_SFX(SFX_CageKicked, Cage_TpPoint->position2());
  cageCollider->SetEnabled(false);
  // Read before the swing changes them, and kept in a member because _BackToEverydayLife needs
  // them after this sequence has ended.
  closedTrapAngles_ = {Cage_TrapL->localAngle(), Cage_TrapR->localAngle()};
  // Each step blends from the saved angle, not from the current one, so the easing does not pile
  // up on itself. At t = 0 the traps are closed; at t = 1 both stand at -180.
  co_await Over(0.5f, [this](float t) {
    Cage_TrapL->SetLocalAngle(LerpAngle(closedTrapAngles_[0], -180, Ease::OutBounce(t)));
    Cage_TrapR->SetLocalAngle(LerpAngle(closedTrapAngles_[1], -180, Ease::OutBounce(t)));
  });
  // The captain's closing line waits until Bobo is on his feet.
  co_await WaitUntil([this] { return bobo->isStandingUp; });
  co_await _TowerSays(captain, dial_beastCine14);
  co_await Yields::WaitForASec;
}

// Needs _OpenTheCage to have run first, since the traps go back to the angles saved there. The
// scenery is exchanged between Close and Open, while the transition covers it.
Sequence Self::_BackToEverydayLife() {
  // Fetched once so that closing and opening use the same effect.
  const TransitionModule::Effect circle = TransitionModule::S->GetTransition(TransitionType::CIRCLE);
  Music_Cage->Stop(1.45f);
  TransitionModule::S->Close(1, circle);
  co_await TransitionModule::WaitUntilOver();

  PlayerCamera().UnregisterCamBounds(CamBounds_Cage.get());
  Cage_TrapL->SetLocalAngle(closedTrapAngles_[0]);
  Cage_TrapR->SetLocalAngle(closedTrapAngles_[1]);
  VillagerTower_Wrapper->SetActive(false);
  NormalVillagersWrapper->SetActive(true);
  CamBounds_Field->SetEnabled(false);
  bobo->LookStopAll();
  co_await Yields::WaitForASec;

  // Done before the caller resumes the world music.
  WorldMusic().StopTrack(0, 0);
  TransitionModule::S->Open(1, circle);
  co_await Yields::WaitForASemiSec;
}

// A visit that begins at repairBridge skips _TheBeast, so the setup here has to bring in the
// everyday villagers itself. Straight after the cage they are already active.
Sequence Self::_MendTheBridge() {
  Setup_HasToRepairBridge();
  helpFlyBridge->StartTracking(bobo, BridgeAndSpider->flyTarget);
  // The fly tracks only for as long as this wait lasts.
  co_await WaitUntil([this] { return BridgeAndSpider->hasBeenRepaired; });
  helpFlyBridge->StopTracking();
}

// The two villagers take turns: the second is enabled only when the first is out of view and
// disabled. Bobo is held from the trigger until the second has gone as well.
Sequence Self::_Greeting() {
  const Ref<Villager> scout = Villager_SurpriseAfterBridge;
  const Ref<Villager> irene = Villager_IreneAfterBridge;
  // Enabled ahead of the trigger, so that the villager is already there when Bobo arrives.
  scout->Enable();
  co_await Trigger_DoneBridge->WaitUntilInside(Ref<NPC>(bobo));

  bobo->BehaviorStart_StickTo(direction::right);
  scout->Act(expressionEnum::surprised);
  co_await Say(scout, dial_villagerEndBridge1, bobo);
  scout->WalkTo(FarAwaypos, direction::right);
  co_await OffScreen(scout);
  scout->Disable();
  irene->Enable();
  co_await NextFrame;

  irene->WalkTo(DoneBridge_Pos, direction::left);
  co_await Arrival(irene);
  co_await Say(irene, dial_villagerEndBridge2, bobo);
  irene->WalkTo(FarAwaypos, direction::right);
  co_await OffScreen(irene);
  irene->Disable();
  bobo->PlayerInput();
}

// Whatever is closed here has to be opened again in OpenTheVillage.
void Self::CloseTheVillage() {
  for (const Ref<House> house : Houses) house->Lock(dial_villagerDontEnter);
  baskickPoster->SetActive(false);
}

// Also runs on visits where CloseTheVillage did not, so its steps have to suit a village that is
// already open. The bridge bounds are destroyed, not disabled, which makes this a call for once
// per visit.
void Self::OpenTheVillage() {
  bridgeCamBounds->object().Destroy();
  baskickPoster->SetActive(true);
  for (const Ref<House> house : Houses) house->Unlock();
  SetVillagerDialoguesAfterBridge();
}

void Self::Setup_HasToRepairBridge() {
  NormalVillagersWrapper->SetActive(true);
  SetVillagerDialoguesBefBridge();
}

// Picks no lines, despite its name: it only lets the outside villagers talk.
void Self::SetVillagerDialoguesBefBridge() {
  for (const Ref<Villager> villager : OutsideVillagers) villager->SetCanTalk(true);
}

// An ordinary function that passes on the sequence from Say; the caller has to await it before the
// next line may begin.
Sequence Self::_TowerSays(int villager, dialogueSegment line) {
  return Say(VillagersInTower.at(villager), line, bobo, DialMove::NoneAndNoDirection);
}

// Not a coroutine, so the shake starts at the call itself and not when the sequence is awaited.
// The villager's expression is left as it was.
Sequence Self::_TowerBlurts(int villager, dialogueSegment line) {
  VillagersInTower.at(villager)->FX_Shake(0.075f, 0.075f, 0.5f);
  return _TowerSays(villager, line);
}

// The calm face is set before the line starts, and nothing here puts the old one back, so it
// carries over to the villager's later lines.
Sequence Self::_TowerCalmlySays(int villager, dialogueSegment line) {
  VillagersInTower.at(villager)->Act(expressionEnum::none);
  return _TowerSays(villager, line);
}

// The villager is captured by value because the condition is still being checked after this
// function has returned and its parameter is gone. The bounds include the legs, so that those
// count as part of what the camera sees.
WaitUntil Self::OffScreen(Ref<Villager> villager) const {
  return WaitWhile([villager] { return PlayerCamera().Contains(villager->BoundsWithLegs()); });
}
