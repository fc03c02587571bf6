#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class MeshRenderer;
}  // namespace engine

class KickModule;
class NPC;
class SFX_Object;

/// A pot that a kick bursts into shards.
class MountainVillage_Pottery : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_Pottery>& type);

  /// The shards fly the way of the direction, or to the right without one.
  void Explode(NPC* kicker, engine::Vec2 point, engine::Vec2 direction);
  /// Whole again, and where it began.
  void ResetPottery();
  /// Despite their names, these three switch the shards' bodies, looks and colliders on with `true`.
  void Parts_DisableRb(bool dynamic);
  void Parts_DisableRenderers(bool shown);
  void Parts_DisableColliders(bool solid);

  engine::Ref<engine::Body> rb;
  engine::Ref<engine::MeshRenderer> meshRenderer_full;
  engine::Ref<engine::Collider> collido;
  engine::Ref<KickModule> km;
  std::vector<engine::Ref<engine::Body>> parts_rb;  ///< Each with a renderer and a collider beside it.
  float maxForce = 15;
  engine::AssetPtr<SFX_Object> SFX_OnDestroy;

  bool isDestroyed = false;
  engine::Signal<> Event_OnPotteryDestroyed;

 private:
  void OnStart() override;
  void SetWhole(bool whole);

  engine::Vec2 startPosition{0};
};

/// On a whole pot's body: breaks the pot when it lands hard.
class MountainVillage_Pottery_Full : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_Pottery_Full>& type);

  engine::Ref<MountainVillage_Pottery> pottery;

 private:
  void OnContactEnter(const engine::Contact& contact) override;
};
