/*
 * Holds what a two-legged body's movement builds on: teleporting, ground and obstacle probes,
 * dancing, dabbing, and changes to colour and mass. The probes cast rays that skip the body's own
 * colliders, and the ground found is kept in bodyRay, which later probes, FindLanding and
 * FollowGround read. Dancing and dabbing work by changing height around default_height, so
 * SetDefaultProperties has to run before them. The legs are a separate system that must be
 * regrouped before the body is moved elsewhere, disabled or destroyed.
 */
#include "characters/TwoLeggedNPC.h"

#include "characters/Leg.h"
#include "characters/LegSystem.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshRenderer.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Layers.h"

using namespace engine;

namespace {
constexpr int teleportAttempts = 4;
constexpr float teleportGroundReach = 20;
}  // namespace

bool TwoLeggedNPC::isKicking() const { return legSystem && legSystem->isKicking(); }

void TwoLeggedNPC::Describe(Type<TwoLeggedNPC>& type) {
  type.Base<NPC>()
      .Required("legSystem", &TwoLeggedNPC::legSystem)
      .Field("height", &TwoLeggedNPC::height)
      .Field("headBounceMax", &TwoLeggedNPC::headBounceMax)
      .Field("walkLayer", &TwoLeggedNPC::walkLayer)
      .Field("kickLayer", &TwoLeggedNPC::kickLayer)
      .Field("rayWalk", &TwoLeggedNPC::rayWalk)
      .Field("stabiPower", &TwoLeggedNPC::stabiPower)
      .Field("horizontalDrag", &TwoLeggedNPC::horizontalDrag)
      .Field("hoverDamping", &TwoLeggedNPC::hoverDamping)
      .Field("hoverForce", &TwoLeggedNPC::hoverForce)
      .Field("AirSpeedMultiplier", &TwoLeggedNPC::AirSpeedMultiplier)
      .Field("swimAnimationSpeed", &TwoLeggedNPC::swimAnimationSpeed)
      .Field("isRolling", &TwoLeggedNPC::isRolling)
      .Field("SFX_Jump", &TwoLeggedNPC::SFX_Jump)
      .Field("SFX_FallBump", &TwoLeggedNPC::SFX_FallBump)
      .Field("SFX_WaterSplash", &TwoLeggedNPC::SFX_WaterSplash)
      .Action("Enable", &TwoLeggedNPC::Enable)
      .Action("Disable", &TwoLeggedNPC::Disable);
}
ENGINE_COMPONENT(TwoLeggedNPC);

// Tries the requested point and then points 1, 2 and 3 units above it, taking the first that lies
// in no foreign obstacle and, with forceGround, has ground within reach below. If all four fail,
// the body stays where it is, and its target and sleep are left alone.
void TwoLeggedNPC::Teleport(Vec2 position, bool forceGround, bool setTargetPos) {
  for (int attempt = 0; attempt < teleportAttempts; ++attempt) {
    const Vec2 testPoint = position + up2 * static_cast<float>(attempt);
    if (IsObstructed(testPoint, GameManager::Layer_AllObstacles)) continue;
    const std::optional<Vec2> destination = forceGround ? StandingPointBelow(testPoint, teleportGroundReach) : position;
    if (!destination) continue;
    Arrive(*destination, forceGround);
    if (setTargetPos) targetPos = position;
    if (isSleeping) Sleep_WakeUp();
    return;
  }
  Log::Warning("Teleportation canceled for {} after {} attempts", object().name(), teleportAttempts);
}

// Puts the body down at a point already chosen by Teleport. The legs drop their walk and kick
// before the move, so that neither carries on from the old place.
void TwoLeggedNPC::Arrive(Vec2 destination, bool onGround) {
  legSystem->Regroup();
  legSystem->KillKick();
  legSystem->KillWalk();
  legSystem->hasTeleported = true;

  bodyRb->WakeUp();
  bodyRb->SetPosition(destination);
  bodyRb->transform().SetPosition(WithZ(destination));
  // The bounds are cached for a physics step and would otherwise still describe the old place.
  ForgetBounds();
  bodyRb->SetVelocity({0, 0});
  for (const Ref<Leg> leg : legSystem->legs) leg->footRb->SetAngularVelocity(0);
  // Refreshes bodyRay at the new place before a movement starts, as it still holds the ground from
  // before the jump.
  CastPastSelf(destination, -up2, rayWalk, walkLayer, bodyRay);

  if (onGround) {
    MoveStart_Walk(currentMovementState);
  } else if (currentMovementState != movementEnum::Custom) {
    // A custom movement survives a teleport into the air, while a landing on the ground replaces
    // it with walking.
    MoveStart_Fall(currentMovementState);
  }
  hasTeleported = true;
  // Cleared again, since the movement start just called is virtual and may have set a velocity.
  bodyRb->SetVelocity({0, 0});
}

