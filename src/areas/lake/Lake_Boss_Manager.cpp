/*
 * Runs the lake fight as one chain of sequences that starts in Launch. After the introduction,
 * _Launch alternates a round of attacks with a refill, until isDone or isDead ends the loop and
 * leads to the win or the loss. Hits and falls arrive from physics and set isDead; the sequences
 * poll that flag between their waits, so a death takes effect at the next check and not at once.
 * lastTarget carries the platform chosen while aiming into the attack that follows.
 * bossProgression counts the hits on the robot: it sets the length of a round, picks the crack to
 * show and decides when the fight is won.
 */
#include "areas/lake/Lake_Boss_Manager.h"

#include <cmath>

#include "areas/lake/LakeBoss_Parts.h"
#include "areas/mountain/MountainVillage_GiantRobot.h"
#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/face/NewFace.h"
#include "characters/face/NewMouth.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/base/Random.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "events/Beats.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/input/RumbleInstance.h"
#include "services/sound/LoopingAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "services/util/VisibilityDetector.h"
#include "services/util/Yields.h"
#include "ui/popups/RetryPanel.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Lake_Boss_Manager;
using Juice = AutoJuicer::EasingTypes;

namespace {

// Must stand above the dial_ constants: objects in one source file are initialised from top to
// bottom, and each constant is made by a call on this one.
EventLines lines;
const dialogueSegment dial_bossStart = lines.Add("boss_start");
const dialogueSegment dial_bossStart2 = lines.Add("boss_start2");
const dialogueSegment dial_bossRefill = lines.Add("boss_refill");
const dialogueSegment dial_final1 = lines.Add("boss_final1");
constexpr float aimWidth = 0.5f;
constexpr float jetWidth = 3.5f;
// Speed at which the jet throws the player. A ball passes on its own velocity instead.
constexpr float thrownSpeed = 20;
// Scale of the robot's cover at the end of a swell, with 1 as its size at rest; _Swell and _BlowUp
// share it.
constexpr float swollen = 1.14f;
constexpr float redPanelAlpha = 0.8f;

BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }
PlayerManager::PlayerClass& FirstPlayer() { return PlayerManager::S->GetPlayer(0); }
SoundSystem& Sounds() { return *GameManager::SoundSystem; }

// The line runs along its own y axis, which is why GetAngle takes 90 degrees off: a turned
// transform points its up at the target.
void SetLength(LineRenderer& line, float length) { line.points = {Vec3(0), Vec3(0, length, 0)}; }

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Field("bossProgression", &Self::bossProgression)
      .Field("targetAttempts", &Self::targetAttempts)
      .Field("targetAttempt_Duration", &Self::targetAttempt_Duration)
      .Field("waterStay_duration", &Self::waterStay_duration)
      .Field("projectilesVelocity", &Self::projectilesVelocity)
      .Field("clawOffset", &Self::clawOffset)
      .Field("clawAngle_open", &Self::clawAngle_open)
      .Field("clawAngle_closed", &Self::clawAngle_closed)
      .Required("bobo", &Self::bobo)
      .Required("worms", &Self::worms)
      .Required("robot", &Self::robot)
      .Required("straw", &Self::straw)
      .Required("particles_straw", &Self::particles_straw)
      .Required("waterLevel", &Self::waterLevel)
      .Required("waterballs", &Self::waterballs)
      .Required("lr_dashed", &Self::lr_dashed)
      .Required("transform_dashedLine", &Self::transform_dashedLine)
      .Required("lr_water", &Self::lr_water)
      .Required("transform_waterLine", &Self::transform_waterLine)
      .Required("particles_waterdrops", &Self::particles_waterdrops)
      .Required("waterSpray_collider", &Self::waterSpray_collider)
      .Required("robot_cover", &Self::robot_cover)
      .Required("meshRenderer_redPanel", &Self::meshRenderer_redPanel)
      .Field("color_redPanel", &Self::color_redPanel)
      .Required("particles_explosion", &Self::particles_explosion)
      .Required("particles_robotPieces", &Self::particles_robotPieces)
      .Required("cracks", &Self::cracks)
      .Required("dm_worm1", &Self::dm_worm1)
      .Required("dm_worm2", &Self::dm_worm2)
      .Required("helix", &Self::helix)
      .Required("pos_straw_suckPoint", &Self::pos_straw_suckPoint)
      .Required("pos_strawNorm", &Self::pos_strawNorm)
      .Required("pos_robotNorm", &Self::pos_robotNorm)
      .Required("pos_inLake", &Self::pos_inLake)
      .Required("pos_wormsNormal", &Self::pos_wormsNormal)
      .Required("pos_wormsStairs", &Self::pos_wormsStairs)
      .Required("camBounds_robotShoot", &Self::camBounds_robotShoot)
      .Required("camBounds_robot", &Self::camBounds_robot)
      .Required("camBounds_final", &Self::camBounds_final)
      .Required("mayor", &Self::mayor)
      .Required("rb_mayorRobot", &Self::rb_mayorRobot)
      .Required("las_endRobot", &Self::las_endRobot)
      .Required("pos_mayorRobot_Start", &Self::pos_mayorRobot_Start)
      .Required("pos_mayorRobot_Onlake", &Self::pos_mayorRobot_Onlake)
      .Required("pos_mayorRobot_Onlake2", &Self::pos_mayorRobot_Onlake2)
      .Required("pos_mayorRobot_end", &Self::pos_mayorRobot_end)
      .Required("claw", &Self::claw)
      .Required("claw_posUp", &Self::claw_posUp)
      .Required("claw_left", &Self::claw_left)
      .Required("claw_right", &Self::claw_right)
      .Required("retryPanel", &Self::retryPanel)
      .Required("scene_success", &Self::scene_success)
      .Required("scene_gameover", &Self::scene_gameover)
      .Field("SFX_SingleShot", &Self::SFX_SingleShot)
      .Field("SFX_WaterJet", &Self::SFX_WaterJet)
      .Field("SFX_Straw", &Self::SFX_Straw)
      .Field("SFX_SuckUpBobo", &Self::SFX_SuckUpBobo)
      .Field("SFX_Explosion", &Self::SFX_Explosion)
      .Field("SFX_FinalExplosion", &Self::SFX_FinalExplosion)
      .Field("SFX_OnPickup", &Self::SFX_OnPickup)
      .Field("rumble_oneShot", &Self::rumble_oneShot)
      .Field("rumble_longShot", &Self::rumble_longShot)
      .Field("rumble_smallExplosion", &Self::rumble_smallExplosion)
      .Field("rumble_bigExplosion", &Self::rumble_bigExplosion)
      .Action("Launch", &Self::Launch)
      .Action("Worm1_StartSpeaking", &Self::Worm1_StartSpeaking)
      .Action("Worm1_StopSpeaking", &Self::Worm1_StopSpeaking)
      .Action("Worm2_StartSpeaking", &Self::Worm2_StartSpeaking)
      .Action("Worm2_StopSpeaking", &Self::Worm2_StopSpeaking);
}
ENGINE_COMPONENT(Lake_Boss_Manager);

