// The finale from the robot's defeat to the mayor's last words: the helicopter worm and the robots' quarrel, the
// pedal-boat chase down the lava, the red button and the volcano, the kick on the boulder in space.

#include <array>
#include <cmath>

#include "areas/hq/finale/HQ_BossManager.h"
#include "areas/hq/finale/HQ_Boss_Parts.h"
#include "areas/hq/finale/HQ_Boss_PedalboatPart.h"
#include "areas/hq/finale/PedalboatCanon.h"
#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/face/Eyes.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/TransitionModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "geometry/ScreenEffects.h"
#include "npcs/Bird.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "npcs/Worm_Ernie.h"
#include "progress/dialogue/dialogueSegment.h"
#include "services/input/RumbleInstance.h"
#include "services/platform/AchievementManager.h"
#include "services/sound/SFX.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/SimpleMotion.h"
#include "services/util/Tween.h"
#include "world/vehicles/PedalBoat.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = HQ_BossManager;
using Bobolulu::Event::EventTrigger;

namespace {

// These three look their object up anew on each call and dereference it at once, so the level, the
// game manager and the screen transitions must exist before a phase starts.
BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }
SoundSystem& Sounds() { return *GameManager::SoundSystem; }
TransitionModule& Screen() { return *TransitionModule::S; }

/// The intro's last 0.85 s lead into the chase's tune: the boat goes down onto the lava in them.
constexpr float introLeadOut = 0.85f;
/// A body that has dropped from its boat reaches the lava in about a second; one that somehow hasn't by then is
/// overboard all the same.
constexpr float overboardGiveUp = 5;
/// Beyond these a walk, a fall or a flight that something blocks no longer holds the story.
constexpr float walkGiveUp = 6, dropGiveUp = 4, flyAwayGiveUp = 8;
/// From the end of the chase to the landing stage takes the boats some five seconds.
constexpr float landingGiveUp = 15;
// How far above his boat's body the player is set down after a failed chase, just before he is
// made to board it again.
constexpr float boardingHeight = 2;
/// How the mayor goes off when kicked, and later drifts on: up and to the side.
constexpr float kickedSpeed = 7, driftSpeed = 3, kickedSpin = -23;

float Bottom(const NPC& npc) { return npc.bodyBounds().min.y; }

// Only x changes, to exactly the limit, which is within the 0.05 that AtItsEnd allows; the height
// stays as the lava has it.
void PutAtItsEnd(PedalBoat& boat) { boat.rb->SetPosition({boat.limit_end->position().x, boat.rb->position().y}); }

/// Between straight up and the side the kick went to.
Vec2 Launch(float side, float speed) { return Lerp(Vec2(0, 1), Vec2(side, 0), 0.6f) * speed; }

/// One line of the robots' quarrel and what changes just before it.
struct QuarrelLine {
  // The order matters: _RobotsQuarrel uses these values as indices into its cast array, which
  // lists mayor, robot1 and robot2 in the same order.
  enum Who { mayor, robot1, robot2 };
  // Changes carried out by _BeforeQuarrelLine. A line that names none goes straight on from the
  // one before it.
  enum Before { nothing, mayorMad, closeOnRobots, mayorCalm, mayorDances };
  Who talker;
  // Counted from 1, while dial_ernie is indexed from 0: number 5 is dial_ernie[4].
  int ernie;  ///< Its number among "boss_ernie…"
  Who listener;
  Before before = nothing;
};

// Numbers 5 to 22 of the worm scene; the first four and number 23 are said by the sequences around
// the quarrel. The size must match the rows: a row too few would leave an entry with ernie 0,
// which asks for dial_ernie[-1].
constexpr std::array<QuarrelLine, 18> quarrel{{
    {QuarrelLine::robot1, 5, QuarrelLine::mayor},
    {QuarrelLine::mayor, 6, QuarrelLine::robot1, QuarrelLine::mayorMad},
    {QuarrelLine::robot2, 7, QuarrelLine::robot1, QuarrelLine::closeOnRobots},
    {QuarrelLine::robot1, 8, QuarrelLine::robot2},
    {QuarrelLine::robot2, 9, QuarrelLine::robot1},
    {QuarrelLine::robot1, 10, QuarrelLine::robot2},
    {QuarrelLine::robot2, 11, QuarrelLine::robot1},
    {QuarrelLine::robot2, 12, QuarrelLine::mayor, QuarrelLine::mayorCalm},
    {QuarrelLine::mayor, 13, QuarrelLine::robot2},
    {QuarrelLine::robot2, 14, QuarrelLine::mayor},
    {QuarrelLine::robot1, 15, QuarrelLine::robot2},
    {QuarrelLine::robot2, 16, QuarrelLine::mayor},
    {QuarrelLine::mayor, 17, QuarrelLine::robot2},
    {QuarrelLine::robot2, 18, QuarrelLine::mayor},
    {QuarrelLine::mayor, 19, QuarrelLine::robot2},
    {QuarrelLine::robot2, 20, QuarrelLine::mayor},
    {QuarrelLine::robot1, 21, QuarrelLine::mayor},
    {QuarrelLine::mayor, 22, QuarrelLine::robot2, QuarrelLine::mayorDances},
}};

/// One beat of the freeze on the kick: a sound, a tilt of the view and a quick zoom out.
struct HitStopBeat {
  // A pointer to member, since the table is built at compile time and has no manager to take the
  // sound from; _HitStop resolves it with this->*.
  AssetPtr<SFX_Object> Self::* sound;
  float tilt, sizeFrom, sizeTo;
};

// Each beat opens tighter than the last one ended (5 to 6, 3 to 4, 1 to 2). The last tilt is 0,
// which leaves the camera rig level for the shots that follow.
constexpr std::array<HitStopBeat, 3> hitStop{{
    {&Self::SFX_Hit1, 15, 5, 6},
    {&Self::SFX_Hit2, -15, 3, 4},
    {&Self::SFX_Hit3, 0, 1, 2},
}};
// The zoom is part of the beat, not added to it: 0.25 s of zoom and 0.45 s of holding still make
// 0.7 s, so the three beats take about 2.1 s.
constexpr float hitStopZoom = 0.25f, hitStopBeat = 0.7f;

}  // namespace

