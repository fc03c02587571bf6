/*
 * Makes a body kickable: it tells a kicker where and how far away the target is, then carries out
 * the kick. Trigger contacts enter it in a `KickDetector`'s pool and take it out again; the
 * detector uses its measurements to choose a target. `CollisionWithKick` then raises the event,
 * plays the effects and pushes the body. `CustomKickCollider` replaces the body's solids in
 * `GetDistance` and `KickedCentre`, but not in the searches for a single solid.
 */
#include "characters/interaction/KickModule.h"

#include "characters/Bobo.h"
#include "characters/Leg.h"
#include "characters/interaction/KickDetector.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

namespace {

/// To the nearest of the body's solid colliders.
ColliderDistance DistanceFromBody(Body& body, const Collider& other) {
  // Stands if no solid gives a valid gap: infinitely far, with the body's origin and the other's
  // centre as points.
  ColliderDistance nearest{.distance = infinity, .pointA = body.position(), .pointB = other.bounds().center()};
  for (const Collider* collider : body.colliders()) {
    if (collider->isTrigger()) continue;
    const ColliderDistance gap = collider->DistanceTo(other);
    // Overlaps count as negative distances, so the deepest wins: -0.2 beats -0.05.
    if (gap.valid && gap.distance < nearest.distance) nearest = gap;
  }
  return nearest;
}

}  // namespace

void KickModule::Describe(Type<KickModule>& type) {
  type.Order(Tier::Modules)
      .Field("selfTransform", &KickModule::selfTransform)
      .Required("moduleCollider", &KickModule::moduleCollider)
      .Field("rb", &KickModule::rb)
      .Field("CustomKickCollider", &KickModule::CustomKickCollider)
      .Field("shouldBeKickedAtCenter", &KickModule::shouldBeKickedAtCenter)
      .Field("IgnoreRigidbodyPosition", &KickModule::IgnoreRigidbodyPosition)
      .Field("destroyAfterKick", &KickModule::destroyAfterKick)
      .Field("ShouldAddForce", &KickModule::ShouldAddForce)
      .Field("mode", &KickModule::mode)
      .Field("KickForce", &KickModule::KickForce)
      .Field("KickForceV2", &KickModule::KickForceV2)
      .Field("ShouldAddTorque", &KickModule::ShouldAddTorque)
      .Field("torqueForce", &KickModule::torqueForce)
      .Field("UseAutoJuicer", &KickModule::UseAutoJuicer)
      .Field("autoJuicer", &KickModule::autoJuicer)
      .Field("juiceType", &KickModule::juiceType)
      .Field("juiceMagnitude", &KickModule::juiceMagnitude)
      .Field("juiceDuration", &KickModule::juiceDuration)
      .Field("juiceSpeedMultiplier", &KickModule::juiceSpeedMultiplier)
      .Field("juiceEasing", &KickModule::juiceEasing)
      .Field("SFX_Kicked", &KickModule::SFX_Kicked)
      .Field("Rumble_OnKick", &KickModule::Rumble_OnKick)
      .Field("Rumble_OnKickDuration", &KickModule::Rumble_OnKickDuration)
      .Field("Event_Kicked", &KickModule::Event_Kicked);
}
ENGINE_COMPONENT(KickModule);

void KickModule::OnCreate() {
  if (!selfTransform) selfTransform = &transform();
  if (!rb) rb = object().GetInParent<Body>();
}

void KickModule::OnStart() {
  // Kick points and pushes use `rb` unchecked, so a module without a body is rejected here.
  if (!rb) Fail("a kickable needs a body");
  LevelSpecific::S->kmInScene.emplace(rb, this);
}

// Entering again is harmless, as the detector ignores a module that it already holds.
void KickModule::OnTriggerEnter(Collider& other) {
  if (auto* detector = other.object().Get<KickDetector>()) detector->RegisterKickModule(this);
}

void KickModule::OnTriggerExit(Collider& other) {
  if (auto* detector = other.object().Get<KickDetector>()) detector->UnregisterKickModule(this);
}

// Both branches measure from this side to the kicker, which keeps point A on the target.
ColliderDistance KickModule::GetDistance(const Collider& kicker) const {
  return CustomKickCollider ? CustomKickCollider->DistanceTo(kicker) : DistanceFromBody(*rb, kicker);
}

template <class Visit>
void KickModule::ForEachSolid(LayerMask touchable, Visit visit) const {
  for (Collider* collider : rb->colliders()) {
    if (!collider->isTrigger() && touchable.Has(collider->object().layer())) visit(*collider);
  }
}

Vec2 KickModule::KickedCentre(LayerMask touchable) const {
  if (CustomKickCollider) return CustomKickCollider->bounds().center();
  // A solid that the kick passes through, such as a part that only the ground stops, doesn't move its middle.
  Rect solids = Rect::Nothing();
  ForEachSolid(touchable, [&](const Collider& solid) { solids.Include(solid.bounds()); });
  // This is the middle of the joint bounds, not an average of centres: solids spanning x 0 to 1
  // and 4 to 6 give 3. With no touchable solid, the body's position serves.
  return solids.empty() ? rb->position() : solids.center();
}

