/*
 * Plays the laboratory as one long coroutine in two blocks, `findLab` and `freeFriends`, each made
 * of smaller sequences awaited in a fixed order. Finishing a block starts the next story segment,
 * so the test of the following block succeeds and the run falls through to the warehouse event.
 * Sequences hand state to one another: one may take control from the player, crouch Bobo, stop the
 * music or freeze a body, and a later one undoes it. `hasBeenSetup` separates a scene played up to
 * this point from one loaded here, which needs its state rebuilt. Walks are awaited with time
 * limits, so a blocked character delays the story instead of stopping it.
 */
#include "events/hq/Event_HQ_Escape3.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "areas/hq/HQ_Elevator.h"
#include "areas/hq/HQ_Laser.h"
#include "areas/hq/HQ_Props.h"
#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/face/NewFace.h"
#include "characters/face/NewMouth.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "events/hq/Event_HQ_Warehouse.h"
#include "geometry/ropes/PhysicLine.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_HQ_Escape3;

namespace {

// These three read their singletons at each call and dereference them untested, so they are for
// use once the scene is running, not in the constants below.
MainStory_Manager& TheStory() { return *MainStory_Manager::S; }
BoboCamera& TheCamera() { return *LevelSpecific::S->BoboCam; }
BoboCamera_SinglePlayer& SingleCamera() { return *BoboCamera_SinglePlayer::S; }

// The event's lines, each named once. Those of the sheet that nobody says are left out.
EventLines lines;
using Numbered = std::array<dialogueSegment, 22>;

// Stores each line under its own number in the sheet, so `{..., 8, 10, ...}` with the stem
// "preLab" puts "preLab10" in slot 10 and leaves slot 9 default-constructed. The array has slots 0
// to 21; a number of 22 or more makes `at` throw while the constants are being initialised. To use
// a new number, add it to the list as well as to the dialogue, or Say receives an empty segment.
Numbered AddNumbered(const char* stem, std::initializer_list<int> numbers) {
  Numbered added{};
  for (const int n : numbers) added.at(n) = lines.Add(fmt::format("{}{}", stem, n));
  return added;
}

const Numbered dial_preLab = AddNumbered("preLab", {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13});
const Numbered dial_eliLab =
    AddNumbered("lab_eli", {1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
// Two-part numbers such as 16.1 cannot index the array, so these lines have constants of their
// own.
const dialogueSegment dial_eliLab16_1 = lines.Add("lab_eli16.1");
const dialogueSegment dial_eliLab16_2 = lines.Add("lab_eli16.2");
const dialogueSegment dial_eliReminder = lines.Add("lab_eli_reminder");
const dialogueSegment dial_afterLabReminder1 = lines.Add("lab_eliReminder1");
const dialogueSegment dial_afterLabReminder2 = lines.Add("lab_eliReminder2");
const dialogueSegment dial_afterLabReminder3 = lines.Add("lab_eliReminder3");

/// How far back from the elevator the worm sends a player who would leave his
/// friends hanging.
constexpr float turnBackDistance = 4;
constexpr float formulasShot = 3;
// Half of `formulasShot`: the sound starts midway through the camera's move.
constexpr float formulasSoundAt = 1.5f;
constexpr float cageRumble = 0.15f;

// Walks that something blocks must not hold the story with the player's hands
// tied.
constexpr float walkGiveUp = 6;
/// The robots need a few seconds to walk off screen; a robot that sticks
/// somewhere must not freeze the player.
constexpr float leaveGiveUp = 12;

}  // namespace

// Entries registered with Field can be left out: the particles, the rumble and the sounds are
// tested before use, and the bucket list may be empty. The Required ones are used without a test,
// so one that becomes optional needs a test at each use.
void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("mayor", &Self::mayor)
      .Required("robot_L", &Self::robot_L)
      .Required("robot_R", &Self::robot_R)
      .Required("villager_eli", &Self::villager_eli)
      .Required("villager_forest", &Self::villager_forest)
      .Required("hybrid", &Self::hybrid)
      .Required("worm", &Self::worm)
      .Required("trigger_mayorTalk", &Self::trigger_mayorTalk)
      .Required("trigger_cageHelp", &Self::trigger_cageHelp)
      .Required("trigger_beforeElevator", &Self::trigger_beforeElevator)
      .Required("cageLaser", &Self::cageLaser)
      .Required("line1", &Self::line1)
      .Required("line2", &Self::line2)
      .Required("cage1", &Self::cage1)
      .Required("cage2", &Self::cage2)
      .Required("collider_cageDestroy", &Self::collider_cageDestroy)
      .Field("particles_cageSmoke", &Self::particles_cageSmoke)
      .Field("particles_cageDebris", &Self::particles_cageDebris)
      .Field("rumble_OnCageBreak", &Self::rumble_OnCageBreak)
      .Field("SFX_CageBreak", &Self::SFX_CageBreak)
      .Required("hybridCapsule", &Self::hybridCapsule)
      .Required("hybridCapsule_collider", &Self::hybridCapsule_collider)
      .Required("autoJuicer_capsule", &Self::autoJuicer_capsule)
      .Field("SFX_Hybrid", &Self::SFX_Hybrid)
      .Required("pos_mayorTalk", &Self::pos_mayorTalk)
      .Required("pos_away", &Self::pos_away)
      .Required("pos_nextCage", &Self::pos_nextCage)
      .Required("pos_hybridTalk", &Self::pos_hybridTalk)
      .Required("pos_worm", &Self::pos_worm)
      .Required("pos_eliTalk", &Self::pos_eliTalk)
      .Required("pos_forestVilTalk", &Self::pos_forestVilTalk)
      .Required("animator_mathFormulas", &Self::animator_mathFormulas)
      .Required("camBounds_mathFormulas", &Self::camBounds_mathFormulas)
      .Field("SFX_DaVinciWorm", &Self::SFX_DaVinciWorm)
      .Field("aerialBucket_rbs", &Self::aerialBucket_rbs)
      .Required("hq_elevator", &Self::hq_elevator)
      .Required("event_warehouse", &Self::event_warehouse)
      .Field("hasBeenSetup", &Self::hasBeenSetup);
}
ENGINE_COMPONENT(Event_HQ_Escape3);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

// The laboratory falls through its two blocks, so a scene loaded before it
// plays on to the warehouse.
Sequence Self::EventsCoroutine() {
  // Both stay off through the laboratory. The collider comes back when the capsule opens, in the
  // played scene or in the restored one, and the elevator just before the warehouse event starts.
  hybridCapsule_collider->SetEnabled(false);
  hq_elevator->am->Disable();
  if (TheStory().IsCurrent(Story::findLab)) {
    SetupTheMayor();
    co_await _TheMayorsTalk();
    co_await _TheMayorLeaves();
    co_await _TheWormAtTheCages();
    TheStory().StartNewSegment(Story::freeFriends, true);
  }
  // Must come before SetupTheCages, which sets the flag. Loaded at `freeFriends`, the flag is
  // false, so the mayor's group is removed here, the cages are set up next, and the flag then
  // keeps ShowTheFreedLaboratory from running at the end. Played on from `findLab`, the flag is
  // already true and all three are skipped, since the sequences have done that work.
  if (TheStory().CurrentSegment() > Story::findLab && !hasBeenSetup) DisableTheMayor();
  if (TheStory().IsCurrent(Story::freeFriends)) {
    if (!hasBeenSetup) SetupTheCages();
    co_await _UntilTheLaserIsOn();
    co_await _TheCagesBreak();
    co_await _TheFriendsWalkOut();
    co_await _TheHybrid();
    co_await _TheWormsIdea();
    co_await _TheFormulasShot();
    co_await _TheLongTalk();
    TheStory().StartNewSegment(Story::warehouse, true);
  }
  // Odd but kept: only a load at exactly this index lays out the freed
  // laboratory.
  if (TheStory().IsCurrent(Story::warehouse) && !hasBeenSetup) ShowTheFreedLaboratory();
  hq_elevator->am->Enable();
  event_warehouse->StartEvent();
}

// Before the laboratory.

void Self::SetupTheMayor() {
  hasBeenSetup = true;
  mayor->Enable();
  mayor->Teleport(pos_mayorTalk, true, true);
  mayor->WalkTo(pos_mayorTalk, direction::left);
}

// Leaves Bobo crouched, stuck in place and staring, with the cages as extra camera targets.
// _TheMayorLeaves undoes all of this, so the two have to run as a pair.
Sequence Self::_TheMayorsTalk() {
  co_await trigger_mayorTalk->WaitUntilInside(Ref<NPC>(bobo));
  bobo->BehaviorStart_StickTo(direction::left);
  bobo->Set_BodyHeight(bobo->height * 0.5f);
  bobo->LookIntenselyAt(Ref<NPC>(mayor));
  mayor->LookIntenselyAt(Ref<NPC>(robot_R));
  CagesInView(true);

  co_await Say(robot_R, dial_preLab[1], mayor);
  co_await Say(mayor, dial_preLab[2], robot_R);
  co_await Say(robot_R, dial_preLab[3], mayor);
  co_await Say(mayor, dial_preLab[4], robot_R);
  co_await Say(robot_R, dial_preLab[5], mayor);
  co_await Say(mayor, dial_preLab[6], robot_R);
  co_await Say(robot_R, dial_preLab[7], mayor);
  co_await Yields::WaitForThreeThirdSec;
  co_await Say(mayor, dial_preLab[8], robot_R);
  co_await Say(robot_L, dial_preLab[10], mayor);
  co_await Say(mayor, dial_preLab[11], robot_L);
  co_await Say(robot_L, dial_preLab[12], mayor);
  co_await Say(mayor, dial_preLab[13], robot_L);
}

Sequence Self::_TheMayorLeaves() {
  mayor->LookIntenselyAt(pos_away);
  mayor->WalkTo(pos_away);
  // The group leaves in a chain: robot_R follows the mayor and robot_L follows robot_R. That makes
  // robot_L the last one out, which is why the wait below watches only him.
  robot_R->BehaviorStart_Follow(mayor.get());
  robot_L->BehaviorStart_Follow(robot_R.get());
  for (const Ref<Body> bucket : aerialBucket_rbs) bucket->SetSimulated(false);

  // An absolute time, fixed before the wait: begun at 100 seconds, the wait ends at 112 even if
  // robot_L is still in view.
  const float giveUp = Time::now() + leaveGiveUp;
  co_await WaitWhile([this, giveUp] { return TheCamera().Contains(robot_L->bodyBounds()) && Time::now() < giveUp; });
  CagesInView(false);
  bobo->Reset_BodyHeight();
  // The three are removed whether or not they got out of view, before the buckets are simulated
  // again and before the player can move, so a robot that got stuck is not left standing in the
  // way.
  DisableTheMayor();
  for (const Ref<Body> bucket : aerialBucket_rbs) bucket->SetSimulated(true);
  bobo->LookStopIntense();
  bobo->PlayerInput();
  // Puts the worm at the cages ahead of time; _TheWormAtTheCages only raises it.
  worm->Teleport(pos_worm, true, true);
}

Sequence Self::_TheWormAtTheCages() {
  co_await trigger_cageHelp->WaitUntilInside(Ref<NPC>(bobo));
  bobo->Act(expressionEnum::none);
  bobo->WalkTo(pos_nextCage, direction::left);
  bobo->LookIntenselyAt(Ref<NPC>(villager_eli));
  for (const Ref<NPC> friendInACage : Friends()) friendInACage->LookIntenselyAt(Ref<NPC>(bobo));
  worm->GetUp();
  worm->LookIntenselyAt(Ref<NPC>(villager_eli));

  // If the walk is blocked, the talk starts after 6 seconds from wherever Bobo stands.
  co_await ArrivalWithin(bobo, walkGiveUp);
  bobo->Act(expressionEnum::none);
  CagesInView(true);
  co_await Say(villager_eli, dial_eliLab[1], bobo);
  worm->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Yields::WaitForASemiSec;
  bobo->LookIntenselyAt(Ref<NPC>(worm));
  co_await Say(worm, dial_eliLab[2], bobo);

  OfferLine(*worm, dial_eliReminder);
  worm->GetDownWhenUndetected = false;
  // Takes back the targets added before the talk. Each call with true needs a later one with
  // false, or the camera keeps framing the cages while the player moves on.
  CagesInView(false);
  bobo->LookStopIntense();
  bobo->PlayerInput();
}

void Self::DisableTheMayor() {
  mayor->Disable();
  robot_L->Disable();
  robot_R->Disable();
}

// The cages.

void Self::SetupTheCages() {
  WormAtItsPost();
  OfferLine(*worm, dial_eliReminder);
  for (const Ref<NPC> friendInACage : Friends()) friendInACage->LookIntenselyAt(Ref<NPC>(bobo));
  hasBeenSetup = true;
}

// Polls once a frame until the laser is open, and ends at once if it already is. The laser is
// tested again only after a turn-back has finished, so the ropes never snap while the worm is
// still talking to Bobo.
Sequence Self::_UntilTheLaserIsOn() {
  while (!cageLaser->isOpen) {
    if (trigger_beforeElevator->IsInside(Ref<NPC>(bobo))) {
      co_await _TurnedBackFromTheElevator();
    } else {
      // Without this the loop would spin inside a single frame and freeze the game.
      co_await NextFrame;
    }
  }
  line1->Break(false);
  line2->Break(false);
  // Keeps the friends from drifting sideways as the cages drop; _TheCagesBreak releases them once
  // the cages are gone.
  for (const Ref<NPC> friendInACage : Friends()) friendInACage->bodyRb->SetFreezeX(true);
}

// Sends Bobo back to the left and returns control. If he still stands in the trigger afterwards,
// because something blocked him, the calling loop plays this again.
Sequence Self::_TurnedBackFromTheElevator() {
  bobo->BehaviorStart_StickTo(direction::right);
  bobo->LookIntenselyAt(Ref<NPC>(worm));
  SingleCamera().TargetToFollow = worm->bodyTransform;
  co_await Yields::WaitForThreeThirdSec;
  co_await Say(worm, dial_eliReminder, bobo);
  // The goal is measured from where he stands now: at x = 20 he is sent to x = 16, at the same
  // height.
  bobo->WalkTo(bobo->bodyRb->position() - Vec2(turnBackDistance, 0), direction::left);
  SingleCamera().TargetToFollow = bobo->bodyTransform;
  co_await Yields::WaitForThreeThirdSec;
  co_await ArrivalWithin(bobo, walkGiveUp);
  bobo->LookStopIntense();
  bobo->PlayerInput();
}

Sequence Self::_TheCagesBreak() {
  // The first cage alone decides the moment: when it touches the collider, both cages vanish
  // together and the sound plays at its position.
  co_await WaitUntil([this] { return cage1->IsTouching(*collider_cageDestroy); });
  if (rumble_OnCageBreak) PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_OnCageBreak, cageRumble);
  if (SFX_CageBreak) GameManager::SoundSystem->PlayW_SFX(SFX_CageBreak, cage1->position());
  for (const Ref<Villager> freed : {villager_eli, villager_forest}) freed->legSystem->Regroup();
  if (particles_cageSmoke) particles_cageSmoke->Play();
  if (particles_cageDebris) particles_cageDebris->Play();
  cage1->object().SetActive(false);
  cage2->object().SetActive(false);
  for (const Ref<Villager> freed : {villager_eli, villager_forest}) {
    freed->BehaviorStart_StickTo(direction::right);
    freed->bodyRb->SetFreezeX(false);
  }
}

