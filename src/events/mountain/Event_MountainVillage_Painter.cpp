/*
 * Plays the painter's part of the story, from the first meeting through the lost hat and the
 * drawing to the scarecrow and the robot's landing. EventsCoroutine is a ladder of story segments
 * in which each step plays its scene and then starts the next segment, so a run can enter at any
 * step and carry on downwards. The scarecrow step is a chain of private sequences that hand state
 * to one another, such as camera targets, a paused score and a closed screen, so their order
 * matters. SettleTheField gives the field its final look both after that chain and on later runs.
 */
#include "events/mountain/Event_MountainVillage_Painter.h"

#include "areas/mountain/MountainVillage_GiantRobot.h"
#include "areas/mountain/MountainVillage_Scarecrow.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "geometry/DrawingArea.h"
#include "npcs/Bird.h"
#include "npcs/Flies.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/inventory/hats/HatCatch.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/platform/AchievementManager.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/Yields.h"
#include "world/platforms/RbFollowPath.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_MountainVillage_Painter;

namespace {

EventLines lines;
const dialogueSegment dial_vilPainter1 = lines.Add("vilPainter1");
const dialogueSegment dial_vilPainter_Reminder = lines.Add("vilPainter_Reminder");
const dialogueSegment dial_vilPainter_FoundHat = lines.Add("vilPainter_FoundHat");
const dialogueSegment dial_vilPainterShouldTry_Reminder = lines.Add("vilPainterShouldTry_Reminder");
const dialogueSegment dial_vilPainterAfterDraw = lines.Add("vilPainterAfterDraw");
const dialogueSegment dial_vilPainterAfterDraw_Reminder = lines.Add("vilPainterAfterDraw_Reminder");
const dialogueSegment dial_vilPainterDrawNothing = lines.Add("vilPainterDrawNothing");
const dialogueSegment dial_vilPainterScarecrowDone = lines.Add("vilPainterScarecrowDone");
const dialogueSegment dial_birdScared = lines.Add("birdScared");
const dialogueSegment dial_painter_doneScarecrow = lines.Add("painter_doneScarecrow");
const dialogueSegment dial_painter_doneScarecrow2 = lines.Add("painter_doneScarecrow2");
const dialogueSegment dial_painter_youok = lines.Add("painter_youok");
const dialogueSegment dial_painter_watchout = lines.Add("painter_watchout");

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("NPC_Painter", &Self::NPC_Painter)
      .Required("Trigger_InsidePainter", &Self::Trigger_InsidePainter)
      .Required("PencilHat", &Self::PencilHat)
      .Required("am_painterCanvas", &Self::am_painterCanvas)
      .Required("drawingCanvas", &Self::drawingCanvas)
      .Required("ScarecrowFaceObj", &Self::ScarecrowFaceObj)
      .Required("scarecrow", &Self::scarecrow)
      .Required("CommonBirds", &Self::CommonBirds)
      .Required("BirdsOnLine", &Self::BirdsOnLine)
      .Required("LeaderBird", &Self::LeaderBird)
      .Required("helpFly", &Self::helpFly)
      .Required("flyTarget", &Self::flyTarget)
      .Required("Position_FieldTP", &Self::Position_FieldTP)
      .Required("Position_FieldTarget", &Self::Position_FieldTarget)
      .Required("AfterRobot_BoboTarget", &Self::AfterRobot_BoboTarget)
      .Required("AfterRobot_PainterTarget", &Self::AfterRobot_PainterTarget)
      .Required("Painter_NormalPos", &Self::Painter_NormalPos)
      .Required("GiantRobotScript", &Self::GiantRobotScript)
      .Required("GiantRobot_CamTarget", &Self::GiantRobot_CamTarget)
      .Required("TrafficCones", &Self::TrafficCones)
      .Required("telepherique", &Self::telepherique)
      .Required("Event_SunshineEvent", &Self::Event_SunshineEvent)
      .Required("SAS_Rumble", &Self::SAS_Rumble);
}
ENGINE_COMPONENT(Event_MountainVillage_Painter);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Self::EventsCoroutine() {
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  // Restores what the scarecrow scene left behind for runs that start after it. The robot wanders
  // only until backToMountain.
  if (story->IsDone(Story::scarecrow)) {
    SettleTheField();
    TrafficCones->SetActive(true);
    if (story->CurrentSegment() < Story::backToMountain) GiantRobotScript->Launch_Wander();
  }

  // The checks are separate ifs, not else-ifs, because each block changes the current segment and
  // the next check has to see it. A run entering at tellPainter skips two blocks, then plays
  // tellPainter, drawFace and scarecrow in turn.
  if (story->IsCurrent(Story::meetPainter)) {
    co_await Trigger_InsidePainter->WaitUntilInside(Ref<NPC>(bobo));
    co_await InPlayersHands(Ref<NPC>(bobo));
    co_await Say(NPC_Painter, dial_vilPainter1, bobo, DialMove::Listener);
    story->StartNewSegment(Story::findPencilHat);
  }
  if (story->IsCurrent(Story::findPencilHat)) {
    co_await _FindThePencilHat();
    story->StartNewSegment(Story::tellPainter);
  }
  if (story->IsCurrent(Story::tellPainter)) {
    co_await Trigger_InsidePainter->WaitUntilInside(Ref<NPC>(bobo));
    co_await InPlayersHands(Ref<NPC>(bobo));
    co_await Say(NPC_Painter, dial_vilPainter_FoundHat, bobo, DialMove::Listener);
    story->StartNewSegment(Story::drawFace);
  }
  if (story->IsCurrent(Story::drawFace)) {
    co_await _DrawAFace();
    story->StartNewSegment(Story::scarecrow);
  }
  if (story->IsCurrent(Story::scarecrow)) {
    co_await _DressTheScarecrow();
    story->StartNewSegment(Story::seeRobot);
  }
  // Reached at once when none of the five segments above is current.
  Event_SunshineEvent->StartEvent();
}