Collider* KickModule::SolidHolding(Vec2 point, LayerMask touchable) const {
  Collider* holder = nullptr;
  ForEachSolid(touchable, [&](Collider& solid) {
    // The visit can't stop early, so the check on `holder` keeps the first match.
    if (!holder && solid.Contains(point)) holder = &solid;
  });
  return holder;
}

Collider* KickModule::SolidAround(const Collider& kicker, LayerMask touchable) const {
  // Deeper than two solids that collide are ever pressed into each other.
  constexpr float sunkDepth = 0.1f;
  Collider* around = nullptr;
  ForEachSolid(touchable, [&](Collider& solid) {
    const ColliderDistance gap = solid.DistanceTo(kicker);
    // An overlap of 0.05 counts as resting against the solid, one of 0.15 as sunk into it.
    if (!around && gap.valid && gap.distance < -sunkDepth) around = &solid;
  });
  return around;
}

Vec2 KickModule::GetPotentialKickPoint(const Collider& kicker) const {
  if (!shouldBeKickedAtCenter) {
    // Just inside the surface, so that a line to the point is sure to meet it.
    const ColliderDistance gap = GetDistance(kicker);
    // With point A at x 2 and a normal of (1, 0), the kick point is at x 1.9.
    return gap.pointA - gap.normal * 0.1f;
  }
  std::array<RayHit, 3> hits;
  // The line runs from the kicker's nearest point to the module's centre. Other bodies on the same
  // layer can be hit too, so the loop looks for a hit on this one.
  const int count = Physics::Linecast(DistanceFromBody(*rb, kicker).pointB, moduleCollider->bounds().center(), hits,
                                      LayerMask::Of({rb->object().layer()}));
  for (const RayHit& hit : std::span(hits).first(count)) {
    if (hit.collider->body() == rb.get()) return hit.point;
  }
  // `GetBestKick` drops a point that isn't finite, so this target is passed over.
  return Vec2(infinity);
}

void KickModule::CollisionWithKick(NPC* kicker, const Leg& leg, Vec2 impactPoint) {
  ++kickedCount;
  const Vec2 hip = leg.baseTransform->position2();
  const Vec2 heading = Normalized(impactPoint - hip);
  // Listeners run before the push, so they see the body's velocity from before the kick, while
  // `kickedCount` already includes it.
  Event_Kicked.Raise(kicker, impactPoint, heading);
  if (SFX_Kicked) GameManager::SoundSystem->PlayW_SFX(SFX_Kicked, rb->position());
  if (Rumble_OnKickDuration > 0) RumbleFor(kicker, Rumble_OnKick, Rumble_OnKickDuration);
  if (destroyAfterKick) DestroyComponent();

  if (ShouldAddForce && mode == KickForceModeEnum::Vector) {
    // Replaces the velocity instead of adding to it, so earlier motion is lost. With (5, 5), a hip
    // to the right of the body gives (-5, 5); one to the left or level gives (5, 5).
    rb->SetVelocity({hip.x > rb->position().x ? -KickForceV2.x : KickForceV2.x, KickForceV2.y});
  } else if (ShouldAddForce) {
    // Leaves the whole method, so a zero force also skips the torque and the juicer; with
    // `ShouldAddForce` off, both still run.
    if (KickForce == 0) return;
    // A hip at (0, 0) and an impact at (3, 4) give a heading of (0.6, 0.8), and a force of 10 an
    // impulse of (6, 8). Applied at the impact point, it also spins a body hit off centre.
    rb->AddImpulseAt(heading * KickForce, impactPoint);
  }
  // The side is judged against `selfTransform`, which may differ from the body's position used
  // above.
  if (ShouldAddTorque) rb->AddAngularImpulse(hip.x > selfTransform->position().x ? torqueForce : -torqueForce);
  if (UseAutoJuicer) {
    AutoJuicer::JuiceEffects::SingleEffect{juiceType, juiceMagnitude, juiceDuration, juiceSpeedMultiplier, juiceEasing}
        .Launch(*autoJuicer);
  }
}

// Maps `Bobo` to player 0 and, in co-op only, `Lulu` to player 1; for any other kicker nothing
// happens.
void KickModule::RumbleFor(const NPC* kicker, const AssetPtr<RumbleAsset>& rumble, float duration) {
  const bool first = kicker == LevelSpecific::S->Bobo.get();
  const bool second = GameManager::CurrentPlayMode == PlayMode::COOP && kicker == LevelSpecific::S->Lulu.get();
  if (first || second) PlayerManager::S->GetPlayer(first ? 0 : 1).Vibrate_OneShot(rumble, duration);
}
