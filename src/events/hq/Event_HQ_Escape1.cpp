/*
 * Runs the prison escape and the architecture department as one long coroutine, then starts
 * eventScript_part2. EventsCoroutine reads the story index to arrange the world, then goes through
 * blocks that test the current segment, so play can begin in the cell, in the department or just
 * before the mockup room. It alternates between staged scenes, which hold Bobo, and waits on
 * triggers or flags that the player sets off. The scenes build on what earlier ones leave behind,
 * such as the worm's position, the doors and the camera's target, so their order matters.
 */
#include "events/hq/Event_HQ_Escape1.h"

#include <array>

#include "areas/hq/HQ_DestroyableCamera.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/LoopingAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/Ease.h"
#include "services/util/WorldBounds.h"
#include "services/util/Yields.h"
#include "world/mechanisms/SwipeDoor.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_HQ_Escape1;

namespace {

// The scene sheet's lines, each named once and checked at load.
EventLines lines;
// These initializers call Add on the registry above, so it must stay declared first: within one
// source file such objects are constructed in order of declaration.
const dialogueSegment dial_startRobot = lines.Add("startRobot");
const dialogueSegment dial_startWorm1 = lines.Add("startWorm1");
const dialogueSegment dial_startWorm2 = lines.Add("startWorm2");
const dialogueSegment dial_startWorm3 = lines.Add("startWorm3");  // Kept in the sheet, never said.
const dialogueSegment dial_startWorm2_reminder = lines.Add("startWorm2_reminder");
const dialogueSegment dial_robot_camDestroyed1 = lines.Add("robot_camDestroyed1");
const dialogueSegment dial_robot_camDestroyed2 = lines.Add("robot_camDestroyed2");
const dialogueSegment dial_worm_camDestroyed3 = lines.Add("worm_camDestroyed3");
const dialogueSegment dial_robot_camDestroyed4 = lines.Add("robot_camDestroyed4");
const dialogueSegment dial_worm_camDestroyed5 = lines.Add("worm_camDestroyed5");
const dialogueSegment dial_worm_camDestroyed6 = lines.Add("worm_camDestroyed6");
const dialogueSegment dial_worm_camDestroyed_reminder = lines.Add("worm_camDestroyed_reminder");
// The index is the turn number in _RobotsAtTheBrokenDoor, whose table needs one row for each line;
// index 3 is robot_askDoor4.
const std::array<dialogueSegment, 7> dial_robot_askDoor = {
    lines.Add("robot_askDoor1"), lines.Add("robot_askDoor2"), lines.Add("robot_askDoor3"), lines.Add("robot_askDoor4"),
    lines.Add("robot_askDoor5"), lines.Add("robot_askDoor6"), lines.Add("robot_askDoor7")};
const dialogueSegment dial_archDpt_worm1 = lines.Add("archDpt_worm1");
const dialogueSegment dial_archDpt_worm2 = lines.Add("archDpt_worm2");
const dialogueSegment dial_archDpt_wormReminder = lines.Add("archDpt_wormReminder");
const dialogueSegment dial_archDpt_afterBrokenDoor = lines.Add("archDpt_after");
// Shares its index with the pairs of speaker and listener in _TheMockup. A line added here needs
// its pair there and a higher loop bound.
const std::array<dialogueSegment, 7> dial_archDpt_townMockup = {
    lines.Add("archDpt_townMockup1"), lines.Add("archDpt_townMockup2"), lines.Add("archDpt_townMockup3"),
    lines.Add("archDpt_townMockup4"), lines.Add("archDpt_townMockup5"), lines.Add("archDpt_townMockup6"),
    lines.Add("archDpt_townMockup7")};

constexpr float surpriseHop = 1;
constexpr float wormSlowness = 0.4f;  ///< The cellmate's smoothing, once it sneaks ahead of the player.

MainStory_Manager& TheStory() { return *MainStory_Manager::S; }
BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }
WorldMusic_Manager& Music() { return *GameManager::SoundSystem->WorldMusic; }

