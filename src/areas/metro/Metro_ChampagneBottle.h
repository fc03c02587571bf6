#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}  // namespace engine

class KickModule;
class NPC;
class SFX_Object;
class Villager;

/// The party's bottle: one kick sends it off, its cork pops and hits a villager, and the show is over once that
/// villager has got over it.
class Metro_ChampagneBottle : public engine::Component {
 public:
  static void Describe(engine::Type<Metro_ChampagneBottle>& type);

  static constexpr const char* Trigger_STRING = "LAUNCH";

  void Launch(NPC* kicker, engine::Vec2 point, engine::Vec2 direction);
  // Called by the bottle's animation.
  void PlayPop();
  void Bump();
  void SetDone() { isDone = true; }

  engine::Ref<engine::Animator> animator;
  engine::Ref<KickModule> km_bottle;
  engine::Ref<engine::Collider> bottleCollider;
  engine::Ref<Villager> villagerTarget;  ///< The one the cork hits.
  engine::AssetPtr<SFX_Object> SFX_Pop;
  float timeToNeutral = 0;
  bool isDone = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
};
