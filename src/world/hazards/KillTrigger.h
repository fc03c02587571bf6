#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class Bobo;
class SFX_Object;

/// Kills a player who comes into its trigger.
class KillTrigger : public engine::Component {
 public:
  static void Describe(engine::Type<KillTrigger>& type);

  void Kill(Bobo* player);
  /// Moves a player to the point in a puff of smoke, without dying.
  void Teleport(engine::Ref<Bobo> player);

  bool ShouldTeleport = true;  ///< The player comes back to life at the point.
  engine::Ref<engine::Transform> teleportPoint;
  bool ForceGround = false;
  bool WithSFX = false;
  engine::AssetPtr<SFX_Object> SFX_OnKill;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};