// Ties each name to its member. Some members that the sequences below rely on, such as
// MUSIC_Part1, pedalboat_mayor and camBounds_fullStage, are not among those described here.
void Self::DescribeChase(Type<Self>& type) {
  type.Field("MUSIC_Part2_INTRO", &Self::MUSIC_Part2_INTRO)
      .Field("MUSIC_Part2", &Self::MUSIC_Part2)
      .Field("MUSIC_Part3", &Self::MUSIC_Part3)
      .Field("AMB_Alarm", &Self::AMB_Alarm)
      .Field("AMB_Rumble", &Self::AMB_Rumble)
      .Field("SAS_Rumble", &Self::SAS_Rumble)
      .Field("SAS_Steam", &Self::SAS_Steam)
      .Field("SAS_LavaRising", &Self::SAS_LavaRising)
      .Field("SAS_WindLoop", &Self::SAS_WindLoop)
      .Field("SAS_LavaRumble", &Self::SAS_LavaRumble)
      .Field("SAS_VolcanoRumble", &Self::SAS_VolcanoRumble)
      .Field("SFX_MayorFlying", &Self::SFX_MayorFlying)
      .Field("SFX_BoboFall", &Self::SFX_BoboFall)
      .Field("SFX_HoleOpen", &Self::SFX_HoleOpen)
      .Field("SFX_HoleClose", &Self::SFX_HoleClose)
      .Field("SFX_PlatformPop", &Self::SFX_PlatformPop)
      .Field("SFX_Hit1", &Self::SFX_Hit1)
      .Field("SFX_Hit2", &Self::SFX_Hit2)
      .Field("SFX_Hit3", &Self::SFX_Hit3)
      .Field("SFX_NormalKick", &Self::SFX_NormalKick)
      .Field("helicopter_ernie", &Self::helicopter_ernie)
      .Field("birds", &Self::birds)
      .Field("helicopter", &Self::helicopter)
      .Field("helicopterCollider", &Self::helicopterCollider)
      .Field("pedalboat_bobo", &Self::pedalboat_bobo)
      .Field("pedalboatCanon", &Self::pedalboatCanon)
      .Field("pedalboats_minDistance", &Self::pedalboats_minDistance)
      .Field("pedalboats_maxDistance", &Self::pedalboats_maxDistance)
      .Field("trigger_pedalboats", &Self::trigger_pedalboats)
      .Field("trigger_pedalboatEnd", &Self::trigger_pedalboatEnd)
      .Field("camBounds_helicopter", &Self::camBounds_helicopter)
      .Field("camBounds_buttonRoom", &Self::camBounds_buttonRoom)
      .Field("camBounds_fullVolcano", &Self::camBounds_fullVolcano)
      .Field("camBounds_boulderInSpace", &Self::camBounds_boulderInSpace)
      .Field("camBounds_mayorInSpace", &Self::camBounds_mayorInSpace)
      .Field("pos_ernieTarget", &Self::pos_ernieTarget)
      .Field("pos_ernieTarget_onMayor", &Self::pos_ernieTarget_onMayor)
      .Field("pos_helicoStart", &Self::pos_helicoStart)
      .Field("pos_helicoEnd", &Self::pos_helicoEnd)
      .Field("pos_mayorBeforePedalboat", &Self::pos_mayorBeforePedalboat)
      .Field("pos_mayorOnPedalboat", &Self::pos_mayorOnPedalboat)
      .Field("pos_end_bobo", &Self::pos_end_bobo)
      .Field("pos_end_mayor", &Self::pos_end_mayor)
      .Field("pos_lid_mayor", &Self::pos_lid_mayor)
      .Field("pos_megalava_start", &Self::pos_megalava_start)
      .Field("pos_megalava_end", &Self::pos_megalava_end)
      .Field("pos_bigBoulder_start", &Self::pos_bigBoulder_start)
      .Field("pos_bigBoulder_end", &Self::pos_bigBoulder_end)
      .Field("pos_boboOnBoulder", &Self::pos_boboOnBoulder)
      .Field("pos_mayorOnBoulder", &Self::pos_mayorOnBoulder)
      .Field("pos_mayorInSpace", &Self::pos_mayorInSpace)
      .Field("pos_fallLimitOnBoulder", &Self::pos_fallLimitOnBoulder)
      .Field("km_redButton", &Self::km_redButton)
      .Field("transform_buttonLava", &Self::transform_buttonLava)
      .Field("particles_smoke", &Self::particles_smoke)
      .Field("constantRot", &Self::constantRot)
      .Field("rb_lid", &Self::rb_lid)
      .Field("meshRenderer_lid", &Self::meshRenderer_lid)
      .Field("particles_lavaL", &Self::particles_lavaL)
      .Field("particles_lavaR", &Self::particles_lavaR)
      .Field("particles_volcanoLavaL", &Self::particles_volcanoLavaL)
      .Field("particles_volcanoLavaR", &Self::particles_volcanoLavaR)
      .Field("transform_megaLava", &Self::transform_megaLava)
      .Field("transform_bigBoulder_fullVolcano", &Self::transform_bigBoulder_fullVolcano)
      .Field("autoJuicer_volcano", &Self::autoJuicer_volcano)
      .Field("rumble_Alarm", &Self::rumble_Alarm)
      .Field("particles_stars", &Self::particles_stars)
      .Field("transform_finalParticles", &Self::transform_finalParticles);
}

// Checks each line of the worm scene and the eight single lines of the chase and the ending, then
// the canon. An absent canon is passed over here; only one without projectiles is reported.
void Self::ValidateChase(Problems& problems) const {
  for (const char* line : dial_ernie) dialogueSegment{line}.Validate(object(), problems);
  ValidateLines(object(), problems,
                {dial_ernieReminder, dial_beforePedalboat, dial_pedalBoatEnd, dial_beforeKick1, dial_afterKick1,
                 dial_afterKick2, dial_afterKick3, dial_afterKick4});
  if (pedalboatCanon && pedalboatCanon->projectiles.empty()) problems.Add("the canon needs grains to fire");
}

// Always 1 or -1, never 0: a kick with no sideways part counts as one to the left. The flight, the
// final particles and the last look at the mayor all take their side from here.
float Self::kickSide() const { return kickDirection.x > 0 ? 1.f : -1.f; }

// ---- Starting at a later phase: the stage as the phases before it leave it

