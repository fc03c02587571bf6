#include "engine/physics/TriggerTree.h"

namespace engine {
namespace {

b2AABB BoxOf(const b2Fixture& fixture, int child) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), child);
  return box;
}

}  // namespace

void TriggerTree::Update() {
  for (auto it = watched_.begin(); it != watched_.end();) {
    auto& [trigger, entry] = *it;
    if (!trigger || !trigger->isTrigger_) {
      TakeOut(entry);
      it = watched_.erase(it);
      continue;
    }
    // Fixtures made anew may come at the addresses of those they replace, which is harmless with as many children.
    const bool present = trigger->inWorld() && trigger->native_->IsEnabled();
    if (!present || !HoldsFixturesOf(entry, *trigger)) TakeOut(entry);
    if (present && entry.proxies.empty()) PutIn(entry, *trigger);
    // A trigger without a body is moved without being noted, so every one is looked at.
    for (const Proxy& proxy : entry.proxies) tree_.MoveProxy(proxy.id, BoxOf(*proxy.fixture, proxy.child), b2Vec2_zero);
    ++it;
  }
}

bool TriggerTree::HoldsFixturesOf(const Entry& entry, const Collider& trigger) {
  return std::ranges::equal(entry.fixtures, trigger.fixtures_, [](const auto& held, const b2Fixture* fixture) {
    return held.first == fixture && held.second == fixture->GetShape()->GetChildCount();
  });
}

void TriggerTree::PutIn(Entry& entry, const Collider& trigger) {
  for (b2Fixture* fixture : trigger.fixtures_) {
    const int children = fixture->GetShape()->GetChildCount();
    entry.fixtures.emplace_back(fixture, children);
    for (int child = 0; child < children; ++child) {
      entry.proxies.push_back({fixture, child, tree_.CreateProxy(BoxOf(*fixture, child), fixture)});
    }
  }
}

void TriggerTree::TakeOut(Entry& entry) {
  for (const Proxy& proxy : entry.proxies) tree_.DestroyProxy(proxy.id);
  entry = {};
}

}  // namespace engine
