#pragma once

#include <array>
#include <set>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Collider;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class KickModule;
class NPC;
class SFX_Object;

/// A pine cone that blows up: set off by a kick, by a fuse lit by code, or at once. Its blast pushes the bodies around.
class ExplosivePineCone : public engine::Component {
 public:
  enum class PineConeState { WAITING, GOINGUP, GOINGDOWN, PREEXPLOSION, EXPLOSION, RESTING };
  static constexpr int mostPushed = 6;  ///< The blast finds no more colliders than this.

  static void Describe(engine::Type<ExplosivePineCone>& type);

  /// The blast, now: pushes what is near, then puts the cone away.
  void Explode();
  /// Lights the fuse whatever the state: the cone goes up, comes down, swells and blows.
  void DelayedExplosion();
  void OnKicked(NPC* npc, engine::Vec2 direction, engine::Vec2 kickPoint);
  /// Ready again, whole and dynamic, and waiting.
  void Reset();
  void AddExplosionForce(engine::Body& targetRb);

  PineConeState CurrentState = PineConeState::WAITING;
  engine::Ref<KickModule> km;
  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::MeshRenderer> meshRendo;
  engine::Ref<engine::Transform> meshTransform;
  engine::Ref<engine::ParticleSystem> particles;
  float PreExplosion_Duration = 1;
  float CurrentTime = 0;
  float explosionRadius = 5;
  float explosionForce = 15;
  engine::LayerMask explosionLayers;
  engine::AssetPtr<SFX_Object> SFX_Explosion;
  bool AllowKick = true;
  bool hasExploded = false;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  /// Touches something solid on the blast's layers.
  bool TouchesSomething() const;
  void Swell();
  void PutAway();

  std::set<engine::EntityId> RegisteredRb;
  std::array<engine::Collider*, mostPushed> explosionColliders{};
};