Sequence Self::_PrepareChase(int phase) {
  // Builds up the stage in layers: what holds from phase 5 on comes first, then what is particular
  // to the phase asked for. Phases from 6 on also pass through the first layer and have part of it
  // undone in _PrepareAfterTheChase.
  giantRobot_isDone = true;
  if (phase >= 5) {
    helicopter->desiredPosition = pos_helicoStart->position2();
    helicopter_ernie->Teleport(pos_ernieTarget, true, true);
    OfferLine(*helicopter_ernie, dial_ernieReminder);
    mayor->Teleport(pos_mayorOnPedalboat, true, false);
    // The frame between the teleport and the boarding is the same as in _MayorGoesToHisBoat; keep
    // the two in step.
    co_await NextFrame;
    pedalboat_mayor->ActionOn(mayor.get(), 0);
  }
  if (phase == 4) {
    bobo->Teleport(pos_boboWhileErnie, true, true);
    MUSIC_Part1->Play(0);
  } else if (phase == 5) {
    // Standing right at the trigger, the player meets the condition that ends phase 4, so the
    // chase can begin from the same place.
    bobo->Teleport(trigger_pedalboats->transform().position2(), true, true);
    camBounds_fullStage->ForceRegister();
    MUSIC_Part1->Play(0);
  } else {
    co_await _PrepareAfterTheChase(phase);
  }
  // Comes last, when the player has been put where the phase wants him; any earlier and the camera
  // would jump to his old position.
  PlayerCamera().InstantMove(bobo->bodyRb->position(), true);
}

Sequence Self::_PrepareAfterTheChase(int phase) {
  // _PrepareChase has only just put the mayor into his boat. He must have finished boarding before
  // he can be ejected and teleported to where the later phases need him.
  co_await WaitUntil([this] { return !pedalboat_mayor->inTransition; });
  pedalboat_mayor->Eject();
  helicopter_ernie->object().Destroy();
  pedalboat_Done = true;
  if (phase == 6) {
    bobo->Teleport(pos_end_bobo, true, true);
    mayor->Teleport(pos_end_mayor, true, true);
    camBounds_buttonRoom->ForceRegister();
    AMB_Volcano->Play(0);
    co_return;
  }
  // From here on the phase is 7 or later. Both start from the boulder in space with the star
  // particles running; phase 8 then moves on to the mayor's own view.
  ScreenEffects::S->useAltKickParticles = true;
  PlayerCamera().InstantBounds(camBounds_boulderInSpace.get());
  particles_stars->Play();
  if (phase == 7) {
    bobo->Teleport(pos_boboOnBoulder, true, true);
    mayor->Teleport(pos_mayorOnBoulder, true, true);
    mayor->WalkTo(pos_mayorOnBoulder, direction::left);
    AMB_Rumble->Play(0);
    MUSIC_Part3->Play(0);
    co_return;
  }
  bobo->Teleport(pos_boboOnBoulder, true, true);
  bobo->BehaviorStart_StickTo(direction::right);
  // No kick has happened on this path, so one to the right is made up; kickSide then gives 1 and
  // phase 8 picks the matching look and drift.
  kickDirection = {1, 0};
  // The same state FreezeMayorMidKick would have left him in: without it gravity could pull him
  // away from his place in space.
  mayor->bodyRb->SetType(BodyType::Kinematic);
  mayor->Teleport(pos_mayorInSpace, false, false);
  camBounds_boulderInSpace->ForceUnregister();
  PlayerCamera().InstantBounds(camBounds_mayorInSpace.get());
  particles_stars->Pause();
  co_await _MusicOfSpace();
}

// ---- Phase 4: the worm flies in on the helicopter, lands on the mayor, and the robots fall out with him

Sequence Self::_Phase4_Helicopter() {
  co_await _HelicopterFliesIn();
  co_await _WormDropsOnTheMayor();
  co_await _HelicopterFliesOff();
  co_await _RobotsQuarrel();
  co_await _MayorGoesToHisBoat();
}

// The player and the mayor are turned towards each other's side and both watch the worm. Once the
// helicopter has stopped, the player is teleported to his place for the talk, so he stands right
// wherever he was before.
Sequence Self::_HelicopterFliesIn() {
  mayor->BehaviorStart_StickTo(direction::left);
  mayor->LookIntenselyAt(Ref<NPC>(helicopter_ernie));
  bobo->BehaviorStart_StickTo(direction::right);
  bobo->LookIntenselyAt(Ref<NPC>(helicopter_ernie));
  camBounds_helicopter->ForceRegister();
  co_await _FlyHelicopter(pos_helicoStart, pos_helicoEnd, 1.95f);
  bobo->Teleport(pos_boboWhileErnie, true, true);
  bobo->WalkTo(pos_boboWhileErnie, direction::right);
  co_await Say(helicopter_ernie, dial_ernie[0], bobo);
  co_await WaitSeconds(0.5f);
}

// Eases in and out, so the flight starts and ends gently: a quarter of the way through the time
// only about 15% of the distance is covered, at half time exactly half. Only desiredPosition is
// written, and it is set to the target once more at the end so that no rounding is left over.
Sequence Self::_FlyHelicopter(Ref<Transform> from, Ref<Transform> to, float duration) {
  co_await OverPhysicsSteps(duration, [&](float t) {
    helicopter->desiredPosition = Lerp(from->position2(), to->position2(), Clamp01(Ease::InOutSine(t)));
  });
  helicopter->desiredPosition = to->position2();
}

// The worm walks off the helicopter's edge, drops onto the mayor's head and slides down beside him.
Sequence Self::_WormDropsOnTheMayor() {
  // The collider goes off before the worm starts to walk, so the helicopter can neither hold it up
  // nor get in its way.
  helicopterCollider->SetEnabled(false);
  camBounds_helicopter->ForceUnregister();
  camBounds_fullStage->ForceRegister();
  helicopter_ernie->MoveStart_Walk(helicopter_ernie->state_Movement());
  helicopter_ernie->WalkTo(pos_ernieTarget_onMayor);
  // Holds the mayor in place sideways while the worm lands on him and slides off. _RobotsQuarrel
  // lets him go again.
  mayor->bodyRb->SetFreezeX(true);
  float giveUp = Time::now() + dropGiveUp;
  // Done when the worm's lowest point is down to the top of the mayor's body. The time limit keeps
  // a worm that misses him from stopping the scene.
  co_await WaitUntil(
      [this, giveUp] { return Bottom(*helicopter_ernie) <= mayor->bodyBounds().max.y || Time::now() >= giveUp; });
  mayor->Dance(false, 144);
  helicopter_ernie->WalkTo(pos_ernieTarget);
  // The second part of the fall gets its own full 4 s, whatever the first one used up.
  giveUp = Time::now() + dropGiveUp;
  co_await WaitUntil([this, giveUp] {
    return Bottom(*helicopter_ernie) <= pos_ernieTarget->position().y + 1 || Time::now() >= giveUp;
  });
  co_await WaitSeconds(0.5f);
  co_await Say(helicopter_ernie, dial_ernie[1], nullptr);
}