/// Until `done` holds, or for `seconds` at most: a walker that something blocks must not hold the story.
WaitUntil UntilOrGiveUp(Callback<bool()> done, float seconds) {
  // The deadline is fixed when this function is called. Called at time 20 with 5 seconds, the wait
  // ends at 25 even if `done` still returns false, so code after it can't assume that the walker
  // arrived.
  const float giveUp = Time::now() + seconds;
  return WaitUntil([done = std::move(done), giveUp] { return done() || Time::now() >= giveUp; });
}

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("prison_Worm", &Self::prison_Worm)
      .Required("prison_Robot", &Self::prison_Robot)
      .Required("intro_camBounds", &Self::intro_camBounds)
      .Required("intro_startCamBounds", &Self::intro_startCamBounds)
      .Required("intro_wrapper", &Self::intro_wrapper)
      .Required("las_startRobotHelix", &Self::las_startRobotHelix)
      .Required("door_PrisonL", &Self::door_PrisonL)
      .Required("collider_prisonDoor", &Self::collider_prisonDoor)
      .Required("transform_prisonDoor_UP", &Self::transform_prisonDoor_UP)
      .Required("transform_prisonDoor_DOWN", &Self::transform_prisonDoor_DOWN)
      .Required("rb_prisonDoor_Lock", &Self::rb_prisonDoor_Lock)
      .Required("collider_prisonDoor_Lock", &Self::collider_prisonDoor_Lock)
      .Required("transform_keyTVRoom", &Self::transform_keyTVRoom)
      .Required("transform_lockKey", &Self::transform_lockKey)
      .Field("pos_lockKey_normal", &Self::pos_lockKey_normal)
      .Field("pos_lockKey_inside", &Self::pos_lockKey_inside)
      .Required("destroyableCamera", &Self::destroyableCamera)
      .Required("meshRenderer_prisonScreen", &Self::meshRenderer_prisonScreen)
      .Required("mat_prisonScreen_snow", &Self::mat_prisonScreen_snow)
      .Required("pos_robot_inFrontOfPrisonDoor", &Self::pos_robot_inFrontOfPrisonDoor)
      .Required("pos_robot_TVRoom_Door_Left", &Self::pos_robot_TVRoom_Door_Left)
      .Required("pos_bobo_inFrontOfPrisonDoor", &Self::pos_bobo_inFrontOfPrisonDoor)
      .Required("pos_worm_inTVRoom", &Self::pos_worm_inTVRoom)
      .Required("pos_worm_inFrontOfPrisonDoor", &Self::pos_worm_inFrontOfPrisonDoor)
      .Required("pos_wormBeforeArchDpt", &Self::pos_wormBeforeArchDpt)
      .Required("townMockup_awayPos", &Self::townMockup_awayPos)
      .Required("trigger_afterPrison", &Self::trigger_afterPrison)
      .Required("trigger_midSave", &Self::trigger_midSave)
      .Required("trigger_archDpt_start", &Self::trigger_archDpt_start)
      .Required("trigger_archDpt_beforeDoor", &Self::trigger_archDpt_beforeDoor)
      .Required("trigger_archDpt_afterBrokenDoor", &Self::trigger_archDpt_afterBrokenDoor)
      .Required("trigger_townMockup", &Self::trigger_townMockup)
      .Required("worm_insideArchDpt", &Self::worm_insideArchDpt)
      .Required("worm_afterBrokenDoor", &Self::worm_afterBrokenDoor)
      .Required("archDpt_robotDoor1", &Self::archDpt_robotDoor1)
      .Required("archDpt_robotDoor2", &Self::archDpt_robotDoor2)
      .Required("townMockup_mayor", &Self::townMockup_mayor)
      .Required("townMockup_robotLeft", &Self::townMockup_robotLeft)
      .Required("townMockup_robotRight", &Self::townMockup_robotRight)
      .Required("townMockup_fakeGroundCollider", &Self::townMockup_fakeGroundCollider)
      .Required("eventScript_part2", &Self::eventScript_part2)
      .Required("SFX_CameraDestroyed", &Self::SFX_CameraDestroyed)
      .Required("SFX_PrisonDoorUnlocked", &Self::SFX_PrisonDoorUnlocked)
      .Field("walkGiveUp", &Self::walkGiveUp);
}
ENGINE_COMPONENT(Event_HQ_Escape1);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

