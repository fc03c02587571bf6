/*
 * Runs the club's part of the story as stages chosen by the current segment, each able to lead
 * into the next within one run. The door stage waits on purchases and on the bouncer's scan, which
 * runs as his custom dialogue and reports through `bouncerIsDone`. The club talk then starts the
 * dance segment, whose challenge leaves for the battle scene, and the aftermath hands over the
 * card. `hasBeenSetup` records that a stage has already arranged the scene, so that the closing
 * step acts only when the game was entered at another point.
 */
#include "events/forest/Event_Forest_Disco.h"

#include <cmath>

#include "areas/forest/Forest_Props.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/input/InputPlayer.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/inventory/BuyableObject.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/input/InputWorld.h"
#include "services/sound/SoundSystem_SFXPlayer.h"
#include "services/util/Yields.h"
#include "world/House.h"
#include "world/doors/Door.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Forest_Disco;

namespace {

// Must stay above the segments: objects in one file are initialised from top to bottom, and each
// of them calls `Add` on it.
EventLines lines;
const dialogueSegment dial_Bouncer1 = lines.Add("bouncerFirst");
const dialogueSegment dial_Bouncer_DontMove[] = {
    lines.Add("bouncerFirst_DontMove"), lines.Add("bouncerFirst_DontMove2"), lines.Add("bouncerFirst_DontMove3"),
    lines.Add("bouncerFirst_DontMove4")};
const dialogueSegment dial_Bouncer_Computing1 = lines.Add("bouncerFirst_Computing1");
const dialogueSegment dial_Bouncer_Computing2 = lines.Add("bouncerFirst_Computing2");
const dialogueSegment dial_Bouncer_Fail = lines.Add("bouncerFirst_Fail");
const dialogueSegment dial_Bouncer_Success = lines.Add("bouncerFirst_Success");
const dialogueSegment dial_Bouncer_Done = lines.Add("bouncer_Done");
const dialogueSegment dial_DanceKing_Ask = lines.Add("robotKing1");
const dialogueSegment dial_RobotBeat = lines.Add("robotKingBeat");
const dialogueSegment dial_AfterRobotVillager = lines.Add("club_resistance_AfterRobot");
const dialogueSegment dial_Reminder[] = {lines.Add("club_resistanceReminder1"), lines.Add("club_resistanceReminder2"),
                                         lines.Add("club_resistanceReminder3")};

const std::vector<dialogueSegment> dial_inDisco = lines.AddNumbered("club_resistance", 1, 12);
const dialogueSegment& InDisco(int n) { return dial_inDisco.at(n - 1); }

constexpr float secondsToStayStill = 9;
constexpr float firstComputing = 3, secondComputing = 6;
// Must match the number of entries in `dial_Bouncer_DontMove`, which is indexed by the count of
// warnings.
constexpr int warnings = 4;  ///< The last of them ends the scan.

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("Robot_Entrance", &Self::Robot_Entrance)
      .Required("RobotCheckRay", &Self::RobotCheckRay)
      .Required("Pos_BouncerIniPos", &Self::Pos_BouncerIniPos)
      .Required("Pos_BouncerDonePos_L", &Self::Pos_BouncerDonePos_L)
      .Required("Pos_BouncerDonePos_R", &Self::Pos_BouncerDonePos_R)
      .Required("Door_Disco", &Self::Door_Disco)
      .Required("house_disco", &Self::house_disco)
      .Required("Trigger_InsideClub", &Self::Trigger_InsideClub)
      .Required("Trigger_AfterRobot", &Self::Trigger_AfterRobot)
      .Required("Pos_BoboInClub", &Self::Pos_BoboInClub)
      .Required("Pos_VillagerAfterRobot", &Self::Pos_VillagerAfterRobot)
      .Required("Pos_DiscoFarAway", &Self::Pos_DiscoFarAway)
      .Required("Buyable_Sunglasses", &Self::Buyable_Sunglasses)
      .Required("Buyable_XrayGlasses", &Self::Buyable_XrayGlasses)
      .Required("Hat_Sunglasses", &Self::Hat_Sunglasses)
      .Required("Hat_XrayGlasses", &Self::Hat_XrayGlasses)
      .Required("VillagerResistance1", &Self::VillagerResistance1)
      .Required("VillagerResistance2", &Self::VillagerResistance2)
      .Required("VillagerResistance3", &Self::VillagerResistance3)
      .Required("Robot_Dancing", &Self::Robot_Dancing)
      .Required("Robot_Broken", &Self::Robot_Broken)
      .Required("DancingVillager_ToRemove", &Self::DancingVillager_ToRemove)
      .Required("Scene_DanceBattle", &Self::Scene_DanceBattle)
      .Required("Object_MagneticCard", &Self::Object_MagneticCard)
      .Required("SFX_Scan", &Self::SFX_Scan)
      .Required("SFX_ScanSuccess", &Self::SFX_ScanSuccess)
      .Required("SFX_ScanFail", &Self::SFX_ScanFail);
}
ENGINE_COMPONENT(Event_Forest_Disco);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Self::EventsCoroutine() {
  hasBeenSetup = false;
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  // Covers the whole story up to entering the club, so the bouncer is in place before the player
  // has been sent there.
  if (story->CurrentSegment() <= Story::enterClub) {
    co_await _DoorBlock();
    co_await _ClubTalk();
    story->StartNewSegment(Story::dance);
  }
  // The segment is asked for again and not kept in a variable, because the stage above may just
  // have moved it on to the dance.
  if (story->IsCurrent(Story::dance)) ChallengeBlock();
  if (story->IsCurrent(Story::afterDance)) co_await _AfterTheBattle();
  Closing();
}

