#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Collider;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class AutoJuicer;
class PedalBoat;
class PopcornProjectile;
class RumbleAsset;
class SFX_Object;

/// The canon on the mayor's boat. While it is on it fires corn from its pool at random intervals; a shot with the
/// whole pool in the air does nothing at all.
class PedalboatCanon : public engine::Component {
 public:
  static void Describe(engine::Type<PedalboatCanon>& type);

  /// Arms it: the first shot comes five seconds from now. Also how the chase re-arms it after a failure.
  void Arm();
  void Launch();
  void ResetProjectiles();

  engine::Ref<engine::Transform> spawner;  ///< The muzzle.
  engine::Ref<AutoJuicer> autoJuicer;
  engine::Ref<engine::ParticleSystem> particles_pop;
  std::vector<engine::Ref<PopcornProjectile>> projectiles;
  engine::AssetPtr<SFX_Object> SFX_Shoot;
  float interval_min = 1;
  float interval_max = 4.5f;
  float nextLaunch = 0;

  static constexpr float firstShotDelay = 5;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override { Arm(); }
  void OnUpdate() override;
};

/// A grain of corn that bounces to the left along the lava and pops into popcorn at the top of its first fall. It
/// knocks the player out of the target boat, and goes back to the pool once it has passed the boat and left the view.
class PopcornProjectile : public engine::Component {
 public:
  static void Describe(engine::Type<PopcornProjectile>& type);

  void Launch(engine::Vec3 position);
  void Disable();
  void Pop();

  engine::Ref<engine::Body> rb;
  engine::Ref<AutoJuicer> autoJuicer;
  float velocityX = -5;
  engine::Vec2 startPos{0};  ///< The launch x, and the line it bounces on: 3 below the muzzle.
  float maxHeight = 3;
  float jumpSpeed = 5;  ///< Radians of the bounce a second.
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::MeshRenderer> meshFilter;  ///< The one whose mesh changes when it pops.
  float currentTime = 0;
  bool isAvailable = true;
  bool hasBeenSeen = false;  ///< It has passed the target boat.
  engine::Ref<engine::Collider> collido;
  engine::AssetPtr<engine::Mesh> mesh_corn;
  std::vector<engine::AssetPtr<engine::Mesh>> mesh_popcorn;
  bool hasPopped = false;
  engine::Ref<engine::ParticleSystem> particles_pop;
  engine::Ref<PedalBoat> target;
  engine::AssetPtr<SFX_Object> SFX_Bounce;
  int sign = -1;  ///< Of the bounce's phase at the last step, so that each bounce sounds once.
  engine::AssetPtr<RumbleAsset> rumble_OnHit;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void Bounce();
  void HitTheBoat();
};