// Checks the list sizes that the fight relies on when it indexes without a test of its own. The
// speaking handlers also use worms[1] and worms[2] directly.
void Self::Validate(Problems& problems) const {
  lines.Validate(object(), problems);
  // With fewer, the aim could find no other platform to hop to, and would look for ever.
  if (worms.size() < 3) problems.Add("the fight needs at least three platforms");
  // _MovePlatforms and _Swell use one index for a platform and for its place in both lists.
  if (pos_wormsNormal.size() != worms.size() || pos_wormsStairs.size() != worms.size()) {
    problems.Add("each platform needs a place in the fight and a place in the staircase");
  }
  // Crack uses the hit count as the index before raising it, so hits 0 to hitsToWin - 1 each need
  // an entry.
  if (cracks.size() < hitsToWin) problems.Add("the robot needs a crack for each of its {} hits", hitsToWin);
  // With an empty list the volley's loop would not run: no shot, and no fall of the water level.
  if (waterballs.empty()) problems.Add("a volley needs at least one ball");
}

void Self::OnStart() {
  // Has to come before the first SetRedPanelAlpha, which writes to mat_red.
  mat_red = meshRenderer_redPanel->OwnMaterial();
  SetRedPanelAlpha(color_redPanel.a);
  meshRenderer_redPanel->SetEnabled(false);
  camBounds_robotShoot->ForceRegister();
  PlayerCamera().InstantBounds(camBounds_robotShoot.get());
  dm_worm1->Event_SpeechStart.Add(this, &Self::Worm1_StartSpeaking);
  dm_worm1->Event_SpeechEnd.Add(this, &Self::Worm1_StopSpeaking);
  dm_worm2->Event_SpeechStart.Add(this, &Self::Worm2_StartSpeaking);
  dm_worm2->Event_SpeechEnd.Add(this, &Self::Worm2_StopSpeaking);
  // The aim, the jet and its collider start switched off; each attack turns on what it uses and
  // turns it off again at its end.
  HideAim();
  lr_water->SetEnabled(false);
  waterSpray_collider->SetEnabled(false);
}

void Self::Launch() { StartSequence(_Launch()); }