// The door: glasses from the shop, and a scan that lets the visitor in.
Sequence Self::_DoorBlock() {
  // The door stays shut until the scan has succeeded; only then is its action enabled again.
  Door_Disco->actionModule->Disable();
  Robot_Entrance->dialogueModule->customSequenceDial = [this](NPC* listener) { return _BouncerDialogue(listener); };
  Robot_Entrance->SetCanTalk(true);
  Robot_Entrance->WalkTo(Pos_BouncerIniPos);
  hasBeenSetup = true;

  // Either pair of glasses will do. The second wait lets the inventory finish adding the object
  // before the story moves on.
  co_await WaitUntil([this] { return Buyable_Sunglasses->hasBeenBought || Buyable_XrayGlasses->hasBeenBought; });
  co_await WaitWhile([] { return InventoryManager::S->isAddingObject; });
  // Only a player sent to buy glasses moves on here. One who bought them earlier keeps the current
  // segment, and the club talk later starts the dance segment from there.
  if (MainStory_Manager::S->IsCurrent(Story::buyGlasses)) MainStory_Manager::S->StartNewSegment(Story::enterClub);

  co_await WaitUntil([this] { return bouncerIsDone; });
  bobo->BehaviorStart_StickToWithOrientation(Robot_Entrance->bodyTransform);
  // The scan dialogue is removed so that talking to the bouncer now gives the fixed line and not
  // another scan.
  Robot_Entrance->dialogueModule->customSequenceDial = nullptr;
  OfferLine(*Robot_Entrance, dial_Bouncer_Done);
  Robot_Entrance->WalkTo(BouncerSidePoint());
  Door_Disco->actionModule->Enable();
  // The player is held until the bouncer has cleared the way, then gets the controls back.
  co_await Arrival(Robot_Entrance);
  bobo->PlayerInput();
}

Sequence Self::_ClubTalk() {
  // The conversion to `Ref<NPC>` picks the trigger's character test, which goes by the physics
  // body.
  co_await Trigger_InsideClub->WaitUntilInside(Ref<NPC>(bobo));
  const Ref<Villager> c1 = VillagerResistance1, c2 = VillagerResistance2, c3 = VillagerResistance3;
  for (const Ref<Villager> member : {c1, c2, c3}) member->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Say(c2, InDisco(1), bobo);

  // The side is worked out again from where the player stands now, so it can differ from the one
  // he walked to.
  Robot_Entrance->Teleport(BouncerSidePoint());
  bobo->WalkTo(Pos_BoboInClub, direction::left);
  co_await Arrival(bobo);

  const Ref<Villager> speakers[] = {c1, c2, c3, c1, c2, c1, c3, c1};
  for (int n = 2; n <= 9; ++n) co_await Say(speakers[n - 2], InDisco(n), bobo);

  const Ref<BoboCamera_SinglePlayer> camera = BoboCamera_SinglePlayer::S;
  camera->TargetToFollow = Robot_Dancing->bodyTransform;
  co_await WaitSeconds(3);
  // The camera keeps whatever target it was last given, so it has to be handed back to the player.
  camera->TargetToFollow = bobo->bodyTransform;
  co_await Yields::WaitForASemiSec;

  co_await Say(c1, InDisco(10), bobo);
  co_await Say(c3, InDisco(11), bobo);
  co_await Say(c2, InDisco(12), bobo);
  bobo->PlayerInput();
}

void Self::ChallengeBlock() {
  // True only when the run began in the dance segment; after `_DoorBlock` the bouncer has already
  // moved and the door is open.
  if (!hasBeenSetup) {
    BouncerStepsAside();
    Door_Disco->actionModule->Enable();
    hasBeenSetup = true;
  }
  const Ref<Villager> members[] = {VillagerResistance1, VillagerResistance2, VillagerResistance3};
  for (int i = 0; i < 3; ++i) OfferLine(*members[i], dial_Reminder[i]);
  Robot_Dancing->dialogueModule->customSequenceDial = [this](NPC* listener) { return _DancerDialogue(listener); };
  Robot_Dancing->SetCanTalk(true);
}

