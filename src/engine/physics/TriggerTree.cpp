/*
 * Keeps one box per child shape of each trigger in the tree of the trigger's layer. `Update` hands
 * the noted triggers to `Refresh`, which moves their boxes, puts them in anew or forgets them.
 * `held_` remembers what was put in and where, because the collider's own layer and fixtures may
 * have changed by the time it is taken out.
 */
#include "engine/physics/TriggerTree.h"

namespace engine {
namespace {

b2AABB BoxOf(const b2Fixture& fixture, int child) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), child);
  return box;
}

}  // namespace

void TriggerTree::Forget(const Collider& collider) {
  const auto held = held_.find(&collider);
  if (held == held_.end()) return;
  TakeOut(held->second);
  held_.erase(held);
}

void TriggerTree::Update() {
  // The notes are emptied first, so one made during the loop waits for the next update.
  for (const Ref<Collider> trigger : std::exchange(noted_, {})) {
    if (trigger) Refresh(*trigger);
  }
}

void TriggerTree::Refresh(const Collider& trigger) {
  const bool present = trigger.isTrigger_ && trigger.inWorld() && trigger.native_->IsEnabled();
  if (!present) return Forget(trigger);
  // A trigger seen for the first time gets an empty entry here, from which `TakeOut` has nothing
  // to remove.
  Entry& entry = held_[&trigger];
  if (HoldsFixturesOf(entry, trigger) && entry.layer == trigger.object().layer()) return MoveProxies(entry);
  TakeOut(entry);
  PutIn(entry, trigger);
}

bool TriggerTree::HoldsFixturesOf(const Entry& entry, const Collider& trigger) {
  return std::ranges::equal(entry.fixtures, trigger.fixtures_, [](const auto& held, const b2Fixture* fixture) {
    // The number of children is compared too, since proxies were made for exactly that many.
    return held.first == fixture && held.second == fixture->GetShape()->GetChildCount();
  });
}

void TriggerTree::PutIn(Entry& entry, const Collider& trigger) {
  entry.layer = trigger.object().layer();
  b2DynamicTree& tree = trees_[entry.layer];
  for (b2Fixture* fixture : trigger.fixtures_) {
    const int children = fixture->GetShape()->GetChildCount();
    entry.fixtures.emplace_back(fixture, children);
    for (int child = 0; child < children; ++child) {
      entry.proxies.push_back({fixture, child, tree.CreateProxy(BoxOf(*fixture, child), fixture)});
    }
  }
  CountProxies(entry.layer, static_cast<int>(entry.proxies.size()));
}

void TriggerTree::TakeOut(Entry& entry) {
  for (const Proxy& proxy : entry.proxies) trees_[entry.layer].DestroyProxy(proxy.id);
  // The count is lowered before the list that gives its size is cleared.
  CountProxies(entry.layer, -static_cast<int>(entry.proxies.size()));
  entry.fixtures.clear();
  entry.proxies.clear();
}

// A layer stays occupied until its last proxy goes: with 3 and 1 proxies from two triggers, taking
// out the 3 leaves 1, and the bit stays.
void TriggerTree::CountProxies(int layer, int change) {
  proxyCounts_[layer] += change;
  const LayerMask own = LayerMask::Of({layer});
  occupied_ = proxyCounts_[layer] > 0 ? occupied_ | own : occupied_ & ~own;
}

void TriggerTree::MoveProxies(const Entry& entry) {
  b2DynamicTree& tree = trees_[entry.layer];
  for (const Proxy& proxy : entry.proxies) tree.MoveProxy(proxy.id, BoxOf(*proxy.fixture, proxy.child), b2Vec2_zero);
}

}  // namespace engine