// The first speaker talks through the right face of worms[2] and the second through that of
// worms[1], so changing the order of the platforms changes whose mouth moves.
void Self::Worm1_StartSpeaking() { worms[2]->faceR->mouth->Babble(); }
void Self::Worm1_StopSpeaking() { worms[2]->faceR->mouth->Close(); }
void Self::Worm2_StartSpeaking() { worms[1]->faceR->mouth->Babble(); }
void Self::Worm2_StopSpeaking() { worms[1]->faceR->mouth->Close(); }

// Draws until the index differs from the previous one: with three platforms and previous 1, the
// result is 0 or 2. With a single platform the loop would not end.
int Self::GetNextTarget(int previous) const {
  int next = previous;
  while (next == previous) next = Random().Range(0, static_cast<int>(worms.size()));
  return next;
}

// Gives the turn about z that points a transform's up from origin to target. A target straight
// above gives 90 - 90 = 0 degrees, one to the right 0 - 90 = -90, one straight below -90 - 90 =
// -180.
Quat Self::GetAngle(const Transform& origin, const Transform& target) {
  const Vec2 toward = target.position2() - origin.position2();
  // Two points in the same place have no direction; without this, atan2 of zeros would give 0 and
  // the line would swing to -90 degrees.
  if (glm::length(toward) < 0.00001f) return noRotation;
  return AboutZ(glm::degrees(std::atan2(toward.y, toward.x)) - 90);
}

// The player's body, or a ball, in the manager's own box: the lake, below its surface.
void Self::OnTriggerEnter(Collider& other) {
  const Bobo* player = TouchingPlayer(other);
  // Just the body collider counts, so another collider of the player that dips into the box does
  // not end the fight.
  if (!player || &other != player->bodyCollider.get()) return;
  PlayerCamera().EnableManualMode();
  // Sets the flag and leaves the rest to the running sequence. _Win does not read isDead, so a
  // fall after it has begun no longer leads to the loss.
  isDead = true;
}

void Self::CollisionWithWaterball(Lake_Boss_Waterball& ball) {
  // The first hit or fall decides. A second ball would otherwise replace the velocity the player
  // is already flying with.
  if (isDead) return;
  HitBy(ball.rb->velocity());
}

// Shared by the balls and the jet. The body turns kinematic, so gravity and contacts no longer
// bend its path and it keeps the velocity given here.
void Self::HitBy(Vec2 velocity) {
  bobo->MoveStart_Fall(NPC::movementEnum::None);
  bobo->CustomBehavior([] {});
  bobo->bodyRb->SetType(BodyType::Kinematic);
  bobo->Act(expressionEnum::surprised, 0, true);
  bobo->bodyRb->SetVelocity(velocity);
  isDead = true;
}

// ---- The fight

Sequence Self::_Launch() {
  co_await _Introduce();
  // A win leaves through isDone, set in _Refill. A death during a round sets isDone as well, so
  // isDead is tested first, both here and after the loop, and a loss takes precedence.
  while (!isDone) {
    co_await _Round();
    if (isDead) break;
    co_await _Refill();
    if (isDead) break;
  }
  if (isDead) {
    // The player can fall while the robot drinks, and the straw's looping sound would then play on
    // into the retry panel.
    StopSlurping();
    co_return co_await _GameOver();
  }
  co_await _Win();
}

Sequence Self::_Introduce() {
  co_await Say(dm_worm1, dial_bossStart, bobo);
  co_await Say(dm_worm2, dial_bossStart2, bobo);
  co_await Yields::WaitForASemiSec;
}

Sequence Self::_Round() {
  attacks = 0;
  // The round grows by one attack per hit landed: 3 at progression 0, 4 at 1, 5 at 2.
  attackCount = bossProgression + 3;
  while (attacks < attackCount && !isDone) {
    co_await _Aim();
    // The level falls by an equal share per attack. With 4 attacks, the second goes from 1 - 1/4 =
    // 0.75 to 1 - 2/4 = 0.5, and the last one ends at 0. The casts keep the division from being
    // done in whole numbers.
    water_beforeAttack = 1 - static_cast<float>(attacks) / static_cast<float>(attackCount);
    water_afterAttack = 1 - static_cast<float>(attacks + 1) / static_cast<float>(attackCount);
    const bool jet = Random().Value() < 0.5f;
    co_await Yields::WaitForASemiSec;
    co_await (jet ? _WaterJet() : _WaterVolley());
    // Ends this loop at its next test; _Launch then sees isDead and goes to the loss.
    if (isDead) isDone = true;
    co_await NextFrame;
    ++attacks;
  }
}

// ---- Aiming: the dashed line hops from platform to platform and settles