// Each block falls into the next once it has moved the story on, so a scene loaded at 40 plays to the mockup room.
Sequence Self::EventsCoroutine() {
  // Cleared for each run, so the architecture block can tell whether this run has already placed
  // the worm.
  hasBeenSetup = false;
  const int index = TheStory().CurrentSegment();
  // Any index past the cell gets the prison in its final state before the story goes on. Up to
  // production the guard is put back as well; beyond it the prison is arranged without the guard,
  // and the next test goes straight to part two. Below escapeCell nothing is arranged.
  if (index > Story::escapeCell) ArrangeThePrisonAsLeft(index <= Story::production);
  if (index < Story::escapeCell || index > Story::production) {
    eventScript_part2->StartEvent();
    co_return;
  }
  if (TheStory().IsCurrent(Story::escapeCell)) {
    SetupPrison();
    co_await NextFrame;
    co_await NextFrame;
    co_await _OpeningShot();
    co_await _GuardLeaves(3);
    co_await _WormAsksForTheCamera();
    // This wait has no time limit, unlike the walks: it depends on the player, who got control
    // back at the end of _WormAsksForTheCamera.
    co_await WaitUntil([this] { return destroyableCamera->isDestroyed; });
    co_await _CameraKicked();
    co_await _GuardComesBack();
    co_await _TheKey();
    co_await trigger_afterPrison->WaitUntilInside(Ref<NPC>(bobo));
    // The worm moves to the department as soon as Bobo has left the prison, but the story advances
    // only at the next trigger. A run that starts at the architecture segment skips this block, so
    // the call is repeated below, guarded by hasBeenSetup.
    SetupArchitecture();
    co_await trigger_midSave->WaitUntilInside(Ref<NPC>(bobo));
    TheStory().StartNewSegment(Story::architecture, true);
  }
  if (TheStory().IsCurrent(Story::architecture)) {
    if (!hasBeenSetup) SetupArchitecture();
    co_await trigger_archDpt_start->WaitUntilInside(Ref<NPC>(bobo));
    co_await _WormPointsTheWay();
    co_await trigger_archDpt_beforeDoor->WaitUntilInside(Ref<NPC>(bobo));
    co_await _RobotsAtTheBrokenDoor();
    co_await trigger_archDpt_afterBrokenDoor->WaitUntilInside(Ref<NPC>(bobo));
    co_await _PastTheBrokenDoor();
    TheStory().StartNewSegment(Story::production, true);
  }
  // Reached from the block above, or directly when the story already stands at production, since
  // neither test matches then.
  co_await _TheMockup();
  eventScript_part2->StartEvent();
}

// The prison ---------------------------------------------------------------------------------------------------------

void Self::SetupPrison() {
  // Keeps track 0 silent during the outside shot; _OpeningShot rewinds it and starts it behind the
  // closed screen.
  Music().StopTrack(0, 0);
  prison_Robot->Teleport(pos_robot_inFrontOfPrisonDoor, true, true);
  prison_Robot->WalkTo(pos_robot_inFrontOfPrisonDoor, direction::none);
}

// The mountain from outside, then a swipe into the cell, where the music begins.
Sequence Self::_OpeningShot() {
  PlayerCamera().InstantBounds(intro_camBounds.get());
  // Bobo is held from here until _WormAsksForTheCamera ends with PlayerInput, so the player can't
  // walk off while the camera is elsewhere.
  HoldFacing(prison_Robot->bodyTransform);
  bobo->LookIntenselyAt(Ref<NPC>(prison_Robot));
  co_await NoTransition();
  co_await Yields::WaitFor5Secs;

  TransitionModule& screen = *TransitionModule::S;
  screen.Close(1, screen.GetTransition(TransitionType::SWIPE_LEFT));
  las_startRobotHelix->Stop();
  co_await NoTransition();

  // These changes wait until the swipe has closed. Made earlier, the jump between the two camera
  // bounds and the vanishing outside set would be seen.
  intro_camBounds->ForceUnregister();
  PlayerCamera().InstantBounds(intro_startCamBounds.get());
  intro_wrapper->SetActive(false);
  co_await Yields::WaitForASemiSec;

  // All sources are rewound together, so the music begins at its start. An entry can be empty or
  // have no audio source, hence both tests.
  for (const Ref<WorldMusic_Source> source : Music().Sources) {
    if (source && source->AS) source->AS->SetTime(0);
  }
  Music().PlayTrack(0, 0);
  screen.Open(1, screen.GetTransition(TransitionType::SWIPE_LEFT));
  co_await NoTransition();
  co_await Yields::WaitForASec;

  FollowWithCamera(prison_Robot->bodyTransform);
  co_await Say(prison_Robot, dial_startRobot, bobo);
}