// Takes Bobo from the player, and nothing gives him back until the end of _TheLongTalk. The
// sequences in between rely on that when they turn and place him.
Sequence Self::_TheFriendsWalkOut() {
  co_await trigger_cageHelp->WaitUntilInside(Ref<NPC>(bobo));
  bobo->WalkTo(pos_nextCage, direction::left);
  villager_eli->WalkTo(pos_eliTalk, direction::right);
  villager_forest->WalkTo(pos_forestVilTalk, direction::right);
  // A player who already stands on the spot may never take a step: the wait for his walk gives up too.
  const float walkStart = Time::now() + walkGiveUp;
  // Waits for the walk to begin, so that the arrival check below does not look at a Bobo who has
  // yet to set off. The limits follow one another: if nobody can move, 6 seconds here and 6 for
  // each of the three arrivals make 24 before the first line.
  co_await WaitUntil(
      [this, walkStart] { return bobo->currentMovementState == NPC::movementEnum::Walk || Time::now() >= walkStart; });
  co_await ArrivalWithin(bobo, walkGiveUp);
  co_await ArrivalWithin(villager_eli, walkGiveUp);
  co_await ArrivalWithin(villager_forest, walkGiveUp);

  co_await Say(villager_forest, dial_eliLab[3], bobo);
  co_await Say(villager_eli, dial_eliLab[4], bobo);
  co_await Say(villager_forest, dial_eliLab[6], bobo);
  co_await Say(villager_eli, dial_eliLab[8], bobo);
}

