/*
 * Drives small flying creatures: a fly that flaps, drifts and winks, a guide that steers such a
 * fly around the player, an insect that hovers on noise, and a path that puts a fly at its start.
 * The guide moves the fly's selfTransform in physics steps while the fly sets its bodyWrapper's
 * local position in frame updates, so the two motions add up. The guide is a state machine:
 * StartTracking chooses the first state, OnPhysicsStep runs one state per step, and StopTracking
 * switches it off.
 */
#include "npcs/Flies.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "geometry/ScreenEffects.h"
#include "services/sound/SoundSystem.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

namespace {

// Spawn and Track hold the guiding fly at this depth, whatever the depth of player or target.
constexpr float guideDepth = -5;

// Stretches noise from 0..1 to -1..1 so that it swings both ways about zero: 0.75 becomes 0.5, and
// 0.5 becomes 0.
float SignedNoise(float x, float y) { return 2 * (Perlin(x, y) - 0.5f); }

}  // namespace

void Fly::Describe(Type<Fly>& type) {
  type.Required("selfTransform", &Fly::selfTransform).Required("bodyWrapper", &Fly::bodyWrapper);
  type.Required("visibilityDetector", &Fly::visibilityDetector);
  type.Required("wingL", &Fly::wingL).Required("wingR", &Fly::wingR).Required("eyeL", &Fly::eyeL);
  type.Field("winkMesh", &Fly::winkMesh).Field("normalMesh", &Fly::normalMesh);
  type.Field("winkParticle", &Fly::winkParticle).Field("winkDuration", &Fly::winkDuration);
  type.Field("wingSpeed", &Fly::wingSpeed).Field("wingMin", &Fly::wingMin).Field("wingMax", &Fly::wingMax);
  type.Field("maxWanderOffsetX", &Fly::maxWanderOffsetX).Field("maxWanderOffsetY", &Fly::maxWanderOffsetY);
  type.Field("wanderSpeedX", &Fly::wanderSpeedX).Field("wanderSpeedY", &Fly::wanderSpeedY);
  type.Field("PosWithoutWander", &Fly::PosWithoutWander).Field("wanderMultiplier", &Fly::wanderMultiplier);
  type.Action("Wink", &Fly::Wink);
}
ENGINE_COMPONENT(Fly);

// While unseen the component is disabled, so the end of a wink also waits until the fly is visible
// again.
void Fly::OnStart() { visibilityDetector->Event_OnVisibilityChange.Add(this, &Fly::SetEnabled); }

void Fly::Wink() {
  isWinking = true;
  eyeL->mesh = winkMesh;
  // Set at the start of a wink, so a changed winkDuration counts from the next one.
  winkTimer.duration = winkDuration;
  winkTimer.Start(true);
  if (winkParticle) winkParticle->Play();
}

void Fly::UnWink() {
  eyeL->mesh = normalMesh;
  isWinking = false;
}

void Fly::OnUpdate() {
  const float now = Time::now();
  // Sweeps from wingMin to wingMax and back. With the defaults the span is 40 and the speed 20, so
  // a stroke takes 2 seconds, and after 1 second the angle is 15 + 20 = 35.
  const float wingAngle = wingMin + PingPong(now * wingSpeed, wingMax - wingMin);
  wingL->SetLocalAngle(wingAngle);
  wingR->SetLocalAngle(-wingAngle);
  if (isWinking && winkTimer.IsDone()) UnWink();

  // Eases towards the wanted strength, so that changing wanderMultiplier does not make the body
  // jump.
  smoothedWanderMultiplier = Lerp(smoothedWanderMultiplier, wanderMultiplier, Time::delta() * 10);
  const Vec3 drift(maxWanderOffsetX * std::sin(now * wanderSpeedX), maxWanderOffsetY * std::sin(now * wanderSpeedY), 0);
  // Rebuilt from PosWithoutWander rather than from the last position, so drift does not pile up.
  // To move the body, change PosWithoutWander, since a position written to bodyWrapper is replaced
  // here.
  bodyWrapper->SetLocalPosition(PosWithoutWander + drift * smoothedWanderMultiplier);
}