// The guard goes through the prison's door into the television room, and the door shuts behind it once it is
// `clearance` past it.
Sequence Self::_GuardLeaves(float clearance) {
  HoldFacing(prison_Robot->bodyTransform);
  prison_Robot->WalkTo(pos_robot_TVRoom_Door_Left, direction::right);
  co_await ArrivalWithin(prison_Robot, walkGiveUp);
  door_PrisonL->Open(false);
  // The door's component is never off here, so this passes at once; the walk below waits for the door instead.
  co_await WaitWhile([this] { return !door_PrisonL->enabled(); });
  const Ref<WorldBounds> room = prison_Robot->wanderRect;
  // Without a wander area, the guard heads for a point 6 units to the right of its place at the
  // door, so it still has somewhere to go beyond it.
  prison_Robot->WalkTo(room ? room->GetCenter() : pos_robot_TVRoom_Door_Left->position2() + Vec2(6, 0),
                       direction::right);
  const float doorX = door_PrisonL->transform().position().x;
  // Measured at the guard's left edge, the last part to pass the door on the way right. With the
  // door at x 10 and a clearance of 3, the wait ends when that edge reaches 13, or when walkGiveUp
  // runs out.
  co_await UntilOrGiveUp([this, doorX, clearance] { return prison_Robot->bodyBounds().min.x - clearance >= doorX; },
                         walkGiveUp);
  // This also runs after the time limit, so the guard starts wandering and the door shuts wherever
  // the guard has got to.
  prison_Robot->BehaviorStart_Wander();
  door_PrisonL->Close(false);
  co_await Yields::WaitForASec;
}

Sequence Self::_WormAsksForTheCamera() {
  // Ends only the stare that _OpeningShot began. Bobo himself stays held until PlayerInput below.
  bobo->LookStopIntense(Ref<NPC>(prison_Robot));
  FollowWithCamera(bobo->bodyTransform);
  co_await Yields::WaitForASec;

  const Ref<NPC> worm = prison_Worm;
  prison_Worm->GetUp();
  prison_Worm->LookIntenselyAt(Ref<NPC>(bobo));
  bobo->LookIntenselyAt(worm);
  bobo->Jump(surpriseHop, true, NPC::movementEnum::None);
  bobo->Act(expressionEnum::surprised, 0.5f, true);
  co_await Yields::WaitForASec;

  co_await Say(worm, dial_startWorm1, bobo);
  co_await Yields::WaitForASemiSec;
  prison_Worm->LookIntenselyAt(Ref<NPC>(prison_Robot));
  co_await Yields::WaitForASec;
  prison_Worm->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Yields::WaitForASemiSec;
  co_await Say(worm, dial_startWorm2, bobo);

  // The reminder is set up before control returns, so it is there from the first moment the player
  // can walk up to the worm.
  OfferLine(*prison_Worm, dial_startWorm2_reminder);
  bobo->PlayerInput();
}

Sequence Self::_CameraKicked() {
  GameManager::SoundSystem->PlayW_SFX(SFX_CameraDestroyed, destroyableCamera->rb->position());
  meshRenderer_prisonScreen->material = mat_prisonScreen_snow;
  prison_Worm->LookStopIntense();
  // The reminder has lost its point now that the camera is broken, so talking is switched off
  // before the worm ducks.
  prison_Worm->SetCanTalk(false);
  prison_Worm->GetDown();
  // Takes control away again. Bobo stays under the script from here through _GuardComesBack and
  // _TheKey, whose last line frees him.
  HoldFacing(Ref<Transform>(&door_PrisonL->transform()));
  co_await Yields::WaitForASec;

  FollowWithCamera(prison_Robot->bodyTransform);
  co_await Yields::WaitForASemiSec;
  bobo->LookIntenselyAt(Ref<NPC>(prison_Robot));
  co_await Say(prison_Robot, dial_robot_camDestroyed1, bobo);
}

