/*
 * Runs the moving parts of a boss fight: bridge planks that break and grow back, a hovering robot
 * with a laser and two hammers, a swaying platform and an animated sign. The robot's attacks are
 * sequences that write desiredPosition, which its physics step turns into the body's place, so two
 * attacks at once would fight over it. A laser attack rises, then charges, swells and fires in
 * rounds before it retreats; a hammer attack picks a resting plank, moves over it and breaks it.
 * Planks and sign switch their own updates off when idle.
 */
#include "areas/hq/finale/HQ_Boss_Parts.h"

#include <cmath>

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/Extensions.h"
#include "services/util/Tween.h"

using namespace engine;
using Juice = AutoJuicer::EasingTypes;

namespace {

constexpr float riseDuration = 0.3f, aimDuration = 0.3f, chargeDuration = 1.6f, growDuration = 0.65f;
constexpr float afterGrowth = 0.5f, afterBeam = 0.5f, beamOnTheDead = 0.5f, retreatDuration = 0.5f;
constexpr float riseHeight = 4;
constexpr float grownScale = 1.3f;
constexpr float robotChaseSpeed = 1.5f;
constexpr float approachDuration = 1, windUpDuration = 1, smashDuration = 0.35f, returnDuration = 1.25f;
constexpr float smashAbove = 5, windUpAbove = 11, hammerAside = 0.25f;
constexpr float hammerRumble = 0.15f;
/// Strengths of the planks' wiggle outward from a broken one; the signs alternate.
constexpr std::array<float, 5> wiggles = {25, 20, 15, 10, 5};

BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }
Bobo& Player() { return *LevelSpecific::S->Bobo; }
SoundSystem& Sounds() { return *GameManager::SoundSystem; }

}  // namespace

// ---- A plank of the bridge

using Segment = HQ_Boss_BridgeSegment;
using SegmentState = Segment::BridgeSegmentState;

void Segment::Describe(Type<Segment>& type) {
  type.Required("rb", &Segment::rb)
      .Required("collido", &Segment::collido)
      .Required("meshRenderer", &Segment::meshRenderer)
      .Required("meshTransform", &Segment::meshTransform)
      .Required("autoJuicer", &Segment::autoJuicer)
      .Field("reapparitionDuration", &Segment::reapparitionDuration)
      .Action("Break", &Segment::Break)
      .Action("Reappear", &Segment::Reappear);
}
ENGINE_COMPONENT(HQ_Boss_BridgeSegment);

// Stores the resting place before anything moves the plank, since Reappear puts it back there.
void Segment::OnCreate() {
  posOnStart = rb->position();
  SetEnabled(false);
}

// Lets the plank fall by physics. The small downward push matters: OnUpdate takes a vertical speed
// above -0.1 as the end of the fall, so a plank starting at 0 could count as landed on its first
// update.
void Segment::Break() {
  rb->SetType(BodyType::Dynamic);
  rb->SetVelocity({0, -0.5f});
  CurrentState = SegmentState::FALLING;
  currentTime = 0;
  SetEnabled(true);
}

// Takes the plank back from the physics and starts its growth. A resting plank is left alone, so
// RepairBridge can call this on the whole bridge. Spin and angle are cleared too, as the fall may
// have left the plank tumbling.
void Segment::Reappear() {
  if (CurrentState == SegmentState::RESTING) return;
  rb->SetType(BodyType::Kinematic);
  rb->SetVelocity({0, 0});
  rb->SetAngularVelocity(0);
  rb->SetAngle(0);
  rb->SetPosition(posOnStart);
  collido->SetEnabled(true);
  CurrentState = SegmentState::REAPPEARING;
  currentTime = 0;
  SetEnabled(true);
}

void Segment::OnUpdate() {
  switch (CurrentState) {
    case SegmentState::RESTING:
    case SegmentState::SHAKING:
      SetEnabled(false);
      return;
    case SegmentState::FALLING:
      // The fall is over once the plank has nearly stopped or moves up, as in a bounce. It then
      // stays in WAITING, without updates, until Reappear enables it.
      if (rb->velocity().y > -0.1f) {
        CurrentState = SegmentState::WAITING;
        SetEnabled(false);
      }
      return;
    case SegmentState::WAITING:
      return;
    case SegmentState::REAPPEARING: {
      // Progress is read before the clock advances, so the growth starts from scale 0. Pinning it
      // to 1 at the end makes the final scale exact; the next update then finds RESTING and
      // switches the component off.
      float progress = currentTime / reapparitionDuration;
      if (progress >= 1) {
        CurrentState = SegmentState::RESTING;
        progress = 1;
      } else {
        currentTime += Time::delta();
      }
      meshTransform->SetLocalScale(Vec3(Ease::OutBack(progress)));
      return;
    }
  }
}

