#pragma once

#include "engine/content/Asset.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "services/util/AutoJuicer.h"

namespace engine {
class CircleCollider;
}

class Leg;
class NPC;
class RumbleAsset;
class SFX_Object;

/// Makes a body kickable, and says how it reacts.
class KickModule : public engine::Component {
 public:
  enum class KickForceModeEnum {
    Consistent,  ///< An impulse along the kick.
    Vector,      ///< A fixed velocity, away from the kicking leg.
  };

  static void Describe(engine::Type<KickModule>& type);

  /// Shakes the controller of a kicker who is a player.
  static void RumbleFor(const NPC* kicker, const engine::AssetPtr<RumbleAsset>& rumble, float duration);

  void CollisionWithKick(NPC* kicker, const Leg& leg, engine::Vec2 impactPoint);
  /// Infinite when a kick at the centre would not reach the body.
  engine::Vec2 GetPotentialKickPoint(const engine::Collider& kicker) const;
  /// Point A lies on this side.
  engine::ColliderDistance GetDistance(const engine::Collider& kicker) const;
  /// The middle of what a kick on those layers lands on, which may hang well off the body's origin, as a button's
  /// cap does.
  engine::Vec2 KickedCentre(engine::LayerMask touchable) const;
  /// The solid on those layers that holds the point, or null.
  engine::Collider* SolidHolding(engine::Vec2 point, engine::LayerMask touchable) const;
  /// The solid on those layers that the kicker has sunk into, as into a button's cap that he walks through, rather
  /// than rests against; null if there is none. Such a target lies neither ahead of him nor behind.
  engine::Collider* SolidAround(const engine::Collider& kicker, engine::LayerMask touchable) const;

  engine::Ref<engine::Transform> selfTransform;
  engine::Ref<engine::CircleCollider> moduleCollider;
  engine::Ref<engine::Body> rb;                      ///< Its own object's, unless set.
  engine::Ref<engine::Collider> CustomKickCollider;  ///< Measured to in place of the whole body.
  bool shouldBeKickedAtCenter = false;
  bool IgnoreRigidbodyPosition = false;  ///< The kicker's reach doesn't limit it.
  bool destroyAfterKick = false;

  bool ShouldAddForce = true;
  KickForceModeEnum mode = KickForceModeEnum::Consistent;
  float KickForce = 10;
  engine::Vec2 KickForceV2{5, 5};
  bool ShouldAddTorque = false;
  float torqueForce = 1;

  bool UseAutoJuicer = false;
  engine::Ref<AutoJuicer> autoJuicer;
  AutoJuicer::AnimationTypes juiceType = AutoJuicer::AnimationTypes::WIGGLE;
  engine::Vec3 juiceMagnitude{0.05f, 0.05f, 0};
  float juiceDuration = 0.5f;
  float juiceSpeedMultiplier = 1;
  AutoJuicer::EasingTypes juiceEasing = AutoJuicer::EasingTypes::LINEAR;
  engine::AssetPtr<SFX_Object> SFX_Kicked;
  engine::AssetPtr<RumbleAsset> Rumble_OnKick;
  float Rumble_OnKickDuration = 0;

  int kickedCount = 0;
  /// The kicker, the point of impact and the direction of the kick.
  engine::Signal<NPC*, engine::Vec2, engine::Vec2> Event_Kicked;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  template <class Visit>
  void ForEachSolid(engine::LayerMask touchable, Visit visit) const;
};