// Returning lets the caller start tellPainter. If the hat is already in the inventory, the first
// wait passes immediately.
Sequence Self::_FindThePencilHat() {
  OfferLine(*NPC_Painter, dial_vilPainter_Reminder);
  // The pickup counts as collected before its card opens, and the story must not be saved ahead of the hat.
  co_await WaitUntil([this] { return InventoryManager::S->Hat_AlreadyInInventory(PencilHat->hat); });
  co_await WaitWhile([] { return InventoryManager::S->isAddingObject; });
}

// Repeats until the player leaves something on the canvas. The canvas can be used only from here
// until a drawing is accepted, so the accepted one cannot be reopened during the talk that
// follows.
Sequence Self::_DrawAFace() {
  OfferLine(*NPC_Painter, dial_vilPainterShouldTry_Reminder);
  am_painterCanvas->Enable();
  while (true) {
    co_await WaitUntil([this] { return drawingCanvas->hasBeenOpenedOnce; });
    if (!drawingCanvas->IsEmpty()) break;
    Bobolulu::Achievements::AchievementManager::S->EmptyPainting(true);
    co_await Say(NPC_Painter, dial_vilPainterDrawNothing, bobo);
    // Without this reset the wait above would pass again immediately, and the painter would repeat
    // his line without the player having returned to the canvas.
    drawingCanvas->hasBeenOpenedOnce = false;
  }

  am_painterCanvas->Disable();
  co_await Say(NPC_Painter, dial_vilPainterAfterDraw, bobo, DialMove::Talker);
  bobo->BehaviorStart_StickTo();
  co_await InventoryManager::S->_AddObjectWithAnimation(ScarecrowFaceObj, "ScarecrowFace");
  bobo->PlayerInput();
}

// Bobo is held from the moment the scarecrow has its face until the painter is back home. The
// painter is kept from sleeping for the same stretch, since the scenes need him to walk and talk.
Sequence Self::_DressTheScarecrow() {
  OfferLine(*NPC_Painter, dial_vilPainterAfterDraw_Reminder);
  helpFly->StartTracking(bobo, flyTarget);
  scarecrow->EnableRuntime();
  co_await WaitUntil([this] { return scarecrow->hasPlayerFace; });

  helpFly->StopTracking();
  bobo->BehaviorStart_StickTo();
  NPC_Painter->canSleep = false;
  co_await Yields::WaitForASemiSec;
  co_await _BirdsFlee();
  co_await _PainterComesToLook();
  co_await _RobotLands();
  co_await _ComeRound();
  co_await _PainterGoesHome();

  NPC_Painter->canSleep = true;
  bobo->PlayerInput();
  // The same call a later run makes, so the field looks alike whether the scene was just played or
  // is being restored.
  SettleTheField();
  // Ends the pause that _RobotLands put on the music.
  GameManager::SoundSystem->WorldMusic->Resume(3);
}

// Nothing waits for the birds to be gone; they leave a quarter of a second apart while the scene
// moves on, and SettleTheField switches them off later.
Sequence Self::_BirdsFlee() {
  co_await Say(LeaderBird, dial_birdScared, bobo);
  LeaderBird->FlyAway(-1);
  co_await Yields::WaitForAQuarterSec;
  for (const Ref<Bird> bird : CommonBirds) {
    bird->FlyAway(-1);
    co_await Yields::WaitForAQuarterSec;
  }
}

// The painter is teleported to the edge of the scene and walks only the last stretch, to
// Position_FieldTarget, which Arrival waits for. He stays a camera target until _RobotLands clears
// the additional ones.
Sequence Self::_PainterComesToLook() {
  NPC_Painter->WalkTo(Position_FieldTarget, direction::left);
  NPC_Painter->Teleport(Position_FieldTP->position2() + up2, true, false);
  NPC_Painter->LookIntenselyAt(bobo);
  bobo->BehaviorStart_StickTo(direction::right);
  bobo->LookIntenselyAt(NPC_Painter);
  co_await Yields::WaitForASemiSec;

  BoboCamera_SinglePlayer::S->AddTarget(NPC_Painter->bodyTransform);
  co_await Arrival(NPC_Painter);
  co_await Say(NPC_Painter, dial_painter_doneScarecrow, bobo);
  bobo->LookStopIntense(NPC_Painter);
  co_await Yields::WaitForASec;
}

