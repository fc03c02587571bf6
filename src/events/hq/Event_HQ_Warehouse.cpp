/*
 * Runs the warehouse scene as one long coroutine, then keeps the player on the elevator's side of
 * the worm. While the story stands at `warehouse`, the crate, the talk, the robots and the walk to
 * the elevator are awaited in turn, each starting from where the last one left the characters. If
 * the scene starts at `finale` instead, places and poses are set directly. Both ways lead into the
 * guard loop, which has no end of its own.
 */
#include "events/hq/Event_HQ_Warehouse.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "characters/Bobo.h"
#include "characters/NPCHelpers.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_HQ_Warehouse;

namespace {

MainStory_Manager& TheStory() { return *MainStory_Manager::S; }
BoboCamera_SinglePlayer& SingleCamera() { return *BoboCamera_SinglePlayer::S; }

// Must stand above `dial_warehouse`: globals of one source file are initialised from top to
// bottom, and AddLines already uses it.
EventLines lines;

// Thirteen slots for twelve lines: the loop starts at 1, so slot 0 stays default and
// `dial_warehouse[n]` matches the key `warehouse{n}`, up to `warehouse12`.
std::array<dialogueSegment, 13> AddLines() {
  std::array<dialogueSegment, 13> added{};
  for (int n = 1; n < static_cast<int>(added.size()); ++n) added.at(n) = lines.Add(fmt::format("warehouse{}", n));
  return added;
}
/// By number, from 1.
const std::array<dialogueSegment, 13> dial_warehouse = AddLines();

constexpr float shakeSeconds = 1;
constexpr float shakeReach = 0.2f;
constexpr float fallOpenSeconds = 0.75f;
constexpr float surpriseSeconds = 0.3f;
/// The rebels' own dance ignores the tempo.
constexpr int danceTempo = 144;

// Walks that something blocks must not hold the story with the player's hands tied.
constexpr float walkGiveUp = 6;
constexpr float sinkGiveUp = 3;
/// How far right of the worm's post the elevator spot must lie, so that a player walked there is not turned back
/// again at once: the guard's reach and a little more.
constexpr float guardMargin = 0.3f;

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("rebel_pink", &Self::rebel_pink)
      .Required("rebel_orange", &Self::rebel_orange)
      .Required("rebel_green", &Self::rebel_green)
      .Required("worm", &Self::worm)
      .Required("robot", &Self::robot)
      .Required("robot2", &Self::robot2)
      .Required("pos_robot_firstDial", &Self::pos_robot_firstDial)
      .Required("pos_robot_attack", &Self::pos_robot_attack)
      .Required("pos_wormAfterRobot", &Self::pos_wormAfterRobot)
      .Required("pos_boboWithWorm", &Self::pos_boboWithWorm)
      .Required("pos_boboReadyElevator", &Self::pos_boboReadyElevator)
      .Required("lookTarget_orangeLook", &Self::lookTarget_orangeLook)
      .Required("crate_frontPanel", &Self::crate_frontPanel)
      .Required("crate_sidePanel_L", &Self::crate_sidePanel_L)
      .Required("crate_sidePanel_R", &Self::crate_sidePanel_R)
      .Required("crate_toShake", &Self::crate_toShake)
      .Field("crate_collider", &Self::crate_collider)
      .Required("trigger_beforeBox", &Self::trigger_beforeBox)
      .Field("SFX_BoxOpen", &Self::SFX_BoxOpen)
      .Field("SFX_ElevatorDing", &Self::SFX_ElevatorDing)
      .Field("hasBeenSetup", &Self::hasBeenSetup);
}
ENGINE_COMPONENT(Event_HQ_Warehouse);

void Self::Validate(Problems& problems) const {
  lines.Validate(object(), problems);
  // Unset places are skipped, as there is no position to read. With the worm's post at x = 10, the
  // player is turned back at 14 or less, so the elevator spot must lie beyond 14.3.
  if (pos_wormAfterRobot && pos_boboReadyElevator &&
      pos_boboReadyElevator->position().x <= pos_wormAfterRobot->position().x + guardReach + guardMargin) {
    problems.Add(
        "`pos_boboReadyElevator` must lie more than {} right of `pos_wormAfterRobot`, or the worm turns the "
        "player back there for ever",
        guardReach + guardMargin);
  }
}

Sequence Self::EventsCoroutine() {
  if (TheStory().IsCurrent(Story::warehouse)) {
    // Set before the scene plays, so that reaching `finale` below goes straight to the guard and
    // does not put everybody in place a second time.
    hasBeenSetup = true;
    for (const Ref<NPC> rebel : Rebels()) rebel->BehaviorStart_StickTo(direction::left);
    co_await _TheCrate();
    co_await _TheRebelsTalk();
    co_await _TheRobotsArrive();
    co_await _ToTheElevator();
    TheStory().StartNewSegment(Story::finale, true);
  }
  // Not an else: a scene just played to its end has moved the story on and reaches the guard from
  // here.
  if (!TheStory().IsCurrent(Story::finale)) co_return;
  if (!hasBeenSetup) SetupTheGuard();
  co_await _TheGuard();
}