// ---- The giant robot

using Robot = HQ_Boss_GiantRobot;

void Robot::Describe(Type<Robot>& type) {
  type.Required("rb", &Robot::rb)
      .Field("hoverAdd", &Robot::hoverAdd)
      .Field("hoverSpeed", &Robot::hoverSpeed)
      .Field("hoverMultiplier", &Robot::hoverMultiplier)
      .Required("pos_centerRobot", &Robot::pos_centerRobot)
      .Required("pos_minRobot", &Robot::pos_minRobot)
      .Required("pos_maxRobot", &Robot::pos_maxRobot)
      .Required("transform_laserArm", &Robot::transform_laserArm)
      .Field("position_localLaserHidden", &Robot::position_localLaserHidden)
      .Field("position_localLaserShow", &Robot::position_localLaserShow)
      .Required("transform_laser", &Robot::transform_laser)
      .Required("lineRenderer_laser", &Robot::lineRenderer_laser)
      .Field("lineRenderer_laserGlow", &Robot::lineRenderer_laserGlow)
      .Required("particles_laserEnd", &Robot::particles_laserEnd)
      .Required("transform_laserEnd", &Robot::transform_laserEnd)
      .Required("transform_laserOrigin", &Robot::transform_laserOrigin)
      .Field("layerMask_laser", &Robot::layerMask_laser)
      .Required("autoJuicer_laser", &Robot::autoJuicer_laser)
      .Field("laserDuration", &Robot::laserDuration)
      .Field("laserSpeed", &Robot::laserSpeed)
      .Required("bridgeSegments", &Robot::bridgeSegments)
      .Required("IK_HammerLeft", &Robot::IK_HammerLeft)
      .Required("IK_HammerRight", &Robot::IK_HammerRight)
      .Required("particles_hammerL", &Robot::particles_hammerL)
      .Required("particles_hammerR", &Robot::particles_hammerR)
      .Field("SFX_Hammer", &Robot::SFX_Hammer)
      .Field("SFX_LaserLoop", &Robot::SFX_LaserLoop)
      .Field("SFX_LaserShoot", &Robot::SFX_LaserShoot)
      .Field("SFX_LaserLoad", &Robot::SFX_LaserLoad)
      .Field("SFX_BridgeRepaired", &Robot::SFX_BridgeRepaired)
      .Field("rumble_onHammer", &Robot::rumble_onHammer)
      .Action("LaunchLaser", &Robot::LaunchLaser)
      .Action("Launch_Destruction", &Robot::Launch_Destruction)
      .Action("DestroyBridge", &Robot::DestroyBridge)
      .Action("RepairBridge", &Robot::RepairBridge);
}
ENGINE_COMPONENT(HQ_Boss_GiantRobot);

void Robot::Validate(Problems& problems) const {
  // PickSegment wants an inner plank to have a resting one on both sides; three is the smallest
  // bridge with an inner plank.
  if (bridgeSegments.size() < 3) problems.Add("the bridge needs at least three planks for the hammers to choose from");
}

// The hammers' local positions at creation become the home they return to after a blow.
// desiredPosition must be set before the first physics step, which places the body by it.
void Robot::OnCreate() {
  desiredPosition = rb->position();
  pos_IKHiddenLeft = IK_HammerLeft->localPosition();
  pos_IKHiddenRight = IK_HammerRight->localPosition();
  ShowBeam(false);
}

// The sine is added to the body's position and not to desiredPosition, so the hover never
// accumulates. Move the robot through desiredPosition: a position written straight to rb is
// overwritten by the next step.
void Robot::OnPhysicsStep() {
  rb->SetPosition(desiredPosition + Vec2(0, 1) * hoverMultiplier * hoverAdd * std::sin(Time::now() * hoverSpeed));
}