// The guard comes to look at the broken camera, and the worm slips out behind it into the television room.
Sequence Self::_GuardComesBack() {
  prison_Robot->WalkTo(pos_robot_inFrontOfPrisonDoor, direction::left);
  bobo->WalkTo(pos_bobo_inFrontOfPrisonDoor, direction::right);
  const float doorX = door_PrisonL->transform().position().x;
  // The guard now comes from the right. With the door at x 10, it opens once the guard's left edge
  // is at 14 or less and shuts once the right edge is at 7 or less, so the whole body is through
  // with 3 units to spare. Each wait has its own time limit.
  co_await UntilOrGiveUp([this, doorX] { return doorX >= prison_Robot->bodyBounds().min.x - 4; }, walkGiveUp);
  door_PrisonL->Open(false);
  co_await UntilOrGiveUp([this, doorX] { return doorX >= prison_Robot->bodyBounds().max.x + 3; }, walkGiveUp);
  door_PrisonL->Close(false);
  // The worm changes rooms only after the door has been told to close, when the guard has normally
  // come through to the cell's side.
  Burrow(*prison_Worm, pos_worm_inTVRoom, false);
  prison_Worm->GetUp();
  bobo->LookIntenselyAt(Ref<NPC>(prison_Robot));
  co_await Say(prison_Robot, dial_robot_camDestroyed2, bobo);
}

// Tells the theft of the key by moving the camera between the worm and the guard. Two objects
// stand for the one key: transform_keyTVRoom shrinks to nothing on its hook, and transform_lockKey
// later grows at the padlock. The player gets control back only at the very end.
Sequence Self::_TheKey() {
  const Ref<NPC> worm = prison_Worm;
  FollowWithCamera(prison_Worm->bodyTransform);
  // Sets the key to full size before the line is spoken, which is also where the shrinking starts
  // from.
  transform_keyTVRoom->SetLocalScale(Vec3(1));
  co_await Yields::WaitForASec;
  co_await Say(worm, dial_worm_camDestroyed3);
  co_await _KeyShrinksAway();
  prison_Worm->GetDown();
  co_await Yields::WaitForASec;

  FollowWithCamera(prison_Robot->bodyTransform);
  co_await Yields::WaitForASec;
  co_await Say(prison_Robot, dial_robot_camDestroyed4, bobo);

  // The worm is already down and is moved before the guard walks off, so it is in place at the
  // cell door when the camera turns to it.
  Burrow(*prison_Worm, pos_worm_inFrontOfPrisonDoor, true);
  // The door shuts a little sooner than the first time, once the guard's left edge is 2 units past
  // it instead of 3.
  co_await _GuardLeaves(2);

  FollowWithCamera(prison_Worm->bodyTransform);
  co_await Yields::WaitForASec;
  prison_Worm->GetUp();
  bobo->LookIntenselyAt(worm);
  co_await Yields::WaitForASec;
  co_await Say(worm, dial_worm_camDestroyed5);

  co_await _KeyGrowsAtThePadlock();
  co_await Yields::WaitForASemiSec;
  co_await _KeyTurns();
  co_await _CellDoorOpens();
  co_await Say(worm, dial_worm_camDestroyed6, bobo);

  bobo->LookStopIntense(worm);
  OfferLine(*prison_Worm, dial_worm_camDestroyed_reminder);
  FollowWithCamera(bobo->bodyTransform);
  bobo->PlayerInput();
}

// The worm swallows the key on the television room's hook: it shrinks with a little wind-up.
Sequence Self::_KeyShrinksAway() {
  constexpr float duration = 0.5f;
  for (float t = 0; t < duration; t += Time::delta()) {
    // 2 * t is t divided by the duration, so 0.25 seconds gives the easing 0.5. InBack dips below
    // zero at first, and the unclamped lerp turns that into a scale above 1, which is the wind-up.
    // A clamped lerp would lose it.
    transform_keyTVRoom->SetLocalScale(LerpUnclamped(Vec3(1), Vec3(0), Ease::InBack(2 * t)));
    co_await NextFrame;
  }
  // The last frame drawn in the loop falls short of the full duration, so the end value is set
  // explicitly; otherwise a sliver of the key could remain.
  transform_keyTVRoom->SetLocalScale(Vec3(0));
}