Sequence Self::_HelicopterFliesOff() {
  // The worm sets off while the helicopter is still leaving, so the two overlap; the arrival is
  // waited for only after the flight.
  helicopter_ernie->WalkTo(pos_boboWhileErnie->position2() + Vec2(4, 0));
  co_await OverPhysicsSteps(0.5f, [this](float t) {
    helicopter->desiredPosition =
        Lerp(pos_helicoEnd->position2(), pos_helicoStart->position2(), Clamp01(Ease::InOutSine(t)));
  });
  helicopter->desiredPosition = pos_helicoStart->position2();
  co_await ArrivalWithin(helicopter_ernie, walkGiveUp);
  co_await Say(helicopter_ernie, dial_ernie[2], bobo);
  // This walk back is not waited for: the mayor answers while the worm is on its way.
  helicopter_ernie->WalkTo(pos_ernieTarget);
  co_await Say(mayor, dial_ernie[3], helicopter_ernie);
}

Sequence Self::_RobotsQuarrel() {
  mayor->LookIntenselyAt(Ref<NPC>(robot1));
  mayor->bodyRb->SetFreezeX(false);
  // Each switch must name the bounds that are in force at that moment. Through the quarrel they go
  // from the full stage to robot and mayor, the robots, robot and mayor and back to the full
  // stage; a line moved in the table can break that chain.
  SwitchFraming(camBounds_fullStage, camBounds_robotAndMayor);
  co_await WaitSeconds(1);
  const std::array<Ref<NPC>, 3> cast{Ref<NPC>(mayor), Ref<NPC>(robot1), Ref<NPC>(robot2)};
  for (const QuarrelLine& line : quarrel) {
    co_await _BeforeQuarrelLine(line.before);
    co_await Say(cast[line.talker], dial_ernie[line.ernie - 1], cast[line.listener]);
  }
}

// The parameter is a plain int because QuarrelLine is known only inside this file and the class
// declaration cannot name it. Only closeOnRobots waits, to give the camera 0.75 s before the next
// line.
Sequence Self::_BeforeQuarrelLine(int before) {
  switch (before) {
    case QuarrelLine::mayorMad:
      mayor->Act(expressionEnum::mad, 0, false);
      break;
    case QuarrelLine::closeOnRobots:
      SwitchFraming(camBounds_robotAndMayor, camBounds_robots);
      co_await WaitSeconds(0.75f);
      break;
    case QuarrelLine::mayorCalm:
      mayor->Act(expressionEnum::none, 0, false);
      SwitchFraming(camBounds_robots, camBounds_robotAndMayor);
      break;
    case QuarrelLine::mayorDances:
      mayor->Act(expressionEnum::mad, 0, false);
      mayor->Dance(true, 144);
      SwitchFraming(camBounds_robotAndMayor, camBounds_fullStage);
      break;
    default:
      break;
  }
}

// Lets go of the old bounds before taking the new ones, so the two never hold the camera together.
void Self::SwitchFraming(Ref<CamBounds> from, Ref<CamBounds> to) {
  from->ForceUnregister();
  to->ForceRegister();
}

Sequence Self::_MayorGoesToHisBoat() {
  mayor->Dance(false, 144);
  mayor->LookStopIntense();
  mayor->WalkTo(pos_mayorBeforePedalboat, direction::right);
  const float giveUp = Time::now() + flyAwayGiveUp;
  // He is teleported to his boat only once the camera has lost sight of him, so the jump isn't
  // seen; after 8 s the story goes on even if he is still in view.
  co_await WaitWhile(
      [this, giveUp] { return PlayerCamera().Contains(mayor->BoundsWithLegs()) && Time::now() < giveUp; });
  co_await Say(helicopter_ernie, dial_ernie[22], bobo);
  OfferLine(*helicopter_ernie, dial_ernieReminder);
  // Control comes back only after the worm's last line. The wait for the trigger further down has
  // no time limit, since it is up to the player when he walks there.
  bobo->PlayerInput();
  bobo->LookStopIntense();
  mayor->Teleport(pos_mayorOnPedalboat, true, false);
  co_await NextFrame;
  pedalboat_mayor->ActionOn(mayor.get(), 0);
  co_await trigger_pedalboats->WaitUntilInside(Ref<NPC>(bobo));
  co_await Say(mayor, dial_beforePedalboat, bobo);
}

// ---- Phase 5: the chase down the lava, tried again from the start for as long as the player falls in

Sequence Self::_Phase5_PedalboatChase() {
  // Nothing happens until someone sits in the player's boat; there is no time limit, as boarding
  // is left to him.
  co_await WaitUntil([this] { return static_cast<bool>(pedalboat_bobo->passenger); });
  co_await _LowerTheBoat();
  // One turn is one attempt. _WaitOverboard settles whether the player is dead before isDead is
  // read here, so a fall from the boat is never taken for a win.
  for (;;) {
    co_await _ChaseLoop();
    co_await _WaitOverboard();
    if (!bobo->isDead) break;
    pedalboatCanon->SetEnabled(false);
    co_await WaitSeconds(2);
    co_await _ChaseFailureReset();
  }
  co_await _ChaseWon();
}