Vec2 Robot::centre() const { return pos_centerRobot->position2(); }

// Makes local up point from origin to target; up already lies at 90 degrees, hence the
// subtraction. The laser passes the player as origin and itself as target, so its local down
// points at him: a player straight below gives (0, 1), 90 - 90 = 0 and no rotation.
Quat Robot::GetAngle(Vec2 origin, const Transform& target) {
  const Vec2 toward = target.position2() - origin;
  // Points that coincide have no direction; atan2(0, 0) would give 0 and so a turn of -90 degrees.
  if (glm::length(toward) <= 1e-5f) return noRotation;
  return AboutZ(glm::degrees(std::atan2(toward.y, toward.x)) - 90);
}

Quat Robot::GetAngle(const Transform& origin, const Transform& target) { return GetAngle(origin.position2(), target); }

// ---- The laser

Sequence Robot::_LaunchLaser() {
  ShowBeam(false);
  SetBeamEnd(Vec3(0));
  transform_laser->SetRotation(noRotation);
  const Vec2 rest = centre();
  co_await _Rise(rest);
  co_await _TurnHeadToPlayer(noRotation, aimDuration);

  // Range leaves out its upper end, as its use for indices in PickSegment needs, so this is 1 or
  // 2. The loop also runs at 0, which makes two or three beams unless the player dies.
  strikesLeft_ = Random().Range(1, 3);
  while (strikesLeft_ >= 0) {
    if (Player().isDead) break;
    co_await _Charge();
    co_await _Grow();
    co_await _Beam();
    co_await WaitSeconds(afterBeam);
    if (strikesLeft_ >= 1) co_await _TurnHeadToPlayer(transform_laser->rotation(), aimDuration);
    --strikesLeft_;
  }
  co_await _Retreat(rest);
}

// InOutBack leaves the range 0 to 1, and the unclamped lerp lets the arm swing past both ends. The
// assignments after it put arm and body exactly in place.
Sequence Robot::_Rise(Vec2 rest) {
  co_await Over(riseDuration, [this, rest](float t) {
    transform_laserArm->SetLocalPosition(
        LerpUnclamped(position_localLaserHidden, position_localLaserShow, Ease::InOutBack(t)));
    desiredPosition = rest + Vec2(0, riseHeight) * t;
  });
  transform_laserArm->SetLocalPosition(position_localLaserShow);
  desiredPosition = rest + Vec2(0, riseHeight);
}

// The goal is worked out anew as the turn goes on, so the head follows a moving player and ends
// facing him, not the spot where he stood at the start.
Sequence Robot::_TurnHeadToPlayer(Quat from, float duration) {
  co_await Over(duration, [this, from](float t) {
    transform_laser->SetRotation(Lerp(from, GetAngle(*Player().bodyTransform, *transform_laser), t));
  });
  transform_laser->SetRotation(GetAngle(*Player().bodyTransform, *transform_laser));
}

// The beam will start where the player stood at the end of the charge: the swelling that follows is his warning.
Sequence Robot::_Charge() {
  co_await Over(chargeDuration,
                [this](float) { transform_laser->SetRotation(GetAngle(*Player().bodyTransform, *transform_laser)); });
  // Kept as an offset from the laser, not a place in the world, because SweepBeam uses it as the
  // ray's direction.
  aimAtCharge_ = Player().bodyTransform->position2() - transform_laser->position2();
}

// The head does not turn here, which gives the player 0.65 + 0.5 = 1.15 seconds to leave the
// stored aim. The swollen scale lasts until FireBeam resets it.
Sequence Robot::_Grow() {
  Sounds().PlayW_SFX(SFX_LaserLoad, transform_laser);
  co_await Over(growDuration, [this](float t) {
    const float grown = Lerp(1.f, grownScale, Clamp01(Ease::InSine(t)));
    transform_laser->SetLocalScale({grown, grown, 0});
  });
  co_await WaitSeconds(afterGrowth);
}

void Robot::FireBeam() {
  transform_laser->SetLocalScale(Vec3(1));
  autoJuicer_laser->Launch_Shake(0.3f, 0.3f, 0.3f, Juice::CUBIC_OUT);
  ShowBeam(true);
  particles_laserEnd->Play();
  PlayerCamera().Shake(0.2f, 2);
  Sounds().PlayW_SFX(SFX_LaserShoot, transform_laser);
  isFiring = true;
}