// It comes out of the worm at the padlock, overshooting a little.
Sequence Self::_KeyGrowsAtThePadlock() {
  constexpr float duration = 0.75f;
  for (float t = 0; t < duration; t += Time::delta()) {
    // OutBack rises above 1 before it settles, so the key is briefly larger than full size. This
    // needs the unclamped lerp too, and the line after the loop brings the scale to exactly 1.
    transform_lockKey->SetLocalScale(LerpUnclamped(Vec3(0), Vec3(1), Ease::OutBack(t / duration)));
    co_await NextFrame;
  }
  transform_lockKey->SetLocalScale(Vec3(1));
}

// In it slides, and the padlock springs off the door.
Sequence Self::_KeyTurns() {
  constexpr float duration = 0.75f;
  for (float t = 0; t < duration; t += Time::delta()) {
    // Clamped, unlike the two scales, so the key can't slide past its end position. InCubic starts
    // slowly: at 0.375 seconds, half the duration, the key has covered only 0.125 of the way.
    transform_lockKey->SetLocalPosition(
        Lerp(pos_lockKey_normal, pos_lockKey_inside, Clamp01(Ease::InCubic(t / duration))));
    co_await NextFrame;
  }
  transform_lockKey->SetLocalPosition(pos_lockKey_inside);
  GameManager::SoundSystem->PlayW_SFX(SFX_PrisonDoorUnlocked, transform_lockKey->position2());
  // The body becomes Dynamic before it gets its velocities, so that physics carries the throw: to
  // the left and up, with a spin. Collisions between padlock and door are switched off in the same
  // step, so the loose padlock doesn't catch on the door it hung from.
  rb_prisonDoor_Lock->SetType(BodyType::Dynamic);
  rb_prisonDoor_Lock->SetVelocity(Vec2(-2, 3));
  rb_prisonDoor_Lock->SetAngularVelocity(-15);
  Physics::IgnoreCollision(*collider_prisonDoor, *collider_prisonDoor_Lock);
}

// The bars slide into the floor and the ceiling.
Sequence Self::_CellDoorOpens() {
  for (float t = 0; t < 1; t += Time::delta()) {
    // Only the height changes: after 0.25 seconds both halves of the door are at three quarters of
    // it.
    const Vec3 scale(1, 1 - Clamp01(t), 1);
    transform_prisonDoor_UP->SetLocalScale(scale);
    transform_prisonDoor_DOWN->SetLocalScale(scale);
    co_await NextFrame;
  }
  transform_prisonDoor_UP->SetLocalScale(Vec3(1, 0, 1));
  transform_prisonDoor_DOWN->SetLocalScale(Vec3(1, 0, 1));
  // The doorway stays solid until the bars are fully drawn in.
  collider_prisonDoor->SetEnabled(false);
}

// A player who continues past the cell and walks back finds it as he left it: the bars open, the padlock on the
// floor, the camera wrecked and its screen snowing. While the escape goes on, the guard is back at his television.
void Self::ArrangeThePrisonAsLeft(bool withTheGuard) {
  // Sets directly the end states that _CameraKicked, _KeyTurns and _CellDoorOpens reach by
  // playing. If one of those scenes comes to leave something else behind, this must change with
  // it, or a continued game will differ from one played through.
  destroyableCamera->ShowWrecked();
  meshRenderer_prisonScreen->material = mat_prisonScreen_snow;
  transform_lockKey->SetLocalScale(Vec3(1));
  transform_lockKey->SetLocalPosition(pos_lockKey_inside);
  // No velocity is given here, whereas _KeyTurns throws the padlock; it just comes loose. It must
  // ignore the door in both cases.
  rb_prisonDoor_Lock->SetType(BodyType::Dynamic);
  Physics::IgnoreCollision(*collider_prisonDoor, *collider_prisonDoor_Lock);
  transform_prisonDoor_UP->SetLocalScale(Vec3(1, 0, 1));
  transform_prisonDoor_DOWN->SetLocalScale(Vec3(1, 0, 1));
  collider_prisonDoor->SetEnabled(false);
  if (!withTheGuard) return;
  const Ref<WorldBounds> room = prison_Robot->wanderRect;
  // Without a wander area the guard is not moved and starts wandering from where it stands.
  if (room) prison_Robot->Teleport(room->GetCenter(), true, true);
  prison_Robot->BehaviorStart_Wander();
}