// The crane lets the boat down onto the lava on the intro's last notes; the chase's tune takes over as it lands.
Sequence Self::_LowerTheBoat() {
  MUSIC_Part1->Stop(0);
  pedalboat_bobo->canBeControlled = false;
  pedalboat_bobo->axisHorizontal = 0;
  pb_startPos = pedalboat_bobo->rb->position();
  // Straight down: the boat keeps its own x and takes its height from the mayor's boat, which
  // already lies on the lava.
  pb_endPos = {pb_startPos.x, pedalboat_mayor->rb->position().y};
  MUSIC_Part2_INTRO->Play(0);
  // Raised for the whole descent although no one speaks, and lowered on landing. _HitStop uses the
  // flag in the same way, so it doesn't always mean that a line is being said.
  GameManager::dialogueIsPlaying = true;
  pedalboat_bobo->autoJuicer->Launch_ConstantShake(0.075f, 0.075f);
  const AudioSource& intro = *MUSIC_Part2_INTRO->AS;
  const float introLength = intro.clip ? intro.clip->length() : 0;
  // An intro of 10 s would launch the boat at 9.15 s. Without a clip the result is -0.85, and the
  // wait below ends at once.
  part2launchtime = introLength - introLeadOut;
  // An intro that has stopped, or never started, must not hold the boat in the air for ever.
  while (intro.isPlaying() && intro.time() + 4 * Time::step() < part2launchtime) co_await NextPhysicsStep;
  pedalboat_bobo->autoJuicer->Kill_ConstantShake();
  Body& boat = *pedalboat_bobo->rb;
  // The two halves of 0.425 s together make up introLeadOut; change one and the other must follow.
  // The first gathers speed down to the halfway point, the second runs slightly past the end and
  // settles back, as a boat does when it hits the surface.
  co_await OverPhysicsSteps(0.425f,
                            [&](float t) { boat.MovePosition(Lerp(pb_startPos, pb_endPos, 0.5f * Ease::InSine(t))); });
  co_await OverPhysicsSteps(
      0.425f, [&](float t) { boat.MovePosition(Lerp(pb_startPos, pb_endPos, 0.5f + 0.5f * Ease::OutBack(t))); });
  MUSIC_Part2->Play(0);
  GameManager::dialogueIsPlaying = false;
  boat.SetPosition(pb_endPos);
  // A failed attempt puts the boat back at startPos. Moving that down to the lava means a new try
  // begins there and not up at the crane.
  pedalboat_bobo->startPos = pb_endPos;
  pedalboat_bobo->canBeControlled = true;
  pedalboatCanon->SetEnabled(true);
  // The worm is gone for good from here, so nothing that runs later may use helicopter_ernie.
  helicopter_ernie->object().Destroy();
  pedalboat_Done = false;
  pedalboat_onLava = true;
}

Sequence Self::_ChaseLoop() {
  while (!ChaseIsOver()) {
    // After a failed attempt the canon stays off until the player pedals forwards, so he isn't
    // fired at while he still sits at the start. On the first attempt _LowerTheBoat has already
    // switched it on.
    if (!pedalboatCanon->enabled() && pedalboat_bobo->axisHorizontal > 0.05f) {
      pedalboatCanon->Arm();
      pedalboatCanon->SetEnabled(true);
    }
    // The gap is positive while the mayor is ahead, to the right. Worked out anew each frame, it
    // lets his speed depend on how close the player is, between the two distances set for the
    // chase.
    pedalboat_mayor->axisHorizontal =
        ChaseThrottle(pedalboat_mayor->rb->position().x - pedalboat_bobo->rb->position().x, pedalboats_minDistance,
                      pedalboats_maxDistance);
    co_await NextFrame;
  }
  pedalboat_onLava = false;
}

// Three ways out: the player has died, has lost his boat, or the mayor has reached the end. It is
// the mayor's arrival that counts, not the player's.
bool Self::ChaseIsOver() const {
  return bobo->isDead || !bobo->CurrentVehicle || trigger_pedalboatEnd->IsInside(Ref<NPC>(mayor));
}

// A player knocked out of the boat is waited for until the lava has him. One who lands anywhere else has no control
// and nowhere to go: after a while he counts as fallen in.
Sequence Self::_WaitOverboard() {
  const float giveUp = Time::now() + overboardGiveUp;
  // Returns at once when the player is still in his boat, which is the case when the chase was
  // won, or when he is already dead.
  co_await WaitUntil([this, giveUp] { return bobo->CurrentVehicle || bobo->isDead || Time::now() >= giveUp; });
  if (!bobo->CurrentVehicle && !bobo->isDead) {
    bobo->Kill();
    // Kill takes some time; _Phase5_PedalboatChase must not look at isDead until it is through.
    co_await WaitUntil([this] { return !bobo->isBeingKilled; });
  }
}

Sequence Self::_ChaseFailureReset() {
  Screen().Close(1, Screen().TFX_PrettyLittleCircles);
  // Everything below happens behind the closed screen. Boats, canon and player must be back in
  // place before it opens again.
  co_await NoTransition();
  pedalboatCanon->ResetProjectiles();
  for (const Ref<PedalBoat> boat : {pedalboat_bobo, pedalboat_mayor}) {
    // Zero throttle also matters to _ChaseLoop, which takes forward pedalling as the sign to arm
    // the canon again.
    boat->axisHorizontal = 0;
    boat->rb->SetPosition(boat->startPos);
  }
  pedalboat_bobo->selfCollider->SetEnabled(true);
  co_await NextFrame;
  // First the boats are back at their start, then the player is revived above his own, and only
  // then does he board. Reviving him earlier would use the place where the boat was lost.
  bobo->ResetAfterKill(pedalboat_bobo->rb->position() + Vec2(0, boardingHeight));
  co_await NextFrame;
  pedalboat_bobo->ActionOn(bobo.get(), 0);
  // Boarded but held still until the screen is open and the mayor has said his line again.
  pedalboat_bobo->canBeControlled = false;
  pedalboat_bobo->isHit = false;
  co_await NextFrame;
  PlayerCamera().InstantMove(bobo->bodyRb->position(), false);
  Screen().Open(1, Screen().TFX_PrettyLittleCircles);
  co_await NoTransition();
  co_await Say(mayor, dial_beforePedalboat, bobo);
  pedalboat_bobo->canBeControlled = true;
  pedalboat_onLava = true;
}