// The crate.

Sequence Self::_TheCrate() {
  co_await trigger_beforeBox->WaitUntilInside(Ref<NPC>(bobo));
  co_await Say(rebel_green, dial_warehouse[1], bobo);
  bobo->LookIntenselyAt(Ref<NPC>(rebel_pink));
  // From here the script moves Bobo, until PlayerInput at the end of _ToTheElevator.
  bobo->BehaviorStart_StickToWithOrientation(rebel_pink->bodyTransform);
  worm->GetUp();
  worm->LookIntenselyAt(Ref<NPC>(rebel_pink));
  if (SFX_BoxOpen) GameManager::SoundSystem->PlayW_SFX(SFX_BoxOpen, crate_toShake->position2());
  co_await _TheCrateShakes();

  for (const Ref<NPC> rebel : Rebels()) {
    rebel->Jump(1, true, NPC::movementEnum::None);
    rebel->LookIntenselyAt(Ref<NPC>(bobo));
  }
  bobo->Jump(1, true, NPC::movementEnum::None);
  bobo->Act(expressionEnum::surprised, surpriseSeconds, true);
  worm->Act(expressionEnum::surprised, surpriseSeconds, false);
  co_await _TheCrateFallsOpen();
}

// Puts the crate at a new random offset every frame for one second, up to 0.2 to either side and
// up to 0.2 down, never above its rest. Offsets are set, not added up, so the crate can't wander
// off. Rest is local zero: an offset given to `crate_toShake` itself would be lost at the end.
Sequence Self::_TheCrateShakes() {
  shakeEnd = Time::now() + shakeSeconds;
  while (Time::now() < shakeEnd) {
    crate_toShake->SetLocalPosition({Random().Range(-shakeReach, shakeReach), Random().Range(-shakeReach, 0.f), 0});
    co_await NextFrame;
  }
  crate_toShake->SetLocalPosition(Vec3(0));
}

// Turns the share of time passed into a bounce and opens the panels by that much. The clamp keeps
// them between shut and fully open. The loop ends on the first frame past 0.75 seconds without
// drawing it, so the last call is what leaves the crate exactly open.
Sequence Self::_TheCrateFallsOpen() {
  for (elapsed = 0; elapsed < fallOpenSeconds; elapsed += Time::delta()) {
    OpenTheCrate(std::clamp(Ease::OutBounce(elapsed / fallOpenSeconds), 0.f, 1.f));
    co_await NextFrame;
  }
  OpenTheCrate(1);
}

Sequence Self::_TheRebelsTalk() {
  co_await Say(rebel_green, dial_warehouse[2], bobo);
  co_await Say(rebel_pink, dial_warehouse[3], bobo);
  rebel_orange->BehaviorStart_StickTo(direction::right);
  rebel_orange->LookIntenselyAt(lookTarget_orangeLook);
  co_await Yields::WaitForASec;
  rebel_orange->BehaviorStart_StickTo(direction::left);
  rebel_orange->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Say(rebel_orange, dial_warehouse[4], bobo);
  co_await Say(worm, dial_warehouse[5], rebel_orange);
  co_await Say(rebel_green, dial_warehouse[6], bobo);
  co_await Say(worm, dial_warehouse[7], rebel_green);
}

// The robots.

Sequence Self::_TheRobotsArrive() {
  LookingHelpers::MakeThemAllLookIntensely(Ref<NPC>(robot), {bobo, rebel_pink, rebel_orange, rebel_green, worm});
  // Neither robot may sleep until _ToTheElevator allows it again, after Bobo's last walk.
  robot->canSleep = robot2->canSleep = false;
  co_await Yields::WaitForASemiSec;

  robot->object().SetActive(true);
  robot->WalkTo(pos_robot_firstDial, direction::right);
  robot2->object().SetActive(true);
  // The second robot has no goal of its own but trails the first, so only the first one's arrival
  // is waited for.
  robot2->BehaviorStart_Follow(robot.get());
  SingleCamera().TargetToFollow = robot->bodyTransform;
  co_await Yields::WaitForThreeThirdSec;
  co_await ArrivalWithin(robot, walkGiveUp);
  co_await Say(robot, dial_warehouse[8], bobo);

  SingleCamera().TargetToFollow = bobo->bodyTransform;
  worm->LookStopIntense();
  worm->GetDown();
  co_await Yields::WaitForThreeThirdSec;
  LookingHelpers::MakeThemAllLookIntensely(Ref<NPC>(bobo), Rebels());
  bobo->LookIntenselyAt(Ref<NPC>(rebel_pink));
  co_await Say(rebel_orange, dial_warehouse[9], bobo);
  RebelsDance();
  // A point in time, not a length: begun at 20 seconds on the clock, the wait ends by 23 even if
  // the worm is still enabled. After that the worm is teleported either way.
  const float giveUp = Time::now() + sinkGiveUp;
  co_await WaitUntil([this, giveUp] { return !worm->enabled() || Time::now() >= giveUp; });
}

