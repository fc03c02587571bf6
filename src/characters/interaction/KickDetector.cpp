#include "characters/interaction/KickDetector.h"

#include "characters/LegSystem.h"
#include "characters/TwoLeggedNPC.h"
#include "characters/interaction/KickModule.h"
#include "characters/interaction/Reach.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"

using namespace engine;

void KickDetector::Describe(Type<KickDetector>& type) {
  type.Order(Tier::Modules)
      .Required("npc", &KickDetector::npc)
      .Required("collido", &KickDetector::collido)
      .Field("AvoidanceLayer", &KickDetector::AvoidanceLayer);
}
ENGINE_COMPONENT(KickDetector);

void KickDetector::RegisterKickModule(KickModule* km) {
  if (!IsRegistered(km)) KickModulePool.push_back(km);
}

void KickDetector::UnregisterKickModule(KickModule* km) { std::erase(KickModulePool, Ref(km)); }

bool KickDetector::IsRegistered(KickModule* km) const { return std::ranges::count(KickModulePool, Ref(km)) > 0; }

bool KickDetector::CanBeKicked(Ref<KickModule> km) const {
  return km && km->activeAndEnabled() && km != npc->kickModule;
}

KickModule* KickDetector::GetFromRigidbody(const Body* rb) const {
  for (const Ref<KickModule> km : KickModulePool) {
    if (CanBeKicked(km) && km->rb.get() == rb) return &*km;
  }
  return nullptr;
}

namespace {

/// The nearest of those offered; of two as near, the later.
struct Nearest {
  void Offer(KickModule* km, float distance) {
    if (distance > least) return;
    found = km;
    least = distance;
  }

  KickModule* found = nullptr;
  float least = infinity;
};

}  // namespace

KickModule* KickDetector::GetBestKick() const {
  const bool walking = npc->currentMovementState == NPC::movementEnum::Walk;
  Nearest ahead;
  Nearest anywhere;
  for (const Ref<KickModule> km : KickModulePool) {
    if (!CanBeKicked(km)) continue;
    const Vec2 point = km->GetPotentialKickPoint(*npc->bodyCollider);
    if (!IsFinite(point)) continue;
    const float distance = glm::distance(point, npc->bodyRb->position());
    if ((distance > collido->radius() && !km->IgnoreRigidbodyPosition) || !IsInSight(*km, point)) continue;
    if (IsAhead(*km, point) && (!walking || IsAboveTheAnkles(*km))) ahead.Offer(&*km, distance);
    anywhere.Offer(&*km, distance);
  }
  // A walker kicks only what lies ahead. A jumper can swing a leg at anything, but what he faces comes first.
  return walking || ahead.found ? ahead.found : anywhere.found;
}

bool KickDetector::IsAhead(const KickModule& km, Vec2 kickPoint) const {
  const int facing = npc->lastAxisHorizontal;
  const float x = npc->bodyRb->position().x;
  const LayerMask touchable = npc->legSystem->KickAndAvoidanceLayer;
  // A kick goes out with the leg on the target's side: a target behind him, however near its surface, would take a
  // kick backwards, past whatever he faces. One that he stands in is on both sides.
  const bool middleAhead = (km.KickedCentre(touchable).x - x) * static_cast<float>(facing) >= 0;
  return facing != 0 && Reach::IsInFront(x, facing, kickPoint.x) &&
         (middleAhead || km.SolidAround(*npc->bodyCollider, touchable));
}

bool KickDetector::IsAboveTheAnkles(const KickModule& km) const {
  const float ankles = npc->bodyBounds().max.y - (npc->height - 0.1f);
  return km.GetDistance(*npc->bodyCollider).pointA.y >= ankles;
}

bool KickDetector::IsInSight(const KickModule& km, Vec2 kickPoint) const {
  return Reach::IsLineClear(npc->bodyBounds().center(), kickPoint, AvoidanceLayer, [&](const Collider& hit) {
    return &hit == npc->bodyCollider.get() || hit.body() == km.rb.get();
  });
}