// Both boats run on to the landing stage; the mayor jumps ashore first and the player after him.
Sequence Self::_ChaseWon() {
  pedalboat_Done = true;
  pedalboat_bobo->isHit = true;
  pedalboatCanon->SetEnabled(false);
  pedalboat_bobo->useNPCInputs = false;
  bool mayorAshore = false, playerAshore = false;
  // The controls are off: a boat that something holds up short of the landing stage is put there.
  const float giveUp = Time::now() + landingGiveUp;
  while (!playerAshore) {
    // From here on a boat still short of its limit is moved there, so the loop always comes to an
    // end even if something blocks the way.
    const bool late = Time::now() >= giveUp;
    if (!mayorAshore) {
      pedalboat_mayor->axisHorizontal = 1;
      if (late && !AtItsEnd(*pedalboat_mayor)) PutAtItsEnd(*pedalboat_mayor);
      // Once he is ashore this block is skipped, so his throttle stays at the 0 that
      // MayorJumpsAshore sets and he is ejected only once.
      mayorAshore = AtItsEnd(*pedalboat_mayor);
      if (mayorAshore) MayorJumpsAshore();
    }
    pedalboat_bobo->axisHorizontal = 1;
    if (late && !AtItsEnd(*pedalboat_bobo)) PutAtItsEnd(*pedalboat_bobo);
    playerAshore = AtItsEnd(*pedalboat_bobo);
    co_await NextFrame;
  }
  pedalboat_bobo->axisHorizontal = 0;
  pedalboat_bobo->Eject();
  MUSIC_Part2->Stop(5);
  bobo->WalkTo(pos_end_bobo, direction::right);
  mayor->WalkTo(pos_end_mayor, direction::right);
  bobo->LookIntenselyAt(Ref<NPC>(mayor));
  mayor->LookIntenselyAt(Ref<NPC>(bobo));
  co_await ArrivalWithin(bobo, walkGiveUp);
  co_await ArrivalWithin(mayor, walkGiveUp);
  co_await Say(mayor, dial_pedalBoatEnd, bobo);
}

// The ride goes to the right, so anything beyond the limit counts too; the 0.05 accepts a boat
// that comes to rest just short of it.
bool Self::AtItsEnd(const PedalBoat& boat) { return boat.rb->position().x >= boat.limit_end->position().x - 0.05f; }

void Self::MayorJumpsAshore() {
  pedalboat_mayor->axisHorizontal = 0;
  pedalboat_mayor->Eject();
  // The mayor takes on the player's top speed, and his legs' anticipation is set to a fifth of it
  // to suit, so that the two keep pace on the way to the button room.
  mayor->maxSpeed = bobo->maxSpeed;
  mayor->legSystem->anticipation = bobo->maxSpeed / 5;
  mayor->WalkTo(pos_end_mayor, direction::right);
}

// ---- Phase 6: the mayor kicks the red button, the lava rises, and the volcano throws them into space

Sequence Self::_Phase6_RedButton() {
  co_await _MayorKicksTheButton();
  co_await _Alarm();
  co_await _LavaRises();
  co_await _CutToTheVolcano();
  co_await _Eruption();
  co_await _UpIntoSpace();
}

Sequence Self::_MayorKicksTheButton() {
  camBounds_buttonRoom->ForScriptOnly = true;
  mayor->LookIntenselyAt(Ref<Transform>(&km_redButton->transform()));
  mayor->WalkTo(pos_end_mayor, direction::right);
  co_await ArrivalWithin(mayor, walkGiveUp);
  // A kick that glances off would leave everyone standing there: he kicks again until it counts.
  co_await KickUntilItCounts(mayor, km_redButton, [this] { return km_redButton->kickedCount; });
  AMB_Alarm->Play(0);
  co_await WaitSeconds(0.75f);
}

Sequence Self::_Alarm() {
  // The handle is kept because the vibration follows the story: full here, silent at the cut to
  // the volcano, 0.3 at the first tremor, full at the eruption, then faded out. It may be empty,
  // so each later use tests it first.
  RI_Alarm = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_Alarm);
  SAS_Rumble->Play(0);
  SAS_Steam->Play(0);
  mayor->LookStopIntense();
  mayor->WalkTo(pos_lid_mayor, direction::left);
  PlayerCamera().StartShake(3.5f);
  bobo->Act(expressionEnum::surprised);
  particles_smoke->Play();
  // The axis is cleared before the rotation is switched on, so it begins at rest instead of at
  // whatever was set last.
  constantRot->axis = Vec3(0);
  constantRot->SetEnabled(true);
  co_await Over(2.5f, [this](float t) {
    transform_buttonLava->SetLocalScale(Lerp(buttonLava_scaleOnStart, buttonLava_scaleOnEnd, t));
    // The spin builds up slowly: halfway through the 2.5 s it is at about 190 of the final 650.
    constantRot->axis = {0, Clamp01(Ease::InSine(t)) * 650, 0};
  });
  transform_buttonLava->SetLocalScale(buttonLava_scaleOnEnd);
  co_await WaitSeconds(2);
}

Sequence Self::_LavaRises() {
  particles_lavaL->Play();
  particles_lavaR->Play();
  SAS_LavaRising->Play(0);
  // Kept so that _CutToTheVolcano can put the lid back once it has flown off.
  lidPosOnStart = Vec3(rb_lid->position(), 0);
  rb_lid->SetVelocity({0, 30});
  const float giveUp = Time::now() + dropGiveUp;
  // The lid rises until it is out of sight, or for 4 s at most, which at 30 a second is 120 units.
  // Only then does the big lava begin to climb.
  co_await WaitWhile([this, giveUp] { return meshRenderer_lid->isVisible() && Time::now() < giveUp; });
  rb_lid->SetVelocity({0, 0});
  co_await Over(3, [this](float t) {
    transform_megaLava->SetPosition(Lerp(pos_megalava_start->position(), pos_megalava_end->position(), t));
  });
  PlayerCamera().StopShake(false);
  co_await WaitSeconds(0.5f);
}

Sequence Self::_CutToTheVolcano() {
  camBounds_buttonRoom->ForceUnregister();
  AMB_Alarm->Stop(0);
  // Turned down to 0 rather than stopped, so the same vibration can be brought back a moment
  // later.
  if (RI_Alarm) RI_Alarm->multiplier = 0;
  for (const Ref<SimpleAudioSource> loop : {AMB_Volcano, SAS_Rumble, SAS_Steam, SAS_LavaRising}) loop->Stop(0);
  PlayerCamera().InstantBounds(camBounds_fullVolcano.get());
  SAS_WindLoop->Play(0);
  // The view has just been cut to the volcano, so both can be set down on the boulder without a
  // visible jump out of the button room.
  bobo->Teleport(pos_boboOnBoulder, true, true);
  bobo->WalkTo(pos_boboOnBoulder, direction::right);
  mayor->Teleport(pos_mayorOnBoulder, true, true);
  mayor->WalkTo(pos_mayorOnBoulder, direction::left);
  bobo->LookIntenselyAt(Ref<NPC>(mayor));
  mayor->LookIntenselyAt(Ref<NPC>(bobo));
  bobo->Act(expressionEnum::none);
  mayor->Act(expressionEnum::none);
  particles_lavaL->Stop();
  particles_lavaR->Stop();
  constantRot->SetEnabled(false);
  // Lid and lava go back to where they began: the button room is out of view now. The speed is
  // cleared first so that the lid stays where it is put.
  rb_lid->SetVelocity({0, 0});
  rb_lid->SetPosition(XY(lidPosOnStart));
  rb_lid->SetAngle(0);
  transform_megaLava->SetPosition(pos_megalava_start->position());
  co_await WaitSeconds(1);
  SAS_VolcanoRumble->Play(0.5f);
  if (RI_Alarm) RI_Alarm->multiplier = 0.3f;
  PlayerCamera().StartShake(0.75f);
  co_await WaitSeconds(0.5f);
  // The birds leave one after another, 0.2 s apart: five of them take a second. With no birds the
  // scene simply goes on.
  for (giantRobot_retries = 0; giantRobot_retries < static_cast<int>(birds.size()); ++giantRobot_retries) {
    birds[giantRobot_retries]->FlyAway(ToSign(direction::left));
    co_await WaitSeconds(0.2f);
  }
  co_await WaitSeconds(0.5f);
}

