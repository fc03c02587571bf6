#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Body;
class CircleCollider;
}  // namespace engine

class KickModule;
class TwoLeggedNPC;

/// Knows the kickable things around a body, and chooses the one to kick.
class KickDetector : public engine::Component {
 public:
  static void Describe(engine::Type<KickDetector>& type);

  /// The nearest one in reach and in sight: for a walker, of those ahead and above its feet; in the air, of those
  /// ahead if there are any. Null if there is none.
  KickModule* GetBestKick() const;
  KickModule* GetFromRigidbody(const engine::Body* rb) const;
  bool CanBeKicked(engine::Ref<KickModule> km) const;

  void RegisterKickModule(KickModule* km);
  void UnregisterKickModule(KickModule* km);
  void ClearKickModulePool() { KickModulePool.clear(); }
  bool IsRegistered(KickModule* km) const;
  int kickModuleTotal() const { return static_cast<int>(KickModulePool.size()); }

  engine::Ref<TwoLeggedNPC> npc;
  engine::Ref<engine::CircleCollider> collido;  ///< Its radius is the reach.
  engine::LayerMask AvoidanceLayer;             ///< What blocks a kick.
  std::vector<engine::Ref<KickModule>> KickModulePool;

 private:
  bool IsAhead(const KickModule& km, engine::Vec2 kickPoint) const;
  bool IsAboveTheAnkles(const KickModule& km) const;
  bool IsInSight(const KickModule& km, engine::Vec2 kickPoint) const;
};