Sequence Self::_Aim() {
  // Picks the platform to attack and leaves it in lastTarget. The line appears on a random
  // platform, then makes up to targetAttempts hops, stopping early on one that the player stands
  // on. The starting platform is not tested for the player.
  const float step = targetAttempt_Duration;
  lastTarget = Random().Range(0, static_cast<int>(worms.size()));
  PointAimAt(lastTarget);
  co_await _GrowAim(step);
  for (int attempt = 0; attempt < targetAttempts; ++attempt) {
    lastTarget = GetNextTarget(lastTarget);
    co_await _TurnAimTo(lastTarget, step);
    if (target().onIt) break;
  }
  // The line rests on its choice for one more step and then takes another to shrink, which gives
  // the player time to leave the platform.
  co_await WaitSeconds(step);
  co_await _ShrinkAim(step);
}

void Self::PointAimAt(int aimed) {
  transform_dashedLine->SetRotation(GetAngle(*transform_dashedLine, *worms[aimed]->waterTarget));
}

// Read from the jet's transform, not the dashed line's, so it holds the current aim just while the
// jet is being turned to its target.
Vec2 Self::aimDirection() const { return Vec2(transform_waterLine->up()); }

Sequence Self::_GrowAim(float duration) {
  // _ShrinkAim leaves the width at 0, so it is restored here. The length goes to 0 before the line
  // is shown, or the last full line would appear for a moment.
  lr_dashed->width = aimWidth;
  SetLength(*lr_dashed, 0);
  lr_dashed->SetEnabled(true);
  co_await Over(duration, [this](float t) {
    // Aimed again at each step, because the platforms bob and move under the line.
    PointAimAt(lastTarget);
    SetLength(*lr_dashed, aimLength * t);
  });
}

// The start of the turn is fixed, while its end is worked out anew at each step, so the line
// arrives where the platform is now and not where it was when the turn began.
Sequence Self::_TurnAimTo(int aimed, float duration) {
  const Quat from = transform_dashedLine->rotation();
  co_await Over(duration, [this, from, aimed](float t) {
    const Quat to = GetAngle(*transform_dashedLine, *worms[aimed]->waterTarget);
    transform_dashedLine->SetRotation(Lerp(from, to, Ease::OutCubic(t)));
  });
  PointAimAt(aimed);
}

Sequence Self::_ShrinkAim(float duration) {
  co_await Over(duration, [this](float t) {
    PointAimAt(lastTarget);
    lr_dashed->width = aimWidth * (1 - t);
  });
  HideAim();
}

void Self::HideAim() { lr_dashed->SetEnabled(false); }

// ---- The jet

Sequence Self::_WaterJet() {
  // The reference can be kept through the whole jet, since lastTarget does not change until the
  // next aim.
  Lake_Boss_Worms& aimed = target();
  Transform& jet = *transform_waterLine;
  jet.SetRotation(GetAngle(jet, *aimed.waterTarget));
  lr_water->width = jetWidth;
  SetLength(*lr_water, 0);
  lr_water->SetEnabled(true);
  particles_waterdrops->Play();
  aimed.BeginShake();
  aimed.Act(expressionEnum::surprised);
  robot->Launch_Shake();
  PlayerCamera().Shake(0.75f, 2);
  const auto rumble = FirstPlayer().Vibrate_Loop(rumble_longShot);
  Sounds().PlayW_SFX(SFX_WaterJet, robot->projectilesOrigin->position2());

  // The jet grows to full length with its collider still off, so the player cannot be hit during
  // this quarter of a second.
  co_await OverPhysicsSteps(0.25f, [&](float t) {
    jet.SetRotation(GetAngle(jet, *aimed.waterTarget));
    SetLength(*lr_water, aimLength * t);
  });
  waterSpray_collider->SetEnabled(true);
  // The water falls over the same time as a full spray. A hit cuts the spray short, but the level
  // still goes on to its target.
  waterLevel->SetLevel(water_afterAttack, waterStay_duration);
  co_await _SprayUntilDoneOrHit(aimed);
  rumble->Stop();
  waterSpray_collider->SetEnabled(false);
  // Holds the jet open while the thrown player leaves the view. The closing steps below then run
  // for a hit and a miss alike.
  if (isDead) co_await _ThrowAlongTheJet();

  particles_waterdrops->Stop();
  aimed.StopShake();
  co_await OverPhysicsSteps(0.25f, [this](float t) { lr_water->width = jetWidth * (1 - t); });
  aimed.Act(expressionEnum::none);
  lr_water->SetEnabled(false);
  co_await Yields::WaitForASemiSec;
}

// Counts physics steps until the time is up or the player is dead, keeping the jet on the bobbing
// platform. A hit is reported through isDead, which HitBy sets and the caller reads.
Sequence Self::_SprayUntilDoneOrHit(Lake_Boss_Worms& aimed) {
  for (float sprayed = 0; sprayed < waterStay_duration && !isDead; sprayed += Time::step()) {
    transform_waterLine->SetRotation(GetAngle(*transform_waterLine, *aimed.waterTarget));
    if (waterSpray_collider->IsTouching(*bobo->bodyCollider)) {
      // Taken after the turn above, so the throw follows the jet as it points in this very step.
      HitBy(aimDirection() * thrownSpeed);
      co_return;
    }
    co_await NextPhysicsStep;
  }
}