void Robot::ShowBeam(bool shown) {
  lineRenderer_laser->SetEnabled(shown);
  if (lineRenderer_laserGlow) lineRenderer_laserGlow->SetEnabled(shown);
}

// Point 0 is the far end; the other stays at the line's origin. SweepBeam gives the end along
// local down, so turning transform_laser swings the whole beam.
void Robot::SetBeamEnd(Vec3 end) {
  if (lineRenderer_laser->points.size() < 2) lineRenderer_laser->points = {Vec3(0), Vec3(0)};
  lineRenderer_laser->points[0] = end;
  if (lineRenderer_laserGlow) lineRenderer_laserGlow->points = lineRenderer_laser->points;
}

void Robot::EndBeam() {
  particles_laserEnd->Stop();
  ShowBeam(false);
  autoJuicer_laser->Launch_Shake(0.2f, 0.2f, 0.3f, Juice::CUBIC_OUT);
  isFiring = false;
}

// The beam's clock counts frames, a physics step's length each, so a slow frame rate draws it out. It holds while the
// game is paused: it would otherwise sweep on behind the pause menu, and a kill then would undo the pause's frozen
// time.
Sequence Robot::_Beam() {
  Vec2 aim = aimAtCharge_;
  FireBeam();
  const SoundSystem::Player loop = Sounds().PlayW_LoopingSFX(SFX_LaserLoop, transform_laserEnd);
  for (float timer = 0; timer < laserDuration; timer += Time::step()) {
    if (GameManager::isPausing) {
      co_await NextFrame;
      // Cancels the step that the loop header adds after continue, so the timer stands still
      // during the pause.
      timer -= Time::step();
      continue;
    }
    lineRenderer_laser->width = Lerp(0.4f, 0.35f, timer / 0.1f);
    const bool killed = SweepBeam(aim);
    if (killed) {
      // Zero strikes make _LaunchLaser skip the next turn and leave its loop. The timer leaves
      // about half a second of beam: with a laserDuration of 4, a kill at 1 jumps to 3.5, and one
      // at 3.8 goes back to 3.5.
      strikesLeft_ = 0;
      timer = laserDuration - beamOnTheDead;
    }
    co_await NextFrame;
  }
  if (loop) loop->Stop();
  EndBeam();
}

// Moves the aim towards the player's present offset at no more than laserSpeed, so a quick player
// can outrun the beam. Returns true on the step that kills him; the isDead check keeps a dead
// player from being killed again.
bool Robot::SweepBeam(Vec2& aim) {
  Bobo& player = Player();
  const float step = Time::step();
  aim = MoveTowards(aim, player.bodyTransform->position2() - transform_laser->position2(), step * laserSpeed);
  bool killed = false;
  // The first entry decides where the beam ends, so another collider there shields the player. If
  // the ray meets nothing, the beam keeps its last end and rotation.
  if (Physics::Raycast(transform_laserOrigin->position2(), aim, laserHit, beamLength, layerMask_laser) > 0) {
    const RayHit& hit = laserHit[0];
    transform_laserEnd->SetPosition2(hit.point);
    SetBeamEnd(Vec3(0, -hit.distance, 0));
    transform_laser->SetRotation(GetAngle(hit.point, *transform_laser));
    if (!player.isDead && hit.collider && Collider2DExtension::IsBobo(*hit.collider)) {
      player.Kill();
      killed = true;
    }
  }
  // The body trails the player within its two limits; at a step of 0.02 it moves at most 0.03
  // units.
  const float chasedX = Clamp(player.bodyRb->position().x, pos_minRobot->position().x, pos_maxRobot->position().x);
  desiredPosition.x = MoveTowards(desiredPosition.x, chasedX, step * robotChaseSpeed);
  return killed;
}