Sequence Self::_AfterTheBattle() {
  KingIsBroken();
  BouncerStepsAside();
  VillagerResistance2->Destroy();
  VillagerResistance3->Destroy();
  DancingVillager_ToRemove->Disable();
  StopMusicIfInside();
  // By the time `Closing` runs, the segment is past `afterDance`; without this flag it would set
  // up the broken king and the bouncer a second time.
  hasBeenSetup = true;

  const Ref<Villager> c1 = VillagerResistance1;
  c1->SetCanTalk(false);
  c1->WalkTo(Pos_VillagerAfterRobot, direction::left);
  // The teleport puts him at his place at once, without the walk having to be waited for.
  c1->Teleport(Pos_VillagerAfterRobot);
  co_await Trigger_AfterRobot->WaitUntilInside(Ref<NPC>(bobo));

  co_await Say(c1, dial_AfterRobotVillager, bobo, DialMove::Listener);
  bobo->BehaviorStart_StickTo(direction::right);
  co_await InventoryManager::S->_AddObjectWithAnimation(Object_MagneticCard, "MetroCard");

  c1->WalkTo(Pos_DiscoFarAway, direction::right);
  // He is removed only once he can't be seen, and the player stays held until then.
  co_await OutOfSight(c1);
  c1->Destroy();
  bobo->PlayerInput();
  MainStory_Manager::S->StartNewSegment(Story::findBase);
}

void Self::Closing() {
  const int index = MainStory_Manager::S->CurrentSegment();
  // Reached with the flag unset when the run began after the battle, so the battle's results are
  // applied without their scenes.
  if (index > Story::afterDance && !hasBeenSetup) {
    KingIsBroken();
    for (const Ref<Villager> member : {VillagerResistance1, VillagerResistance2, VillagerResistance3})
      if (member) member->Destroy();
    StopMusicIfInside();
  }
  // After the end of the story the bouncer is set free in the forest, and left where that puts him.
  if (index <= 46 && !hasBeenSetup) BouncerStepsAside();
}

// The bouncer's scan.
Sequence Self::_BouncerDialogue(NPC* listener) {
  // Keeps a second talk from starting during the scan. Each way out has to allow talking again:
  // the refusal just below, and the end of `_Scan`.
  Robot_Entrance->SetCanTalk(false);
  co_await Say(Robot_Entrance, dial_Bouncer1, listener, DialMove::Listener);
  if (DialogueManager::S->LastChoice == 1) co_return Robot_Entrance->SetCanTalk(true);
  co_await _Scan(listener);
}

// Loops frame by frame until the visitor has kept still for 9 seconds in one stretch or has used
// up the warnings. Both ways out reach the clean-up below the loop, which stops the sound, frees
// the player and closes the ray. The counters are locals, so a new attempt starts fresh.
Sequence Self::_Scan(NPC* listener) {
  SP_Scan = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Scan, RobotCheckRay->selfTransform);
  OpenRayTowards(*listener);
  bobo->BehaviorStart_StickToWithOrientation(Robot_Entrance->bodyTransform);
  bobo->LookIntenselyAt(Ref<NPC>(Robot_Entrance));

  int dontMoveIndex = -1;
  float stillFor = 0;
  bool saidFirst = false, saidSecond = false, success = true;
  const Ref<NPC> visitor = listener;
  while (true) {
    co_await NextFrame;
    // Brings the sound back after a warning has muted it.
    if (SP_Scan) SP_Scan->SetMultiplier(1);
    stillFor += Time::delta();
    if (VisitorMoved()) {
      if (SP_Scan) SP_Scan->SetMultiplier(0);
      GameManager::SoundSystem->PlayW_SFX(SFX_ScanFail, RobotCheckRay->selfTransform);
      bobo->FX_Shake(0.075f, 0.075f, 0.5f);
      bobo->Act(expressionEnum::surprised, 0.5f);
      // A movement at 8 seconds costs all 8; the full 9 must be reached again.
      stillFor = 0;
      // The index goes from -1 to 0 on the first movement and reaches 3 on the fourth, which
      // speaks the last line and ends the scan as failed.
      const int warning = ++dontMoveIndex;
      RobotCheckRay->Close();
      co_await Say(Robot_Entrance, dial_Bouncer_DontMove[warning], visitor);
      if (warning == warnings - 1) {
        success = false;
        break;
      }
      OpenRayTowards(*visitor);
      continue;
    }
    // Remarks come at 3 and 6 seconds and once per scan, even if a movement resets the time. Each
    // raises the pitch by a tenth, so after both it is 1.21 times the original. Movement isn't
    // checked while a line is being spoken.
    if (stillFor >= firstComputing && !saidFirst) {
      co_await Say(Robot_Entrance, dial_Bouncer_Computing1, visitor);
      if (SP_Scan) SP_Scan->audioSource->pitch *= 1.1f;
      saidFirst = true;
    } else if (stillFor >= secondComputing && !saidSecond) {
      co_await Say(Robot_Entrance, dial_Bouncer_Computing2, visitor);
      if (SP_Scan) SP_Scan->audioSource->pitch *= 1.1f;
      saidSecond = true;
    }
    if (stillFor >= secondsToStayStill) break;
  }

  if (SP_Scan) SP_Scan->Stop();
  bobo->PlayerInput();
  bobo->LookStopIntense(Ref<NPC>(Robot_Entrance));
  RobotCheckRay->Close();
  // A scan ended by movement skips the verdict, so the glasses are not even looked at.
  if (success) co_await _Verdict();
  Robot_Entrance->SetCanTalk(true);
}