// Ends with the screen closed and leaves several things for _ComeRound to undo: Bobo's forced roll
// and shake, both fixed looks and the camera shake.
Sequence Self::_RobotLands() {
  const Ref<BoboCamera_SinglePlayer> camera = BoboCamera_SinglePlayer::S;
  camera->StartShake(3);
  SAS_Rumble->Play(0.5f);
  // The conversions to Ref<NPC> are needed because a braced list in a for loop must have a single
  // element type.
  for (const Ref<NPC> witness : {Ref<NPC>(bobo), Ref<NPC>(NPC_Painter)}) {
    witness->Act(expressionEnum::surprised, 0.3f);
    witness->Jump(1);
    witness->LookIntenselyAt(GiantRobot_CamTarget);
  }
  NPC_Painter->BehaviorStart_StickTo(direction::right);
  co_await Yields::WaitForASec;
  co_await Say(NPC_Painter, dial_painter_doneScarecrow2, bobo, DialMove::NoneAndNoDirection);

  GiantRobotScript->Launch_Arrival();
  camera->AddTarget(GiantRobot_CamTarget);
  // The two waits on the robot's flags tie the dialogue to its movement: the warning comes after
  // the arrival, and the landing is launched only after the warning.
  co_await WaitUntil([this] { return GiantRobotScript->intro_hasArrived; });

  bobo->ForceRoll = true;
  bobo->Act(expressionEnum::surprised);
  co_await Say(NPC_Painter, dial_painter_watchout, bobo);
  bobo->FX_Shake(0.075f, 0.075f);
  camera->ClearAdditionalTargets();
  GiantRobotScript->Launch_Landing();
  co_await WaitUntil([this] { return GiantRobotScript->intro_hasLanded; });

  GameManager::SoundSystem->WorldMusic->Pause(0);
  SAS_Rumble->Stop(0.1f);
  TransitionModule::S->InstantClose();
  co_await Yields::WaitForASec;
}

// Everything up to InstantOpen happens behind the closed screen: the scarecrow is swapped, the
// cones appear and both characters are moved. A step moved below that call would be seen by the
// player.
Sequence Self::_ComeRound() {
  bobo->FX_KillShake();
  bobo->LookStopIntense();
  bobo->Act(expressionEnum::closed);
  NPC_Painter->LookStopIntense();
  NPC_Painter->Act(expressionEnum::none);
  BoboCamera_SinglePlayer::S->StopShake();
  scarecrow->SwitchToHalf();
  NPC_Painter->WalkTo(AfterRobot_PainterTarget, direction::left);
  bobo->WalkTo(AfterRobot_BoboTarget, direction::right);
  // Each character is teleported to the very point it was told to walk to, so neither has any
  // distance left to cover when the screen opens.
  bobo->Teleport(AfterRobot_BoboTarget);
  NPC_Painter->Teleport(AfterRobot_PainterTarget, true, false);
  GiantRobotScript->Launch_Wander();
  TrafficCones->SetActive(true);
  co_await Yields::WaitForASec;
  TransitionModule::S->InstantOpen();
  co_await Yields::WaitForASec;

  bobo->ForceRoll = false;
  bobo->Act(expressionEnum::none);
  bobo->BehaviorStart_StickTo(direction::right);
  NPC_Painter->LookIntenselyAt(bobo);
  co_await Say(NPC_Painter, dial_painter_youok, bobo, DialMove::Talker);
}

// The painter walks off at depth -1 and gets his old depth back once he is out of sight, so the
// change does not show. He is then teleported home.
Sequence Self::_PainterGoesHome() {
  const float depth = NPC_Painter->bodyTransform->position().z;
  NPC_Painter->WalkTo(Position_FieldTP, direction::right);
  NPC_Painter->LookStopAll();
  NPC_Painter->SetDepth(-1);
  co_await OutOfSight(NPC_Painter);

  NPC_Painter->SetDepth(depth);
  NPC_Painter->WalkTo(Painter_NormalPos);
  NPC_Painter->Teleport(Painter_NormalPos);
  // Holds the caller until he has settled, because it lets him sleep and gives Bobo back to the
  // player straight afterwards.
  co_await WaitUntil([this] { return NPC_Painter->isStandingUp && NPC_Painter->onTarget; });
}

// Can run on a fresh field as well as after the scene, since it only sets final states.
// BirdsOnLine take no part in the flight and simply disappear here.
void Self::SettleTheField() {
  // Wrapping the leader in a list of one lets the same loop handle it together with the two
  // flocks.
  for (const auto& flock : {CommonBirds, BirdsOnLine, {LeaderBird}}) {
    for (const Ref<Bird> bird : flock) bird->object().SetActive(false);
  }
  telepherique->SetEnabled(true);
  OfferLine(*NPC_Painter, dial_vilPainterScarecrowDone);
}