void HelpFly::Describe(Type<HelpFly>& type) {
  type.Required("fly", &HelpFly::fly)
      .Field("FlyRenderers", &HelpFly::FlyRenderers)
      .Field("SFX_Puff", &HelpFly::SFX_Puff);
  type.Field("bobo", &HelpFly::bobo).Field("target", &HelpFly::target).Field("CurrentState", &HelpFly::CurrentState);
  type.Field("MinRadiusToBobo", &HelpFly::MinRadiusToBobo).Field("DisappearDistance", &HelpFly::DisappearDistance);
  type.Action("StopTracking", &HelpFly::StopTracking);
}
ENGINE_COMPONENT(HelpFly);

void HelpFly::StartTracking(Ref<Bobo> player, Ref<Transform> destination) {
  bobo = player;
  target = destination;
  // A call while already guiding just swaps player and target, and the current state carries on.
  // From rest, a player inside a house gets a hidden fly that waits for them to come out.
  if (CurrentState == HelpFlyState::RESTING) {
    CurrentState = bobo->CurrentHouse ? HelpFlyState::INHOUSE : HelpFlyState::SPAWN;
    if (bobo->CurrentHouse) DisableRenderers();
  }
  fly->SetEnabled(true);
  SetEnabled(true);
}

void HelpFly::StopTracking() {
  // In the other states the fly is either hidden or not yet placed, or FlyAway is about to puff by
  // itself.
  if (CurrentState == HelpFlyState::TRACKING) Puff();
  CurrentState = HelpFlyState::RESTING;
  DisableRenderers();
  fly->SetEnabled(false);
  SetEnabled(false);
}

void HelpFly::OnPhysicsStep() {
  if (!bobo || !target) return;
  switch (CurrentState) {
    case HelpFlyState::SPAWN:
      return Spawn();
    case HelpFlyState::TRACKING:
      return Track();
    case HelpFlyState::FLYINGAWAY:
      return FlyAway();
    case HelpFlyState::INHOUSE:
      if (bobo->CurrentHouse) return;
      // Silences the sound of the next Spawn. The puff of smoke still shows.
      disableNextPuff = true;
      CurrentState = HelpFlyState::SPAWN;
      return;
    case HelpFlyState::RESTING:
      // Twice the distance at which Track lets go, so the fly does not flicker at the border: with
      // 5 it leaves below 5 and returns beyond 10.
      if (distanceLeft() > 2 * DisappearDistance) CurrentState = HelpFlyState::SPAWN;
      return;
  }
}

float HelpFly::distanceLeft() const { return glm::distance(bobo->bodyRb->position(), target->position2()); }

// A point beside the player, in the direction from the fly to the target. The radius swings
// between MinRadiusToBobo and 90% of the camera's smallest circle, taking 2.5 seconds each way.
// With 5 and a circle of 10 it runs from 5 to 9.
Vec2 HelpFly::GuidingPoint() const {
  const float widest = 0.9f * bobo->PersonnalCamera->minCircleRadius();
  const float radius = Lerp(MinRadiusToBobo, widest, PingPong(Time::now() * 0.4f, 1));
  return bobo->bodyRb->position() + XY(Normalized(target->position() - fly->selfTransform->position())) * radius;
}

void HelpFly::Spawn() {
  // Speed left over from an earlier flight would fling the fly off its new place in the first
  // Track.
  CurrentVelocity = Vec2(0);
  fly->selfTransform->SetPosition(WithZ(GuidingPoint(), guideDepth));
  CurrentState = HelpFlyState::TRACKING;
  // The exchange clears the flag as it reads it, so one Spawn is silenced and the next is heard
  // again.
  if (!std::exchange(disableNextPuff, false))
    GameManager::SoundSystem->PlayW_SFX(SFX_Puff, fly->selfTransform->position2());
  Puff();
  EnableRenderers();
}

