/*
 * Runs one stretch of the story as a coroutine gated by the current segment. At `production` it
 * places the worm, waits on a trigger, a second trigger and the lift in turn, plays a scripted
 * scene after the first and the last of these waits, then starts `findLab`. A run that finds the
 * story already at `findLab` skips the scenes and only restores the state they leave behind, with
 * `hasBeenSetup` telling the two cases apart. Either way it ends by starting the next event when
 * one is set.
 */
#include "events/hq/Event_HQ_Escape2.h"

#include "areas/hq/HQ_Elevator.h"
#include "areas/hq/HQ_Laser.h"
#include "areas/hq/HQ_Terminal.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/face/Expression.h"
#include "engine/content/Type.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "npcs/MayorRobot.h"
#include "npcs/Worm.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/util/Yields.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_HQ_Escape2;

namespace {

// The scene sheet's lines, each named once and checked at load.
EventLines lines;
// `lines` must stay declared above these constants: initialisation within one source file follows
// the order of declaration, and each initialiser calls Add on it.
const dialogueSegment dial_robotStart1 = lines.Add("prodDpt_start1");
const dialogueSegment dial_robotStart2 = lines.Add("prodDpt_start2");
const dialogueSegment dial_robotStart3 = lines.Add("prodDpt_start3");
const dialogueSegment dial_archDpt_townMockup8 = lines.Add("archDpt_townMockup8");
const dialogueSegment dial_archDpt_townMockup9 = lines.Add("archDpt_townMockup9");  // Kept in the sheet, never said.

constexpr float surpriseHop = 1;

MainStory_Manager& TheStory() { return *MainStory_Manager::S; }
void FollowWithCamera(Ref<Transform> target) { BoboCamera_SinglePlayer::S->TargetToFollow = target; }

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("worm", &Self::worm)
      .Required("pos_worm_afterArchDpt", &Self::pos_worm_afterArchDpt)
      .Required("trigger_afterMockup", &Self::trigger_afterMockup)
      .Required("trigger_inElevator", &Self::trigger_inElevator)
      .Required("robot_start", &Self::robot_start)
      .Required("robot_start2", &Self::robot_start2)
      .Required("elevator_start", &Self::elevator_start)
      .Required("laser_Start", &Self::laser_Start)
      .Required("terminal_startLaser", &Self::terminal_startLaser)
      .Field("event_escape3", &Self::event_escape3);
}
ENGINE_COMPONENT(Event_HQ_Escape2);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Self::EventsCoroutine() {
  hasBeenSetup = false;
  if (TheStory().IsCurrent(Story::production)) {
    SetupAfterTheMockup();
    co_await trigger_afterMockup->WaitUntilInside(Ref<NPC>(bobo));
    co_await _WormPointsToTheLift();
    co_await trigger_inElevator->WaitUntilInside(Ref<NPC>(bobo));
    // The ride hands the player back when it is over; the talk waits for that, doors shut behind him.
    co_await WaitWhile([this] { return !elevator_start->isDone; });
    co_await _TheLaserShow();
    TheStory().StartNewSegment(Story::findLab, true);
  }
  // Starting `findLab` above can make this true in the same run, and the flag then keeps the
  // restore from being laid over a scene just played. After a load at `findLab` the flag is still
  // false, so the restore runs.
  if (TheStory().IsCurrent(Story::findLab) && !hasBeenSetup) ArrangeAfterTheLaser();
  if (event_escape3) event_escape3->StartEvent();
}

void Self::SetupAfterTheMockup() {
  hasBeenSetup = true;
  Burrow(*worm, pos_worm_afterArchDpt, true);
  worm->GetDown();
  worm->GetDownWhenUndetected = false;
  worm->SetCanTalk(false);
}

// Sticking Bobo takes him out of the player's hands and PlayerInput gives him back, so nothing may
// leave this method between the two.
Sequence Self::_WormPointsToTheLift() {
  bobo->BehaviorStart_StickTo(direction::right);
  worm->GetUp();
  co_await Say(worm, dial_archDpt_townMockup8, bobo);
  worm->GetDown();
  bobo->PlayerInput();
  bobo->LookStopIntense();
}

// The camera turns to each speaker a pause before the line is said, and has to be sent back to
// Bobo before the player gets control again.
Sequence Self::_TheLaserShow() {
  const Ref<NPC> first = robot_start;
  bobo->LookIntenselyAt(first);
  bobo->Act(expressionEnum::surprised, 0, false);
  bobo->BehaviorStart_StickToWithOrientation(robot_start->bodyTransform);
  FollowWithCamera(robot_start->bodyTransform);
  co_await Yields::WaitForASec;
  co_await Say(first, dial_robotStart1, bobo);

  FollowWithCamera(robot_start2->bodyTransform);
  co_await Yields::WaitForASec;
  co_await Say(robot_start2, dial_robotStart2, first);

  FollowWithCamera(robot_start->bodyTransform);
  co_await Yields::WaitForASec;
  co_await Say(first, dial_robotStart3, bobo);

  // The beam opens on the player's side of the room and blows up the robot that stands in it.
  terminal_startLaser->TurnIt_ON(false);
  terminal_startLaser->UpdateGraphics(false);
  bobo->Jump(surpriseHop, true, NPC::movementEnum::None);
  co_await Yields::WaitForASec;

  bobo->LookStopIntense();
  bobo->Act(expressionEnum::none, 0, false);
  FollowWithCamera(bobo->bodyTransform);
  bobo->PlayerInput();
}

// Opens the beam directly, where the played scene goes through the terminal and leaves the rest to
// it.
void Self::ArrangeAfterTheLaser() {
  robot_start->Explode(true);
  laser_Start->Open(true);
  terminal_startLaser->Reset(true);
}