// Stops the world music, which stays off through _TheWormsIdea and comes back only near the end of
// _TheFormulasShot.
Sequence Self::_TheHybrid() {
  LevelSpecific::S->StopWorldMusic(1);
  if (SFX_Hybrid) GameManager::SoundSystem->PlayW_SFX(SFX_Hybrid);
  // The shake goes on until Kill_ConstantShake, so the two calls must stay paired.
  autoJuicer_capsule->Launch_ConstantShake(0.1f, 0);
  for (const Ref<NPC> witness : {Ref<NPC>(villager_eli), Ref<NPC>(villager_forest), Ref<NPC>(bobo), Ref<NPC>(worm)})
    witness->LookIntenselyAt(Ref<NPC>(hybrid));
  bobo->BehaviorStart_StickTo(direction::right);
  co_await Yields::WaitFor2Secs;

  hybridCapsule_collider->SetEnabled(true);
  hybrid->object().SetActive(true);
  autoJuicer_capsule->Kill_ConstantShake();
  co_await Yields::WaitForASemiSec;

  hybridCapsule->Open();
  // The capsule being disabled is the sign that its opening is over. Code that kept it enabled
  // after Open would hold the story at this line.
  co_await WaitWhile([this] { return hybridCapsule->enabled(); });
  co_await Say(worm, dial_eliLab[9], hybrid);

  hybrid->SetDepth(0);
  hybrid->WalkTo(pos_hybridTalk, direction::left);
  co_await ArrivalWithin(hybrid, walkGiveUp);
  for (const Ref<NPC> startled : {Ref<NPC>(villager_eli), Ref<NPC>(villager_forest), Ref<NPC>(bobo)})
    SurpriseHop(*startled);
  // The worm is left out of the hop above and only changes its expression.
  worm->Act(expressionEnum::surprised, 0, false);
  co_await Say(hybrid, dial_eliLab[10], bobo);
}