// Thrown straight down, the player can leave a foot on the raft and a leg in view: the panel comes all the same.
Sequence Self::_ThrowAlongTheJet() { co_await OutOfSightWithin(bobo, 2); }

// ---- The volley

Sequence Self::_WaterVolley() {
  // Fires the balls one at a time. The first goes to the platform chosen by _Aim; between shots a
  // single hop picks a different platform for the next.
  const float step = targetAttempt_Duration;
  const int count = static_cast<int>(waterballs.size());
  for (int j = 0; j < count && !isDead; ++j) {
    Lake_Boss_Waterball& ball = *waterballs[j];
    const Vec2 origin = robot->projectilesOrigin->position2();
    // Normalised first, so the speed is projectilesVelocity whatever the distance. The direction
    // is fixed at the shot: a ball does not follow a platform that moves afterwards.
    const Vec2 flight = glm::normalize(target().waterTarget->position2() - origin) * projectilesVelocity;
    // Placed and set in motion before it is shown and can collide, so it does not appear, or hit,
    // where it was last left.
    ball.rb->SetPosition(origin);
    ball.rb->SetVelocity(flight);
    ball.meshRenderer->SetEnabled(true);
    // No 90 degrees are taken off here, unlike in GetAngle: the ball's mesh is turned by the plain
    // angle of flight, 0 for a shot to the right.
    ball.meshTransform->SetAngle(glm::degrees(std::atan2(flight.y, flight.x)));
    ball.collido->SetEnabled(true);
    PlayerCamera().Shake(0.2f, 2);
    // Spreads the attack's share of water over the balls. With 4 balls and a fall from 0.75 to
    // 0.5, the first brings the level to 0.6875 and the fourth to 0.5.
    const float drunk = Clamp01(static_cast<float>(j + 1) / static_cast<float>(count));
    waterLevel->SetLevel(Lerp(water_beforeAttack, water_afterAttack, drunk), 2 * step);
    robot->Launch_ProjectileAnimation();
    Sounds().PlayW_SFX(SFX_SingleShot, origin);
    FirstPlayer().Vibrate_OneShot(rumble_oneShot, 0.1f);
    const float until = Time::now() + 2 * step;
    // Two steps between shots, cut short by a death so that the loss is not held up.
    co_await WaitUntil([this, until] { return isDead || Time::now() >= until; });

    // After the last ball, or a death, there is nothing more to aim at. The loop's own condition
    // then ends it, and the balls are still cleared below.
    if (j + 1 == count || isDead) continue;
    co_await _GrowAim(step);
    lastTarget = GetNextTarget(lastTarget);
    co_await _TurnAimTo(lastTarget, step);
    co_await WaitSeconds(step);
    co_await _ShrinkAim(step / 2);
    co_await Yields::WaitFor0_1Sec;
  }
  co_await _ClearTheBalls();
}

Sequence Self::_ClearTheBalls() {
  // Waits for the balls in turn; one that is hidden or out of view passes at once. They are called
  // back after the whole wait, so none vanishes in sight of the player.
  for (const Ref<Lake_Boss_Waterball> ball : waterballs) {
    co_await WaitUntil([ball] { return !ball->meshRenderer->enabled() || !ball->meshRenderer->isVisible(); });
  }
  for (const Ref<Lake_Boss_Waterball> ball : waterballs) {
    ball->rb->SetVelocity({0, 0});
    ball->rb->SetPosition(robot->projectilesOrigin->position2());
    ball->meshRenderer->SetEnabled(false);
    ball->collido->SetEnabled(false);
  }
  co_await Yields::WaitForASemiSec;
}

// ---- The refill: the robot drinks, the worms make a staircase, and the player jumps down its throat

Sequence Self::_Refill() {
  co_await Yields::WaitForASemiSec;
  if (isDead) co_return;
  co_await _FlyOffToDrink();
  // A player who falls into the lake meanwhile ends the fight here, rather than leave these waiting.
  co_await WaitUntil([this] { return isDead || bobo->state_Movement() == NPC::movementEnum::Walk; });
  if (isDead) co_return;
  // The worm explains the staircase at the first refill; later ones go straight to it.
  if (!refillDialogue) {
    refillDialogue = true;
    co_await Say(dm_worm2, dial_bossRefill, bobo);
  }
  co_await _RaiseTheStairs();
  // Looks at x alone: passing the straw's mouth at whatever height starts the pull.
  co_await WaitUntil([this] { return isDead || bobo->bodyRb->position().x >= pos_straw_suckPoint->position().x; });
  if (isDead) co_return;
  co_await _SuckUp();
  camBounds_robot->ForceRegister();
  straw->shouldMove = false;
  straw->SetSize(0, 0.7f);
  meshRenderer_redPanel->SetEnabled(true);
  co_await Yields::WaitFor2Secs;
  co_await _Swell();
  Crack();
  // Crack has already counted this hit. With hitsToWin at 3, the third hit makes 3 >= 3 and wins.
  if (bossProgression >= hitsToWin) {
    // Leaves without _BackToTheFight, so the player is still kinematic in the straw and
    // camBounds_robot still registered; _BlowUp and _Win undo these.
    isDone = true;
    co_return;
  }
  co_await _BackToTheFight();
}