std::optional<Vec2> TwoLeggedNPC::StandingPointBelow(Vec2 point, float reach) const {
  RayHit ground;
  if (!CastPastSelf(point, -up2, reach, walkLayer, ground)) return std::nullopt;
  // With ground at y 2, a true height of 1.5 and a half body height of 0.5, the result is y 3.
  return ground.point + up2 * (GetTrueHeight() - bodyBounds().extents().y);
}

bool TwoLeggedNPC::IsOwn(const Collider& collider) const {
  // The check on bodyRb matters: without it a missing body would equal the null body of bodiless
  // ground, and that ground would count as the character's own.
  return &collider == bodyCollider.get() || (bodyRb && collider.body() == bodyRb.get());
}

bool TwoLeggedNPC::IsObstructed(Vec2 point, LayerMask layers) const {
  return std::ranges::any_of(Physics::OverlapPoint(point, layers),
                             [this](const Collider* found) { return !IsOwn(*found); });
}

// Finds the first hit that is not the character itself. The buffer takes three hits, and the
// character's own colliders use up places in it. On a miss, hit keeps its earlier value, so go by
// the result.
bool TwoLeggedNPC::CastPastSelf(Vec2 origin, Vec2 heading, float length, LayerMask layers, RayHit& hit) const {
  std::array<RayHit, 3> buffer;
  const int count = Physics::Raycast(origin, heading, buffer, length, layers);
  for (const RayHit& found : std::span(buffer).first(count)) {
    if (IsOwn(*found.collider)) continue;
    hit = found;
    return true;
  }
  return false;
}

bool TwoLeggedNPC::CastFromBody(Vec2 heading, float length, LayerMask layers, RayHit& hit) const {
  return CastPastSelf(bodyCollider->bounds().center(), heading, length, layers, hit);
}

// Looks through all hits instead of a short buffer, so triggers and own colliders along the ray
// cannot crowd out a solid one.
Collider* TwoLeggedNPC::SolidFromBody(Vec2 heading, float length, LayerMask layers) const {
  for (const RayHit& found : Physics::RaycastAll(bodyCollider->bounds().center(), heading, length, layers))
    if (!found.collider->isTrigger() && !IsOwn(*found.collider)) return found.collider.get();
  return nullptr;
}

bool TwoLeggedNPC::ProbeGround(float length, LayerMask layers) {
  // Underfoot reads the previous bodyRay to choose the layers, before the cast writes the new one.
  return CastFromBody(-up2, length, Underfoot(layers), bodyRay);
}

// Keeps a walking body from treating characters it passes through as ground. A character layer
// stays in the mask only if the two layers collide or the last ground hit was on that layer, so a
// body already standing on someone keeps its footing. In other movement states the mask is
// unchanged.
LayerMask TwoLeggedNPC::Underfoot(LayerMask layers) const {
  if (currentMovementState != movementEnum::Walk) return layers;
  for (const int characters : {Layers::Integer::Player, Layers::Integer::NPC}) {
    const bool standsOnOne = bodyRay && bodyRay.collider->object().layer() == characters;
    if (standsOnOne || Physics::LayersMeet(bodyCollider->object().layer(), characters)) continue;
    layers = layers & ~LayerMask::Of({characters});
  }
  return layers;
}

// A trampoline is refused as a landing, yet bodyRay still records it.
bool TwoLeggedNPC::FindLanding(float reach) {
  return ProbeGround(reach, walkLayer) && bodyRay.collider->object().layer() != Layers::Integer::Trampoline;
}