Sequence Self::_Verdict() {
  const Ref<InventoryManager> inventory = InventoryManager::S;
  // Asks what is being worn, so glasses that are only owned don't pass.
  if (inventory->CheckCurrentHat(Hat_Sunglasses) || inventory->CheckCurrentHat(Hat_XrayGlasses)) {
    GameManager::SoundSystem->PlayW_SFX(SFX_ScanSuccess, RobotCheckRay->selfTransform);
    co_await Say(Robot_Entrance, dial_Bouncer_Success, bobo);
    // Releases the wait in `_DoorBlock`, which then opens the door.
    bouncerIsDone = true;
  } else {
    GameManager::SoundSystem->PlayW_SFX(SFX_ScanFail, RobotCheckRay->selfTransform);
    co_await Say(Robot_Entrance, dial_Bouncer_Fail, bobo);
    // Moves the story only from `findClub`, so a repeated failure can't set it back.
    if (MainStory_Manager::S->IsCurrent(Story::findClub)) MainStory_Manager::S->StartNewSegment(Story::buyGlasses);
  }
}

bool Self::VisitorMoved() {
  const InputPlayer& input = GameManager::players(0);
  // The small threshold ignores stick drift: 0.05 counts as still, while -0.5 counts as moved
  // because the sign is dropped. The buttons register only in the frame they are pressed, so this
  // has to be asked every frame.
  return std::abs(input.GetAxis(InputWorld::Horizontal)) > 0.1f || input.GetButtonDown(InputWorld::Jump) ||
         input.GetButtonDown(InputWorld::Action) || input.GetButtonDown(InputWorld::Roll);
}

void Self::OpenRayTowards(const NPC& listener) {
  // A visitor at x 2 before a robot at x 5 gives -1; at equal x the ray opens to the right.
  const bool toTheLeft = listener.bodyTransform->position().x < Robot_Entrance->bodyTransform->position().x;
  RobotCheckRay->Open(toTheLeft ? -1 : 1);
}

// The robot king's challenge.
Sequence Self::_DancerDialogue(NPC* listener) {
  co_await Say(Robot_Dancing, dial_DanceKing_Ask, listener);
  // Only choice 0 accepts; after any other the king can be asked again.
  if (DialogueManager::S->LastChoice != 0) co_return;
  bobo->BehaviorStart_StickTo(direction::none);
  TransitionModule::S->SceneTransition_Smooth(Scene_DanceBattle->SceneName, true, 1.3f);
}

// Gives the point on the far side from the player: to the left of the bouncer the player gets the
// right point, otherwise the left one.
Ref<Transform> Self::BouncerSidePoint() const {
  const bool playerIsLeft = bobo->bodyTransform->position().x < Robot_Entrance->bodyTransform->position().x;
  return playerIsLeft ? Pos_BouncerDonePos_R : Pos_BouncerDonePos_L;
}

void Self::BouncerStepsAside() {
  Robot_Entrance->dialogueModule->customSequenceDial = nullptr;
  OfferLine(*Robot_Entrance, dial_Bouncer_Done);
  // Worked out once, so that the walk and the teleport share one target.
  const Ref<Transform> side = BouncerSidePoint();
  Robot_Entrance->WalkTo(side);
  Robot_Entrance->Teleport(side);
}

void Self::KingIsBroken() {
  Robot_Dancing->object().SetActive(false);
  Robot_Broken->object().SetActive(true);
  OfferLine(*Robot_Broken, dial_RobotBeat);
}

void Self::StopMusicIfInside() {
  // Outside the club the music playing belongs to another place and is left alone.
  if (bobo->CurrentHouse == house_disco) LevelSpecific::S->StopWorldMusic(0);
}