Sequence Self::_FlyOffToDrink() {
  Body& body = *robot->rb;
  // Speeds up from 0 to 15 over one second while tilting to -15 degrees. The last velocity stays
  // on the body, which carries it out of view during the wait below.
  co_await OverPhysicsSteps(1, [&body](float t) {
    body.SetVelocity({15 * t, 0});
    body.MoveAngle(-15 * t);
  });
  co_await WaitUntil([this] { return !robot->vd->isVisible; });
  particles_straw->Play();
  // Without this the robot would go on drifting away from its place in the lake.
  body.SetVelocity({0, 0});
  body.SetAngularVelocity(0);
  body.SetPosition(pos_inLake->position2());
  body.SetAngle(0);
}

Sequence Self::_RaiseTheStairs() {
  camBounds_robotShoot->ForceUnregister();
  // Kept so that StopSlurping can end the loop later, from the pull into the straw or from the
  // loss.
  slurp_ = Sounds().PlayW_LoopingSFX(SFX_Straw, Ref<Transform>(&straw->transform()));
  straw->shouldMove = true;
  straw->SetSize(1, 1);
  co_await _MovePlatforms(pos_wormsNormal, pos_wormsStairs, 5, Ease::InOutSine);
  // The lake refills to 1 once the staircase stands, over two seconds and without holding up the
  // sequence.
  waterLevel->SetLevel(1, 2);
}

// The loss calls this whether or not the robot was drinking, hence the null test. Clearing slurp_
// keeps a later call from stopping the same sound twice.
void Self::StopSlurping() {
  if (slurp_) slurp_->Stop();
  slurp_ = nullptr;
  particles_straw->Stop();
}

// Moves the targets and not the bodies; the platforms follow targetPosition themselves. The lists
// are held by reference and must outlive the sequence, as the manager's own members do.
Sequence Self::_MovePlatforms(const std::vector<Ref<Transform>>& from, const std::vector<Ref<Transform>>& to,
                              float duration, float (*easing)(float)) {
  co_await OverPhysicsSteps(duration, [&](float t) {
    for (size_t i = 0; i < worms.size(); ++i) {
      worms[i]->targetPosition = Lerp(from[i]->position2(), to[i]->position2(), easing(t));
    }
  });
}

Sequence Self::_SuckUp() {
  Body& body = *bobo->bodyRb;
  bobo->ForceRoll = true;
  // Kinematic, so that the moves below lead the body without gravity pulling against them.
  body.SetType(BodyType::Kinematic);
  bobo->CustomBehavior([] {});
  body.SetVelocity({0, 0});
  body.SetAngularVelocity(0);
  const Vec2 from = body.position(), mouth = pos_straw_suckPoint->position2();
  const float fromAngle = body.angle();
  co_await OverPhysicsSteps(1, [&](float t) {
    // The easing starts slowly and ends fast: halfway through the second, the player has covered
    // 0.5^4, or about 6%, of the way.
    body.MovePosition(Lerp(from, mouth, Ease::InQuart(t)));
    body.MoveAngle(LerpAngle(fromAngle, 0, Ease::InQuart(t)));
  });
  body.SetPosition(mouth);
  body.SetAngle(0);
  Sounds().PlayW_SFX(SFX_SuckUpBobo, mouth);
  bobo->FX_Shake(0.075f, 0.075f);
  bobo->Act(expressionEnum::surprised, 0, false);
  StopSlurping();
  co_await Yields::WaitForThreeThirdSec;
}