Sequence Self::_Eruption() {
  Sounds().PlayW_SFX(SFX_PlatformPop, transform_bigBoulder_fullVolcano->position2());
  co_await WaitSeconds(0.25f);
  PlayerCamera().StartShake(4);
  if (RI_Alarm) RI_Alarm->multiplier = 1;
  SAS_LavaRumble->Play(0.15f);
  autoJuicer_volcano->Launch_ConstantShake(0.2f, 0);
  transform_buttonLava->SetLocalScale(buttonLava_scaleOnStart);
  particles_volcanoLavaL->Play();
  particles_volcanoLavaR->Play();
  // The boulder covers its whole path in 0.75 s at an even speed, while the camera shake and the
  // vibration are at their strongest.
  co_await Over(0.75f, [this](float t) {
    transform_bigBoulder_fullVolcano->SetPosition(
        Lerp(pos_bigBoulder_start->position(), pos_bigBoulder_end->position(), t));
  });
  co_await WaitSeconds(2);
}

Sequence Self::_UpIntoSpace() {
  for (const Ref<SimpleAudioSource> loop : {SAS_LavaRumble, SAS_WindLoop, SAS_VolcanoRumble}) loop->Stop(1);
  Screen().Close(0.4f, Screen().TFX_SwipeUp);
  // The vibration fades over the same 0.4 s as the screen closes and is stopped at the end, so
  // none of it carries over into space.
  co_await Over(0.4f, [this](float t) {
    if (RI_Alarm) RI_Alarm->multiplier = 1 - t;
  });
  if (RI_Alarm) RI_Alarm->Stop();
  co_await NoTransition();
  // Shake and camera bounds change only when the screen is fully closed, so the change of place
  // isn't seen.
  PlayerCamera().StopShake(true);
  camBounds_fullVolcano->ForceUnregister();
  PlayerCamera().InstantBounds(camBounds_boulderInSpace.get());
  co_await WaitSeconds(0.25f);
  autoJuicer_volcano->Kill_ConstantShake();
  AMB_Rumble->Play(0.4f);
  MUSIC_Part3->Play(1);
  Screen().Open(0.4f, Screen().TFX_SwipeDown);
  co_await NoTransition();
  co_await WaitSeconds(2);
}

// ---- Phase 7: on the boulder in space the player must kick the mayor off it from the side

Sequence Self::_Phase7_BoulderInSpace() {
  mayor->Act(expressionEnum::mad);
  co_await Say(mayor, dial_beforeKick1, bobo);
  bobo->PlayerInput();
  ScreenEffects::S->useAltKickParticles = true;
  // The handler has to be in place before the wait starts: it is how a kick on the mayor becomes
  // known to _WaitForTheKick, through mayorKicked.
  mayor->kickModule->Event_Kicked.Add(this, &Self::MayorKick);
  hasBeenKicked = false;
  co_await _WaitForTheKick();
  co_await _HitStop();
  co_await _MayorFliesOff();
}

Sequence Self::_WaitForTheKick() {
  while (!hasBeenKicked) {
    if (mayorKicked) {
      // A kick from the wrong place is thrown away by clearing mayorKicked, so that the next one
      // is judged afresh. A kick is looked at before the fall, so one that counts wins even if the
      // player is dropping off in that same frame.
      hasBeenKicked = KickFromTheSide();
      mayorKicked = hasBeenKicked;
    } else if (bobo->bodyRb->position().y <= pos_fallLimitOnBoulder->position().y) {
      co_await _BackOntoTheBoulder();
    }
    if (!hasBeenKicked) co_await NextFrame;
  }
}

// The player's centre must be on or outside the edges of the mayor's body. With a body from 10 to
// 12, a player at 9.5 or 12 counts and one at 11, above or below him, does not.
bool Self::KickFromTheSide() const {
  const float x = bobo->bodyRb->position().x;
  const Rect mayorBody = mayor->bodyBounds();
  return x <= mayorBody.min.x || x >= mayorBody.max.x;
}

Sequence Self::_BackOntoTheBoulder() {
  // Takes control away for the length of the fall, the closing and the opening; PlayerInput at the
  // end gives it back. The mayor is left as he is.
  bobo->BehaviorStart_StickTo(direction::right);
  Screen().Close(1, Screen().TFX_PrettyLittleCircles);
  co_await NoTransition();
  bobo->Teleport(pos_boboOnBoulder, true, true);
  co_await WaitSeconds(0.75f);
  Screen().Open(1, Screen().TFX_PrettyLittleCircles);
  co_await NoTransition();
  bobo->PlayerInput();
}