Sequence Self::_ToTheElevator() {
  worm->Teleport(pos_wormAfterRobot, true, true);
  worm->GetUp();
  worm->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Yields::WaitFor0_2Sec;
  co_await Yields::WaitFor0_2Sec;
  SingleCamera().TargetToFollow = worm->bodyTransform;
  co_await Say(worm, dial_warehouse[10], bobo);

  bobo->WalkTo(pos_boboWithWorm, direction::right);
  robot->WalkTo(pos_robot_attack, direction::right);
  co_await ArrivalWithin(bobo, walkGiveUp);
  LookingHelpers::MakeThemAllLookIntensely(Ref<NPC>(robot), Rebels());
  co_await Say(worm, dial_warehouse[11], bobo);

  worm->LookIntenselyAt(Ref<NPC>(robot));
  bobo->WalkTo(pos_boboReadyElevator, direction::right);
  bobo->LookStopIntense();
  SingleCamera().ResetToDefaultBobo();
  co_await ArrivalWithin(bobo, walkGiveUp);
  robot->canSleep = robot2->canSleep = true;
  // If the walk was cut short and Bobo still stands within the guard's reach, the guard loop that
  // follows stops him and walks him on again.
  bobo->PlayerInput();
}

// The guard at the elevator.

void Self::SetupTheGuard() {
  // Stands in for the played scene without any waiting: crate open, worm at its post, robots
  // active, rebels dancing. A change to how the played scene ends has to be repeated here.
  hasBeenSetup = true;
  OpenTheCrate(1);
  for (const Ref<NPC> rebel : Rebels()) rebel->BehaviorStart_StickTo(direction::left);
  worm->GetUp();
  worm->Teleport(pos_wormAfterRobot, true, true);
  worm->LookIntenselyAt(Ref<NPC>(robot));
  LookingHelpers::MakeThemAllLookIntensely(Ref<NPC>(robot), Rebels());
  robot->object().SetActive(true);
  robot2->object().SetActive(true);
  robot->Teleport(pos_robot_attack, true, true);
  robot->WalkTo(pos_robot_attack);
  // Four units left of the first robot: with that one at x = 20, the second stands at 16.
  const Vec2 beside = pos_robot_attack->position2() - Vec2(4, 0);
  robot2->Teleport(beside, true, true);
  robot2->WalkTo(beside, direction::right);
  RebelsDance();
}

// For as long as the scene lives: the way back is the robots' way.
Sequence Self::_TheGuard() {
  while (true) {
    // Measures from where the worm is now, so the distance checked in Validate holds as long as
    // the worm stays at its post.
    co_await WaitUntil([this] { return bobo->bodyRb->position().x <= worm->bodyRb->position().x + guardReach; });
    co_await _TurnedBack();
  }
}

// The walk should end right of the guard's edge, which sets the loop waiting again. If it is given
// up before that, the worm's line and the walk are repeated.
Sequence Self::_TurnedBack() {
  bobo->BehaviorStart_StickToWithOrientation(worm->bodyTransform);
  co_await Say(worm, dial_warehouse[12], bobo);
  worm->LookIntenselyAt(Ref<NPC>(robot));
  bobo->LookStopIntense();
  bobo->WalkTo(pos_boboReadyElevator, direction::right);
  co_await ArrivalWithin(bobo, walkGiveUp);
  bobo->PlayerInput();
}

// The small steps.

std::vector<Ref<NPC>> Self::Rebels() const { return {rebel_pink, rebel_orange, rebel_green}; }

// 0 is shut and 1 fully open; at 0.5 the front panel is turned -45 degrees about x and the sides
// 45 and -45 about z. Angles are set outright, so calling it twice with the same amount changes
// nothing.
void Self::OpenTheCrate(float amount) {
  crate_frontPanel->SetLocalEuler({-90 * amount, 0, 0});
  crate_sidePanel_L->SetLocalEuler({0, 0, 90 * amount});
  crate_sidePanel_R->SetLocalEuler({0, 0, -90 * amount});
}

void Self::RebelsDance() {
  for (const Ref<NPC> rebel : Rebels()) rebel->Dance(true, danceTempo);
}