// Inflates the cover under a reddening panel while the platforms come down from the staircase.
// Halfway, the cover is at 1.07, the panel at 0.4 and the platforms midway.
Sequence Self::_Swell() {
  robot->autoJuicer->Launch_ConstantShake(0.1f, 0.1f);
  co_await Over(2, [this](float t) {
    robot_cover->SetLocalScale(Vec3(Lerp(1.f, swollen, t)));
    SetRedPanelAlpha(redPanelAlpha * t);
    for (size_t i = 0; i < worms.size(); ++i) {
      worms[i]->targetPosition = Lerp(pos_wormsStairs[i]->position2(), pos_wormsNormal[i]->position2(), t);
    }
  });
  for (size_t i = 0; i < worms.size(); ++i) {
    // Sets the exact end place and takes away the speed left from the descent, so the platforms do
    // not carry it into the next round. A platform may have no platformRb.
    worms[i]->targetPosition = pos_wormsNormal[i]->position2();
    if (worms[i]->platformRb) worms[i]->platformRb->SetVelocity({0, 0});
  }
  robot->autoJuicer->Kill_ConstantShake();
  helix->SetEnabled(false);
  co_await Yields::WaitForThreeThirdSec;
}

void Self::Crack() {
  FirstPlayer().Vibrate_OneShot(rumble_smallExplosion, 0.1f);
  Sounds().PlayW_SFX(SFX_Explosion, robot_cover->position2());
  SetRedPanelAlpha(0);
  meshRenderer_redPanel->SetEnabled(false);
  robot_cover->SetLocalScale(Vec3(1));
  particles_explosion->Play();
  robot->autoJuicer->Launch_Shake({1, 1, 0}, 0.5f, Juice::CUBIC_OUT);
  robot->autoJuicer->Launch_Rotation({0, 0, 15}, 1, Juice::ELASTIC_OUT);
  // The straw is knocked loose and tumbles freely until _BackToTheFight puts it back.
  straw->rb->SetType(BodyType::Dynamic);
  straw->rb->SetVelocity({10, 0});
  straw->rb->SetAngularVelocity(-25);
  bobo->Act(expressionEnum::none);
  bobo->FX_KillShake();
  // Uses the count before it is raised, so the first hit shows cracks[0].
  cracks[bossProgression]->SetEnabled(true);
  ++bossProgression;
}

Sequence Self::_BackToTheFight() {
  Lake_Boss_Worms& landing = *worms[Random().Range(0, static_cast<int>(worms.size()))];
  // Undoes the kinematic state from _SuckUp, so the player can fall and stand again on a platform
  // picked at random.
  bobo->bodyRb->SetType(BodyType::Dynamic);
  bobo->Teleport(landing.waterTarget, true, true);
  bobo->MoveStart_Walk(NPC::movementEnum::None);
  bobo->Set_BodyMass(1);
  helix->SetEnabled(true);
  co_await Yields::WaitForASec;
  co_await Yields::WaitForASemiSec;
  // Registered before the other is removed, so there is no moment with neither of the two in
  // place.
  camBounds_robotShoot->ForceRegister();
  camBounds_robot->ForceUnregister();
  co_await _MoveBody(robot->rb, pos_inLake, pos_robotNorm, 3, Ease::OutSine);
  Body& strawBody = *straw->rb;
  // Back under control after its tumble. A kinematic body keeps its velocity, so both speeds are
  // cleared before it is put in place.
  strawBody.SetType(BodyType::Kinematic);
  strawBody.SetVelocity({0, 0});
  strawBody.SetAngularVelocity(0);
  strawBody.SetPosition(pos_strawNorm->position2());
  strawBody.SetAngle(0);
  bobo->ForceRoll = false;
  // Control returns once the robot is back at its post, after the three seconds of its flight.
  bobo->PlayerInput();
  // The factor builds up from refill to refill: at 0.9, two refills would leave 0.81 of the first
  // durations. The aim, the gaps between balls and the length of the jet all follow from these
  // two.
  targetAttempt_Duration *= quickening;
  waterStay_duration *= quickening;
  co_await Yields::WaitForASec;
}

Sequence Self::_MoveBody(Ref<Body> body, Ref<Transform> from, Ref<Transform> to, float duration, float (*easing)(float),
                         float tiltTo) {
  // Place and tilt share one easing and arrive together. The tilt is measured from 0, not from the
  // angle the body had before.
  co_await OverPhysicsSteps(duration, [&](float t) {
    body->MovePosition(Lerp(from->position2(), to->position2(), easing(t)));
    body->MoveAngle(tiltTo * easing(t));
  });
}

// Keeps the panel's colour and replaces its alpha, from 0 for clear to 1 for solid.
void Self::SetRedPanelAlpha(float alpha) { mat_red->color = color_redPanel.WithAlpha(alpha); }

// ---- The win: the robot blows up, and the mayor takes the player away

Sequence Self::_Win() {
  camBounds_final->ForceRegister();
  camBounds_robot->ForceUnregister();
  co_await Yields::WaitForASemiSec;
  co_await _BlowUp();
  co_await _MayorFliesIn();
  co_await _CatchThePlayer();
  co_await _CarryOff();
  las_endRobot->Stop();
  MainStory_Manager::S->StartNewSegment(Story::escapeCell, false);
  TransitionModule::S->SceneTransition_Smooth(scene_success, true, TransitionType::SWIPE_RIGHT,
                                              TransitionModule::usualCloseDuration);
}