void HelpFly::Track() {
  // CurrentVelocity is carried from step to step by SmoothDamp, so nothing else may change it in
  // mid-flight.
  const Vec2 next = SmoothDamp(fly->selfTransform->position2(), GuidingPoint(), CurrentVelocity, 0.5f, Time::step());
  fly->selfTransform->SetPosition(WithZ(next, guideDepth));
  // The house is tested first: a player who goes indoors near the target hides the fly without a
  // farewell puff.
  if (bobo->CurrentHouse) {
    CurrentState = HelpFlyState::INHOUSE;
    DisableRenderers();
  } else if (distanceLeft() < DisappearDistance) {
    CurrentState = HelpFlyState::FLYINGAWAY;
  }
}

void HelpFly::FlyAway() {
  GameManager::SoundSystem->PlayW_SFX(SFX_Puff, fly->bodyWrapper->position2(), 0.5f);
  Puff();
  DisableRenderers();
  // Unlike StopTracking, this leaves the component enabled, so OnPhysicsStep can bring the fly
  // back once the player strays.
  CurrentState = HelpFlyState::RESTING;
  CurrentVelocity = Vec2(0);
}

void HelpFly::Puff() const { ScreenEffects::S->LaunchSmallPuff(fly->bodyWrapper->position()); }

void HelpFly::SetRenderers(bool visible) {
  for (const Ref<MeshRenderer> renderer : FlyRenderers) renderer->SetEnabled(visible);
}

void FlyingInsect::Describe(Type<FlyingInsect>& type) {
  using F = FlyingInsect;
  type.Field("vd", &F::vd).Required("insect", &F::insect).Field("xScale", &F::xScale).Field("yScale", &F::yScale);
  type.Field("positionSpeed", &F::positionSpeed).Field("angleSpeed", &F::angleSpeed).Field("maxAngle", &F::maxAngle);
  type.Field("avoidanceHeight", &F::avoidanceHeight).Field("currentRotation", &F::currentRotation);
}
ENGINE_COMPONENT(FlyingInsect);

void FlyingInsect::OnStart() {
  startPosition = anchorPos = insect->position();
  // A random start in the noise keeps neighbouring insects from moving in step.
  localTime = static_cast<float>(Random().Range(0, 100));
  if (!vd) return;
  vd->Event_OnVisibilityChange.Add(this, &FlyingInsect::SetEnabled);
  // The event reports changes, so the state at the start has to be fetched here.
  SetEnabled(vd->isVisible);
}

// Counts instead of setting a flag, so the insect stays up until the last player has left.
void FlyingInsect::OnTriggerEnter(Collider& other) { isInside += LevelSpecific::S->IsBobo(&other); }

void FlyingInsect::OnTriggerExit(Collider& other) { isInside -= LevelSpecific::S->IsBobo(&other); }

void FlyingInsect::OnUpdate() {
  const float travelled = localTime * positionSpeed;
  // The two axes read the noise along different lines, so they move independently. The offset is
  // added to anchorPos, not to the last position, and so stays within xScale and yScale.
  insect->SetPosition(anchorPos + Vec3(xScale * SignedNoise(travelled, 0), yScale * SignedNoise(0, travelled), 0));
  currentRotation.z = maxAngle * SignedNoise(localTime * angleSpeed, localTime * angleSpeed);
  insect->SetLocalEuler(currentRotation);
  const float height = startPosition.y + (isInside > 0 ? avoidanceHeight : 0);
  // The anchor glides up by avoidanceHeight and back again: from a start at 2 it heads for 7 with
  // the default of 5.
  anchorPos.y = SmoothDamp(anchorPos.y, height, currentVelocity, 1, Time::delta());
  // Own time stands still while disabled, so the flight resumes where it broke off.
  localTime += Time::delta();
}

void FlyPath::Describe(Type<FlyPath>& type) {
  type.Required("selfTransform", &FlyPath::selfTransform).Field("fly", &FlyPath::fly);
  type.Field("curvePoints", &FlyPath::curvePoints).Action("SetFlyFirstPosition", &FlyPath::SetFlyFirstPosition);
}
ENGINE_COMPONENT(FlyPath);

void FlyPath::SetFlyFirstPosition() {
  // Adds the point to the position alone, so rotation and scale of selfTransform have no effect: a
  // path at (10, 2, 0) with a first point (1, 3, 0) puts the fly at (11, 5, 0).
  if (fly && !curvePoints.empty()) fly->selfTransform->SetPosition(selfTransform->position() + curvePoints.front());
}