// The world stops dead for three beats, each closer on the two of them, before the mayor flies.
Sequence Self::_HitStop() {
  AMB_Rumble->Stop(0);
  MUSIC_Part3->Stop(0);
  // The pose is set before time stops, so that the frozen picture already shows him bent by the
  // kick.
  FreezeMayorMidKick();
  // From here to _MayorFliesOff game time stands still. Each wait in between has to run on real
  // time, as OverRealTime and unscaledNow do; one on game time would not end.
  GameManager::SetTimeScale(0);
  BoboCamera& camera = PlayerCamera();
  camera.EnableManualMode();
  Rect both = bobo->BoundsWithLegs();
  both.Include(mayor->BoundsWithLegs());
  camera.InstantMove(both.Grown(1.5f).center(), false);
  GameManager::dialogueIsPlaying = true;
  for (const HitStopBeat& beat : hitStop) {
    Sounds().PlayW_SFX(this->*beat.sound, 1);
    camera.camRig->SetLocalEuler({0, 0, beat.tilt});
    camera.InstantResize(beat.sizeFrom);
    // Set before the zoom starts, so the zoom's own time is included in the beat.
    nextZoom = Time::unscaledNow() + hitStopBeat;
    co_await OverRealTime(hitStopZoom, [&](float t) {
      camera.InstantResize(Lerp(beat.sizeFrom, beat.sizeTo, Clamp01(Ease::OutSine(t))));
    });
    camera.InstantResize(beat.sizeTo);
    co_await WaitUntil([this] { return Time::unscaledNow() >= nextZoom; });
    // Real time runs on while the game is paused, so the beat may be long over by then; this holds
    // back the next sound and zoom until the player returns.
    co_await WaitWhile([] { return GameManager::isPausing; });
  }
}

void Self::FreezeMayorMidKick() {
  mayor->MoveStart_Fall(mayor->state_Movement());
  mayor->MoveStart_Custom(mayor->state_Movement());
  LegSystem& legs = *mayor->legSystem;
  legs.SetBend(true, true);
  legs.ShouldBendKnees = true;
  legs.Flip_Opposite();
  // Kinematic, he is no longer moved by gravity or by bumping into things. Later he flies in a
  // straight line at just the speed he is given.
  mayor->bodyRb->SetType(BodyType::Kinematic);
  for (const Ref<NPC> face : {Ref<NPC>(bobo), Ref<NPC>(mayor)}) {
    // Either of them may have no such face or no eyes, and is then left out.
    if (NewFace* newFace = face->Face(); newFace && newFace->eyes) newFace->eyes->ForceOpen();
  }
}

Sequence Self::_MayorFliesOff() {
  Sounds().PlayW_SFX(SFX_NormalKick, 0.7f);
  // Time must run again before the flight: with the scale at 0 neither his speed nor the waits
  // below would get anywhere.
  GameManager::SetTimeScale(1);
  Sounds().PlayW_SFX(SFX_MayorFlying, 1);
  GameManager::dialogueIsPlaying = false;
  const float side = kickSide();
  transform_finalParticles->SetLocalEuler({0, 0, side > 0 ? -60.f : 60.f});
  // With a speed of 7 and a kick to the right this comes to (4.2, 2.8); to the left x is -4.2. The
  // blend of the two directions isn't brought back to length 1, so he really moves at about 5.
  mayor->bodyRb->SetVelocity(Launch(side, kickedSpeed));
  mayor->bodyRb->SetAngularVelocity(kickedSpin);
  mayor->Act(expressionEnum::none);
  bobo->BehaviorStart_StickToWithOrientation(mayor->bodyTransform);
  bobo->LookIntenselyAt(Ref<NPC>(mayor));
  mayor->LookStopIntense();
  PlayerCamera().InstantBounds(camBounds_boulderInSpace.get());
  PlayerCamera().DisableManualMode();
  particles_stars->Pause();
  co_await WaitSeconds(1);
  const float giveUp = Time::now() + flyAwayGiveUp;
  // He must be out of the picture before he is moved to his place in space, or the cut would show
  // him vanish; 8 s is the limit if the camera never loses him.
  co_await WaitWhile(
      [this, giveUp] { return PlayerCamera().Contains(mayor->BoundsWithLegs()) && Time::now() < giveUp; });
  // Only his flight is stopped. The spin from the kick goes on through his last words and is ended
  // in phase 8.
  mayor->bodyRb->SetVelocity({0, 0});
  mayor->Teleport(pos_mayorInSpace, false, false);
  camBounds_boulderInSpace->ForceUnregister();
  PlayerCamera().InstantBounds(camBounds_mayorInSpace.get());
  co_await _MusicOfSpace();
}

// The green box's tune starts now, silent, so that the ending room only has to turn it up.
Sequence Self::_MusicOfSpace() {
  MUSIC_GreenBox->AS->mute = true;
  MUSIC_GreenBox->desiredVolume = 1;
  MUSIC_GreenBox->Play(0);
  MUSIC_MayorInSpace->Play(0);
  co_await WaitSeconds(3);
}

// ---- Phase 8: the mayor's last words, drifting off among the stars

Sequence Self::_Phase8_MayorLastWords() {
  // Looks to the side the mayor was kicked to, so the player faces the right way when the view
  // returns to the boulder.
  const Ref<Transform> lookAt = kickSide() > 0 ? pos_lookAt_mayorR : pos_lookAt_mayorL;
  bobo->BehaviorStart_StickToWithOrientation(lookAt);
  bobo->LookIntenselyAt(lookAt);
  co_await Say(mayor, dial_afterKick1, nullptr, DialMove::NoneAndNoDirection);
  co_await WaitSeconds(1);
  co_await Say(mayor, dial_afterKick2, nullptr, DialMove::NoneAndNoDirection);
  co_await WaitSeconds(1);
  mayor->Act(expressionEnum::excited);
  co_await Say(mayor, dial_afterKick3, nullptr, DialMove::NoneAndNoDirection);
  co_await WaitSeconds(3);
  mayor->Act(expressionEnum::none);
  co_await Say(mayor, dial_afterKick4, nullptr, DialMove::NoneAndNoDirection);
  // The same direction as the kick but slower: a speed of 3 gives (1.8, 1.2) to the right, so in
  // the 2 s before the cut he drifts 3.6 across and 2.4 up.
  mayor->bodyRb->SetVelocity(Launch(kickSide(), driftSpeed));
  co_await WaitSeconds(2);
  camBounds_mayorInSpace->ForceUnregister();
  PlayerCamera().InstantBounds(camBounds_boulderInSpace.get());
  Bobolulu::Achievements::AchievementManager::S->LaunchedMayorIntoSpace(true);
  // The view is back on the boulder, so he can be brought to rest unseen instead of drifting on
  // for as long as the level runs.
  mayor->bodyRb->SetVelocity({0, 0});
  mayor->bodyRb->SetAngularVelocity(0);
  camBounds_boulderInSpace->ForScriptOnly = true;
  co_await WaitSeconds(1);
  bobo->LookStopIntense();
  co_await WaitSeconds(1);
}