// The architecture department ----------------------------------------------------------------------------------------

// The cellmate waits in the floor at the department's door; it is slower to rise and turn, and stays up.
void Self::SetupArchitecture() {
  // Tells EventsCoroutine that the worm is in place, so a player coming from the cell doesn't get
  // this setup twice.
  hasBeenSetup = true;
  prison_Worm->targetTrackingSpeed = wormSlowness;
  prison_Worm->GetUpSpeed = wormSlowness;
  Burrow(*prison_Worm, pos_wormBeforeArchDpt, false);
  prison_Worm->GetDown();
  prison_Worm->GetDownWhenUndetected = false;
  // Turned off so the worm has nothing to say before its scene; _WormPointsTheWay offers the next
  // reminder.
  prison_Worm->SetCanTalk(false);
}

// Bobo is held throughout while the camera goes from the cellmate to a second worm and back. The
// cellmate ducks before the camera leaves and rises again only after it has returned.
Sequence Self::_WormPointsTheWay() {
  const Ref<NPC> worm = prison_Worm;
  HoldFacing(prison_Worm->bodyTransform);
  prison_Worm->GetUp();
  prison_Worm->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Say(worm, dial_archDpt_worm1, bobo);
  prison_Worm->GetDown();
  co_await Yields::WaitForASemiSec;

  // A second worm peeps at the robots by the broken door, and ducks.
  FollowWithCamera(worm_insideArchDpt->bodyTransform);
  co_await Yields::WaitForASec;
  worm_insideArchDpt->GetUp();
  worm_insideArchDpt->LookIntenselyAt(Ref<NPC>(archDpt_robotDoor2));
  co_await Yields::WaitForASec;
  worm_insideArchDpt->Act(expressionEnum::surprised, 0, false);
  co_await Yields::WaitForASec;
  co_await Yields::WaitForAQuarterSec;
  worm_insideArchDpt->LookStopIntense();
  worm_insideArchDpt->GetDown();
  co_await Yields::WaitForASec;
  // The surprise is cleared a second after the worm was told to duck, so the face doesn't change
  // while it is still up.
  worm_insideArchDpt->Act(expressionEnum::none, 0, false);
  FollowWithCamera(prison_Worm->bodyTransform);
  co_await Yields::WaitForASec;

  prison_Worm->GetUp();
  prison_Worm->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Yields::WaitForASemiSec;
  co_await Say(worm, dial_archDpt_worm2, bobo);

  prison_Worm->GetDownWhenUndetected = false;
  OfferLine(*prison_Worm, dial_archDpt_wormReminder);
  bobo->PlayerInput();
  FollowWithCamera(bobo->bodyTransform);
}

// Plays a talk between two robots that Bobo only overhears: he is held in place and his gaze moves
// to whoever speaks. The staging is kept in a table, so timing and movement can be changed without
// touching the loop.
Sequence Self::_RobotsAtTheBrokenDoor() {
  const Ref<NPC> first = archDpt_robotDoor1;
  const Ref<NPC> second = archDpt_robotDoor2;
  bobo->BehaviorStart_StickTo(direction::none);
  FollowWithCamera(archDpt_robotDoor1->bodyTransform);
  bobo->LookIntenselyAt(first);
  co_await Yields::WaitForThreeThirdSec;

  // Who speaks, how they move, whether the second robot is held first, and the pauses around each line.
  struct Turn {
    bool bySecond;
    DialMove move;
    bool holdSecond;
    float before, after;
  };
  // Row 3, for example, holds the second robot, waits 1 second, lets it say robot_askDoor4 to the
  // first without any move, and waits 1 second more. The rows are in the order of
  // dial_robot_askDoor.
  static constexpr Turn turns[] = {{false, DialMove::Listener, false, 0, 0}, {true, DialMove::Talker, true, 0, 0},
                                   {false, DialMove::Listener, true, 0, 0},  {true, DialMove::None, true, 1, 1},
                                   {false, DialMove::None, false, 0, 1},     {true, DialMove::None, false, 0, 0.5f},
                                   {false, DialMove::None, false, 0, 0}};
  for (size_t line = 0; line < std::size(turns); ++line) {
    const Turn& turn = turns[line];
    // The loop has no step that lifts a hold; the second robot is sent wandering again after the
    // last line.
    if (turn.holdSecond) archDpt_robotDoor2->BehaviorStart_StickTo(direction::none);
    co_await WaitSeconds(turn.before);
    const Ref<NPC> speaker = turn.bySecond ? second : first;
    bobo->LookIntenselyAt(speaker);
    co_await Say(speaker, dial_robot_askDoor[line], turn.bySecond ? first : second, turn.move);
    co_await WaitSeconds(turn.after);
  }

  archDpt_robotDoor2->BehaviorStart_Wander();
  bobo->LookStopIntense();
  bobo->PlayerInput();
  FollowWithCamera(bobo->bodyTransform);
}