Sequence Self::_BlowUp() {
  Sounds().WorldMusic->Pause(0.5f);
  Sounds().PlayW_SFX(SFX_FinalExplosion, robot_cover->position2());
  robot->autoJuicer->Launch_ConstantShake(0.2f, 0.2f);
  co_await Yields::WaitForASec;

  SetRedPanelAlpha(0);
  meshRenderer_redPanel->SetEnabled(true);
  // The winning hit skipped _BackToTheFight, so the player is freed from the straw here.
  bobo->bodyRb->SetType(BodyType::Dynamic);
  bobo->WalkTo(pos_inLake);
  bobo->ForceRoll = false;
  co_await Over(2, [this](float t) {
    // The same swell as in a refill, but with the scale eased at both ends while the red rises
    // evenly.
    robot_cover->SetLocalScale(Vec3(Lerp(1.f, swollen, Ease::InOutSine(t))));
    SetRedPanelAlpha(redPanelAlpha * t);
  });
  helix->SetEnabled(false);
  co_await Yields::WaitForThreeThirdSec;

  // The robot disappears as the explosion and its flying pieces start, which cover the change.
  robot->rb->object().SetActive(false);
  particles_explosion->Play();
  particles_robotPieces->Play();
  PlayerCamera().Shake(1, 2);
  FirstPlayer().Vibrate_OneShot(rumble_bigExplosion, 0.8f);
  co_await Yields::WaitForASec;
}

Sequence Self::_MayorFliesIn() {
  rb_mayorRobot->object().SetActive(true);
  bobo->LookIntenselyAt(Ref<NPC>(mayor));
  mayor->LookIntenselyAt(Ref<NPC>(bobo));
  las_endRobot->Play();
  // Flown in two legs that meet at pos_mayorRobot_Onlake, with the mayor's line spoken between
  // them.
  co_await _MoveBody(rb_mayorRobot, pos_mayorRobot_Start, pos_mayorRobot_Onlake, 5, Ease::OutSine);
  co_await Say(mayor, dial_final1, bobo, DialMove::None);
  co_await _MoveBody(rb_mayorRobot, pos_mayorRobot_Onlake, pos_mayorRobot_Onlake2, 1, Ease::InOutSine);
}

void Self::PlaceClaw(float progress, Vec3 from) {
  // Read again at each call, so the claw keeps to a player who is still moving. At progress 1 the
  // start has no weight, which is why _CatchThePlayer can pass a zero vector while the jaws close.
  const Vec2 above = bobo->bodyRb->position() + Vec2(0, clawOffset);
  claw->SetPosition(Vec3(Lerp(Vec2(from), above, progress), claw_posUp->position().z));
}

void Self::SetJaws(float degrees) {
  // The jaws mirror each other: 30 degrees turns the right one to 30 and the left one to -30.
  claw_right->SetLocalAngle(degrees);
  claw_left->SetLocalAngle(-degrees);
}

Sequence Self::_CatchThePlayer() {
  // Saved before the claw moves, so that the whole descent is measured from one fixed start.
  const Vec3 from = claw_posUp->position();
  SetJaws(clawAngle_open);
  co_await Over(1, [this, from](float t) { PlaceClaw(Ease::InOutQuad(t), from); });
  co_await Over(0.5f, [this](float t) {
    PlaceClaw(1, Vec3(0));
    SetJaws(Lerp(clawAngle_open, clawAngle_closed, Ease::InQuad(t)));
  });
  Sounds().PlayW_SFX(SFX_OnPickup, bobo->bodyRb->position());
  SetJaws(clawAngle_closed);
  bobo->Act(expressionEnum::surprised, 0, true);
  bobo->LookStopAll();
  // Kinematic, a child of the claw and without a collider, the player now hangs from it, and
  // neither gravity nor the lake's trigger box acts on the body.
  bobo->bodyRb->SetType(BodyType::Kinematic);
  bobo->bodyTransform->SetParent(claw.get());
  bobo->bodyCollider->SetEnabled(false);
  co_await Yields::WaitForASemiSec;
}

Sequence Self::_CarryOff() {
  // The tilt grows with the distance: halfway in time the easing gives about 0.29, so the robot
  // has turned by about -9 of its -30 degrees.
  co_await _MoveBody(rb_mayorRobot, pos_mayorRobot_Onlake2, pos_mayorRobot_end, 5, Ease::InSine, -30);
}

// ---- The loss

Sequence Self::_GameOver() {
  // Trying again starts the fight afresh without a save; leaving saves, and goes back to the lake.
  co_await retryPanel->_RetryOrLeave(scene_gameover, false);
}