// A look lasts until another replaces it or LookStopIntense ends it, so the calls between the
// lines decide who faces whom in the next one. The final line is said to no one in particular,
// with all three listeners turned to the worm.
Sequence Self::_TheWormsIdea() {
  co_await Say(worm, dial_eliLab[11], hybrid);
  worm->LookIntenselyAt(Ref<NPC>(villager_eli));
  worm->Act(expressionEnum::none);
  bobo->LookIntenselyAt(Ref<NPC>(villager_eli));
  bobo->BehaviorStart_StickTo(direction::left);
  co_await Say(villager_eli, dial_eliLab[12], bobo);
  co_await Say(villager_forest, dial_eliLab[13], bobo);

  worm->LookIntenselyAt(Ref<NPC>(hybrid));
  co_await Yields::WaitForASec;
  worm->LookIntenselyAt(Ref<NPC>(villager_eli));
  co_await Say(worm, dial_eliLab[14], villager_eli);
  co_await Say(villager_eli, dial_eliLab[15], worm);
  worm->LookStopIntense();
  co_await Yields::WaitForThreeThirdSec;

  bobo->BehaviorStart_StickToWithOrientation(worm->bodyTransform);
  for (const Ref<NPC> listener : {Ref<NPC>(bobo), Ref<NPC>(villager_eli), Ref<NPC>(villager_forest)})
    listener->LookIntenselyAt(Ref<NPC>(worm));
  co_await Say(worm, dial_eliLab[16]);
}