// Gives control back before EventsCoroutine moves the story on to production, so the player is
// already free at that point.
Sequence Self::_PastTheBrokenDoor() {
  const Ref<NPC> worm = worm_afterBrokenDoor;
  HoldFacing(worm_afterBrokenDoor->bodyTransform);
  bobo->LookIntenselyAt(worm);
  bobo->Act(expressionEnum::surprised, 1, true);
  worm_afterBrokenDoor->GetUp();
  worm_afterBrokenDoor->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Yields::WaitForASemiSec;
  co_await Say(worm, dial_archDpt_afterBrokenDoor, bobo, DialMove::Listener);
  worm_afterBrokenDoor->GetDown();
  worm_afterBrokenDoor->LookStopIntense();
  co_await Yields::WaitForASec;
  bobo->LookStopIntense();
  bobo->PlayerInput();
}

// The mockup room -----------------------------------------------------------------------------------------------------

Sequence Self::_TheMockup() {
  const Ref<NPC> mayor = townMockup_mayor;
  const Ref<NPC> left = townMockup_robotLeft;
  const Ref<NPC> right = townMockup_robotRight;
  // Set before the wait, so the mayor is already turned to the left robot when Bobo comes in.
  townMockup_mayor->LookIntenselyAt(left);
  co_await trigger_townMockup->WaitUntilInside(Ref<NPC>(bobo));

  HoldFacing(townMockup_mayor->bodyTransform);
  bobo->LookIntenselyAt(mayor);
  // Pair and line share an index. The fourth pair is the only one in which the right robot speaks.
  const std::pair<Ref<NPC>, Ref<NPC>> talk[] = {{mayor, left}, {left, mayor}, {mayor, left}, {right, mayor},
                                                {mayor, left}, {left, mayor}, {mayor, left}};
  for (int line = 0; line < 7; ++line) {
    co_await Say(talk[line].first, dial_archDpt_townMockup[line], talk[line].second);
  }

  townMockup_mayor->LookIntenselyAt(right);
  // The right robot leads and the other two follow it, so only the leader is given a walk. The
  // group is kept in a local so that it can be ended below.
  std::shared_ptr<FollowersManager::FollowersGroup> group = FollowersManager::S().StartFollowing(right, {mayor, left});
  townMockup_robotRight->WalkTo(townMockup_awayPos, direction::none);
  // Waits for the left robot to leave the picture, not for the leader to arrive. The limit is
  // twice the usual one; when it runs out, the three are removed even if still in view.
  co_await UntilOrGiveUp([this] { return !PlayerCamera().IsVisible(townMockup_robotLeft->bodyBounds()); },
                         2 * walkGiveUp);

  // The following ends before its members are disabled, so the group isn't left steering
  // characters that are gone.
  group->Kill();
  // Switched off while Bobo is still held, so the collider is already out of the way when the
  // player can move.
  townMockup_fakeGroundCollider->SetEnabled(false);
  townMockup_mayor->Disable();
  townMockup_robotLeft->Disable();
  townMockup_robotRight->Disable();
  bobo->LookStopIntense();
  bobo->PlayerInput();
}

// Helpers
// --------------------------------------------------------------------------------------------------------------

void Self::HoldFacing(Ref<Transform> target) { bobo->BehaviorStart_StickToWithOrientation(target); }

// The target stays until the next call, so a scene that sends the camera elsewhere must point it
// back at Bobo before the player walks on.
void Self::FollowWithCamera(Ref<Transform> target) { BoboCamera_SinglePlayer::S->TargetToFollow = target; }