// Starts from wherever the last sweep left head and body, since the chase may have carried the
// robot off centre.
Sequence Robot::_Retreat(Vec2 rest) {
  const Quat fromRotation = transform_laser->rotation();
  const Vec2 fromPosition = desiredPosition;
  co_await Over(retreatDuration, [this, rest, fromRotation, fromPosition](float t) {
    transform_laser->SetRotation(Lerp(fromRotation, noRotation, Ease::OutQuart(t)));
    transform_laserArm->SetLocalPosition(Lerp(position_localLaserShow, position_localLaserHidden, Ease::InBack(t)));
    desiredPosition = Lerp(fromPosition, rest, Ease::InOutSine(t));
  });
  desiredPosition = rest;
  transform_laser->SetRotation(noRotation);
  transform_laserArm->SetLocalPosition(position_localLaserHidden);
}

// ---- The hammers

int Robot::PickSegment(int tries) const {
  // Random draws can miss a fitting plank, so -1 does not prove that none exists. In a bridge of
  // five with plank 2 gone, 1 and 3 are refused while 0 and 4 still qualify. Testing for the ends
  // first keeps the neighbour lookups in bounds.
  const int count = static_cast<int>(bridgeSegments.size());
  const auto resting = [this](int index) { return bridgeSegments[index]->isResting(); };
  for (int attempt = 0; attempt < tries; ++attempt) {
    const int index = Random().Range(0, count);
    if (!resting(index)) continue;
    if (index == 0 || index == count - 1 || (resting(index - 1) && resting(index + 1))) return index;
  }
  return -1;
}

Sequence Robot::_LaunchBridgeDestruction() {
  const int index = PickSegment(segmentTries);
  if (index < 0) co_return;
  const Vec2 plank = bridgeSegments[index]->rb->position();

  const Vec2 from = desiredPosition;
  const Vec2 over{Clamp(plank.x + hammerAside, pos_minRobot->position().x, pos_maxRobot->position().x), from.y};
  co_await OverPhysicsSteps(approachDuration, [this, from, over](float t) {
    desiredPosition = Lerp(from, over, Clamp01(Ease::InOutSine(t)));
  });

  // hammerAside puts the body right of the plank, so the left hammer is the usual one: a plank at
  // x 5 is struck from 5.25. The right one serves where the upper limit holds the body back: with
  // the limit at 10, a plank at 12 lies to its right.
  const bool right = plank.x > desiredPosition.x;
  Transform& hammer = right ? *IK_HammerRight : *IK_HammerLeft;
  const Ref<Transform> hammerRef(&hammer);
  // The blow is set in world space because it must meet the plank; the way home uses local space,
  // as the stored rest positions are local.
  const Vec3 smash{plank.x, plank.y + smashAbove, hammer.position().z};
  const Vec3 windUp{plank.x, plank.y + windUpAbove, hammer.position().z};

  const Vec3 fromRest = hammer.position();
  co_await Over(windUpDuration, [hammerRef, fromRest, windUp](float t) {
    hammerRef->SetPosition(Lerp(fromRest, windUp, Ease::InOutSine(t)));
  });
  co_await WaitSeconds(0.5f);
  const Vec3 raised = hammer.position();
  co_await OverPhysicsSteps(smashDuration, [hammerRef, raised, smash](float t) {
    // The hammer draws back a little before it falls.
    hammerRef->SetPosition(LerpUnclamped(raised, smash, Ease::InBack(t)));
  });

  hammer.SetPosition(smash);
  (right ? particles_hammerR : particles_hammerL)->Play();
  PlayerCamera().Shake(0.2f, 2);
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_onHammer, hammerRumble);
  DestroyBridge(index);
  Sounds().PlayW_SFX(SFX_Hammer, Vec2(smash));
  co_await WaitSeconds(1);

  const Vec3 down = hammer.localPosition(), home = right ? pos_IKHiddenRight : pos_IKHiddenLeft;
  const Vec2 back = desiredPosition, rest = centre();
  co_await OverPhysicsSteps(returnDuration, [this, hammerRef, down, home, back, rest](float t) {
    hammerRef->SetLocalPosition(Lerp(down, home, Clamp01(Ease::InSine(t))));
    desiredPosition = Lerp(back, rest, Clamp01(Ease::InOutSine(t)));
  });
  hammer.SetLocalPosition(home);
  desiredPosition = rest;
  co_await WaitSeconds(1);
  co_await NextFrame;
}