// Drives the camera by hand: it glides from the present shot to the formulas in 3 seconds, holds
// there for the worm's line, then cuts straight back.
Sequence Self::_TheFormulasShot() {
  BoboCamera& camera = TheCamera();
  // Must be read before the first move, as the return at the end depends on it.
  savedShot = {camera.camRig->position(), camera.camComp->orthographicSize};
  camera.EnableManualMode();
  const float size = camBounds_mathFormulas->GetSize();
  const Vec2 display = camBounds_mathFormulas->position();
  formulasSoundPlayed = false;
  for (elapsed = 0; elapsed < formulasShot; elapsed += Time::delta()) {
    // Eased progress from 0 to 1. At 1.5 seconds the input is 0.5 and so is the result: a view
    // going from size 10 to size 4 would stand at 7, with the rig halfway along.
    const float m = std::clamp(Ease::InOutSine(elapsed / formulasShot), 0.f, 1.f);
    camera.InstantResize(Lerp(savedShot.size, size, m));
    // Only x and y travel. The rig keeps its z, which is also why the return can move it by x and
    // y alone.
    camera.camRig->SetPosition(Vec3(Lerp(XY(savedShot.rig), display, m), savedShot.rig.z));
    // Frames rarely land on exactly 1.5 seconds, so the sound plays on the first frame past it,
    // and the flag keeps later frames from playing it again.
    if (elapsed > formulasSoundAt && !formulasSoundPlayed) {
      formulasSoundPlayed = true;
      if (SFX_DaVinciWorm) GameManager::SoundSystem->PlayW_SFX(SFX_DaVinciWorm);
    }
    co_await NextFrame;
  }
  // The loop stops before a step with full progress, so the last eased frame falls just short of
  // the goal. These two calls close the gap.
  camera.InstantResize(size);
  camera.camRig->SetPosition(Vec3(display, savedShot.rig.z));
  // Started only now, so that the animation does not run before the camera has arrived.
  animator_mathFormulas->SetEnabled(true);
  co_await Yields::WaitFor2Secs;
  co_await Yields::WaitForASec;

  if (const NewFace* face = worm->Face(); face && face->mouth)
    face->mouth->SetBehavior(NewMouth::MouthBehavior::OPEN, false);
  co_await Yields::WaitFor4Secs;
  co_await Say(worm, dial_eliLab16_1);
  co_await Yields::WaitForThreeThirdSec;

  // The old position and size go back before manual mode ends, so that normal following resumes
  // from the shot it left.
  camera.InstantMove(XY(savedShot.rig), false);
  camera.InstantResize(savedShot.size);
  camera.DisableManualMode();
  LevelSpecific::S->ResumeWorldMusic(1);
  co_await Yields::WaitForThreeThirdSec;
  co_await Say(worm, dial_eliLab16_2);
  co_await Yields::WaitForASec;
}

