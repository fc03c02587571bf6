#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class AutoJuicer;
class Bobo;
class NPC;
class SFX_Object;

/// The power of a hat. Most fire when the wearer dabs.
class HatScript : public engine::Component {
 public:
  using ActionEnd = engine::Callback<void(NPC*, int)>;

  /// When the hat is put on, and taken off.
  virtual void OnSpawn(Bobo* /*bobo*/) {}
  virtual void OnDespawn(Bobo* /*bobo*/) {}
  /// Uses the power on something. A hat with no use for it ends at once.
  virtual void LaunchAction(NPC* actor, engine::Ref<engine::Transform> actedOn, ActionEnd whenDone);

  engine::Ref<NPC> npc;
};

/// Roars, and makes the villagers nearby jump.
class HatScript_BeastMask : public HatScript {
 public:
  static void Describe(engine::Type<HatScript_BeastMask>& type);

  void OnSpawn(Bobo* bobo) override;
  void OnDespawn(Bobo* bobo) override;

  engine::Ref<AutoJuicer> autoJuicer;
  engine::AssetPtr<SFX_Object> SFX_Roar;

 private:
  void Roar();
  void Frighten(engine::Collider& collider) const;

  float cooldown = 0;
};

/// Changes its blossom.
class HatScript_Flower : public HatScript {
 public:
  static void Describe(engine::Type<HatScript_Flower>& type);

  void OnSpawn(Bobo* bobo) override;
  void OnDespawn(Bobo* bobo) override;

  std::vector<engine::AssetPtr<engine::Mesh>> meshes;
  engine::Ref<engine::MeshRenderer> meshFilter;
  engine::Ref<engine::ParticleSystem> particles;
  engine::AssetPtr<SFX_Object> SFX_OnHatChange;
  int CurrentIndex = 0;

 private:
  void Change();
};

/// Lets the wearer see through what is painted with an x-ray material.
class HatScript_XrayGlasses : public HatScript {
 public:
  static void Describe(engine::Type<HatScript_XrayGlasses>& type);

  void OnSpawn(Bobo* bobo) override;
  void OnDespawn(Bobo* bobo) override;

  float xRayRadius = 5;

 private:
  void OnDestroy() override { OnDespawn(nullptr); }
};