void TwoLeggedNPC::FollowGround() {
  Body* ground = bodyRay.collider->body();
  // Ground without a body stores null here, which ends any earlier following.
  if (!ground || ground->object().tag() == GameManager::MovingPlatformTag) toFollow = ground;
}

// Signed slope: flat ground gives 0, a normal leaning right, where the ground falls away to the
// right, gives a negative angle, and one leaning left a positive angle.
float TwoLeggedNPC::SlopeOf(Vec2 normal) { return normal.x > 0 ? -Angle(normal, up2) : Angle(normal, up2); }

void TwoLeggedNPC::SetDepth(float zDepth) {
  bodyTransform->SetPosition(WithZ(bodyTransform->position2(), zDepth));
  // The feet live outside the body's tree, and would be left in front of a door that closes on it.
  for (const Ref<Leg> leg : legSystem->legs) {
    leg->footTransform->SetPosition(WithZ(leg->footTransform->position2(), leg->transform().position().z));
  }
}

void TwoLeggedNPC::DrawDebug() const {
  if (!bodyCollider) return;
  const Vec3 center = WithZ(bodyCollider->bounds().center());
  DebugDraw::Line(center, center - up * rayWalk, Color::blue);
}

Rect TwoLeggedNPC::BoundsWithLegs() const {
  Rect bounds = bodyBounds();
  bounds.Include(legSystem->GetBounds());
  return bounds;
}

void TwoLeggedNPC::Enable() { object().SetActive(true); }

void TwoLeggedNPC::Disable() {
  // Comes first because the feet live outside this object's tree, which deactivating the object
  // does not reach.
  legSystem->Regroup();
  object().SetActive(false);
}

void TwoLeggedNPC::Destroy() {
  legSystem->Regroup();
  object().Destroy();
}

// Starting takes effect at once, but stopping only leaves a request that the next DanceUpdate
// carries out.
void TwoLeggedNPC::Dance(bool ShouldDance, int) { (ShouldDance ? isDancing : ShouldStopDancing) = true; }

void TwoLeggedNPC::DanceUpdate() {
  if (std::exchange(ShouldStopDancing, false)) isDancing = false;
  // With a default height of 2 and a body 1 high, deepest is 0.5, so height swings between 2 and
  // 1.5, one full swing taking about 0.67 seconds.
  const float deepest = (default_height - bodyBounds().height()) / 2;
  height = default_height - (isDancing ? PingPong(1.5f * Time::now(), deepest) : 0);
}

// Crouches to half height for 0.1 seconds, then stands up, with isDabbing held for another 0.2 so
// that it outlasts the crouch.
Sequence TwoLeggedNPC::_Dab() {
  isDabbing = true;
  height = default_height * 0.5f;
  co_await WaitSeconds(0.1f);
  height = default_height;
  co_await WaitSeconds(0.2f);
  isDabbing = false;
}

// Records the values that later changes return to. It must run before Set_BodyColor, which writes
// through the material fetched here, and before height or mass is altered, or the altered values
// would become the defaults.
void TwoLeggedNPC::SetDefaultProperties() {
  zOnStart = bodyTransform->position().z;
  default_height = height;
  default_bodyMass = bodyRb->mass();
  custom_bodyMaterial = bodyRenderer->OwnMaterial();
  default_bodyColor = custom_bodyMaterial->color;
}

void TwoLeggedNPC::Set_BodyColor(Color color) { custom_bodyMaterial->color = color; }

void TwoLeggedNPC::Set_BodyMass(float mass) { bodyRb->SetMass(mass); }

void TwoLeggedNPC::Reset_RigidbodyMass() {
  if (bodyRb->mass() != default_bodyMass) bodyRb->SetMass(default_bodyMass);
}

void TwoLeggedNPC::PlaySoundHere(const AssetPtr<SFX_Object>& sound) const {
  if (sound) GameManager::SoundSystem->PlayW_SFX(sound, bodyRb->position());
}

void TwoLeggedNPC::Wiggle(Vec2 amplitude, float speed, float duration) const {
  if (autoJuicer) autoJuicer->Launch_Wiggle(amplitude.x, amplitude.y, speed, duration, AutoJuicer::EasingTypes::LINEAR);
}