// Ends the scripted stretch that began when the friends walked out. The idle lines are offered
// before control returns, so the characters already have something to say when the player can
// first approach them.
Sequence Self::_TheLongTalk() {
  worm->LookIntenselyAt(Ref<NPC>(villager_forest));
  co_await Say(villager_forest, dial_eliLab[17], worm);
  co_await Say(villager_eli, dial_eliLab[18], worm);
  co_await Say(worm, dial_eliLab[19], villager_eli);
  co_await Yields::WaitForThreeThirdSec;
  villager_forest->LookStopIntense();
  co_await Say(villager_forest, dial_eliLab[20]);
  villager_forest->LookIntenselyAt(Ref<NPC>(worm));
  bobo->LookIntenselyAt(Ref<NPC>(worm));
  bobo->BehaviorStart_StickTo(direction::right);
  co_await Say(worm, dial_eliLab[21], bobo);

  for (const Ref<NPC> freed : Friends()) freed->LookStopIntense();
  IdleLinesAfterTheCages();
  bobo->PlayerInput();
  bobo->LookStopIntense();
}

// Shared by the played ending and the restored laboratory, so both leave the same lines on offer.
// The hybrid has no reminder of its own and repeats its line from the scene.
void Self::IdleLinesAfterTheCages() {
  OfferLine(*villager_eli, dial_afterLabReminder1);
  OfferLine(*villager_forest, dial_afterLabReminder2);
  OfferLine(*worm, dial_afterLabReminder3);
  OfferLine(*hybrid, dial_eliLab[10]);
}