// The wiggles mirror each other on the two sides. Breaking plank 2 of six turns 1 and 0 by 25 and
// -20 degrees, and 3, 4 and 5 by -25, 20 and -15. The index must name an existing plank.
void Robot::DestroyBridge(int index) {
  bridgeSegments[index]->Break();
  const int count = static_cast<int>(bridgeSegments.size());
  const auto wiggle = [this](int at, float degrees) {
    bridgeSegments[at]->autoJuicer->Launch_Rotation(VForward * degrees, 1, Juice::ELASTIC_OUT);
  };
  for (int k = 0; k < static_cast<int>(wiggles.size()); ++k) {
    const int at = index - 1 - k;
    // The bounds test must precede the lookup. A gap stops the wave, so planks beyond it stay
    // still.
    if (at < 0 || !bridgeSegments[at]->isResting()) break;
    wiggle(at, wiggles[k] * (k % 2 == 0 ? 1.f : -1.f));
  }
  for (int k = 0; k < static_cast<int>(wiggles.size()); ++k) {
    const int at = index + 1 + k;
    if (at >= count || !bridgeSegments[at]->isResting()) break;
    wiggle(at, wiggles[k] * (k % 2 == 0 ? -1.f : 1.f));
  }
}

void Robot::RepairBridge() {
  for (const Ref<HQ_Boss_BridgeSegment>& segment : bridgeSegments) segment->Reappear();
  Sounds().PlayW_SFX(SFX_BridgeRepaired, 1);
}

// ---- The helicopter's platform

using Platform = HQ_Boss_HoveringPlatform;

void Platform::Describe(Type<Platform>& type) {
  type.Required("rb", &Platform::rb)
      .Field("sinSpeed", &Platform::sinSpeed)
      .Field("sinOffset", &Platform::sinOffset)
      .Field("sinMultiplier", &Platform::sinMultiplier);
}
ENGINE_COMPONENT(HQ_Boss_HoveringPlatform);

void Platform::OnCreate() { startPos = desiredPosition = currentPosition = rb->position(); }

// Summing step * sinSpeed lets the speed change without a jump in the wave. Only the height sways:
// with sinOffset 0.5 and sinMultiplier 2, by at most 1 unit either way.
void Platform::OnPhysicsStep() {
  time += Time::step() * sinSpeed;
  currentPosition = {desiredPosition.x, desiredPosition.y + std::sin(time) * sinOffset * sinMultiplier};
  rb->MovePosition(currentPosition);
}

// ---- The neon sign

using Neon = HQ_Boss_Neon;

void Neon::Frames::Describe(Type<Frames>& type) { type.Required("sprites", &Frames::sprites); }

void Neon::Describe(Type<Neon>& type) {
  type.Required("spriteRenderer", &Neon::spriteRenderer)
      .Field("interval", &Neon::interval)
      .Required("frameGroups", &Neon::frameGroups)
      .Action("Launch", &Neon::Launch)
      .Action("Stop", &Neon::Stop);
}
ENGINE_COMPONENT(HQ_Boss_Neon);

void Neon::Validate(Problems& problems) const {
  for (const Frames& group : frameGroups) {
    // An empty group would give Show no frame and make OnUpdate take a remainder by zero.
    if (group.sprites.empty()) problems.Add("each group of the sign needs at least one frame");
  }
}

// Shows the group's first frame at once and lets it stand for a full interval. Launching the same
// index again restarts it.
void Neon::Launch(int index) {
  spriteRenderer->SetEnabled(true);
  currentIndex = index;
  Frames& group = frameGroups.at(index);
  group.currentIndex = 0;
  Show(group);
  nextFrame = Time::now() + interval;
  SetEnabled(true);
}

void Neon::Stop() {
  currentIndex = 0;
  spriteRenderer->SetEnabled(false);
  SetEnabled(false);
}

void Neon::OnUpdate() {
  if (Time::now() < nextFrame) return;
  // Counts from the due time, not from now, so delays do not add up: with an interval of 0.1, a
  // frame due at 5.0 but shown at 5.03 is followed by one due at 5.1. After a stall the sign
  // advances one frame per update until it catches up.
  nextFrame += interval;
  Frames& group = frameGroups.at(currentIndex);
  group.currentIndex = (group.currentIndex + 1) % static_cast<int>(group.sprites.size());
  Show(group);
}

void Neon::Show(Frames& group) { spriteRenderer->sprite = group.sprites.at(group.currentIndex); }