// Rebuilds in one go, without waits or dialogue, the state the played sequences reach step by
// step. A lasting change added to those sequences has to be added here too, or a loaded laboratory
// will differ from a played one.
void Self::ShowTheFreedLaboratory() {
  villager_eli->Teleport(pos_eliTalk, true, true);
  villager_eli->WalkTo(pos_eliTalk);
  villager_forest->Teleport(pos_forestVilTalk, true, true);
  villager_forest->WalkTo(pos_forestVilTalk);
  // The hybrid is activated before it is placed and told to walk, in the same order as in the
  // played scene.
  hybrid->object().SetActive(true);
  hybridCapsule->Open();
  hybridCapsule_collider->SetEnabled(true);
  hybrid->Teleport(pos_hybridTalk, true, true);
  hybrid->WalkTo(pos_hybridTalk);
  worm->Teleport(pos_worm, true, true);
  worm->GetUp();
  worm->GetDownWhenUndetected = false;
  IdleLinesAfterTheCages();
  // Snapped as the player left them, not hanging whole with nothing at their ends.
  line1->Break(true);
  line2->Break(true);
  cage1->object().SetActive(false);
  cage2->object().SetActive(false);
}

// The small steps.

std::vector<Ref<NPC>> Self::Friends() const { return {villager_eli, villager_forest}; }

// Adds the two friends to what the camera frames, or removes them; Bobo's own target is not
// touched.
void Self::CagesInView(bool inView) {
  for (const Ref<NPC> friendInACage : Friends()) {
    if (inView) {
      SingleCamera().AddTarget(friendInACage->bodyTransform);
    } else {
      SingleCamera().RemoveTarget(friendInACage->bodyTransform);
    }
  }
}

void Self::WormAtItsPost() {
  worm->Teleport(pos_worm, true, true);
  worm->GetUp();
  worm->LookIntenselyAt(Ref<NPC>(bobo));
  worm->GetDownWhenUndetected = false;
}

// The hop of 1 uses no follow-up movement, so a character whose walk has just ended does not set
// off again.
void Self::SurpriseHop(NPC& character) {
  character.Jump(1, true, NPC::movementEnum::None);
  character.Act(expressionEnum::surprised, 0.3f, true);
}
