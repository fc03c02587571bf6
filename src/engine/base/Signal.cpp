/*
 * Holds a signal's subscriptions in the order they were made and calls them through `Guarded`.
 * Subscribers that have died are skipped, and their slots are cleared at the next `Subscribe`.
 */
#include "engine/base/Signal.h"

#include <algorithm>

namespace engine {

Subscription SignalBase::Subscribe(EntityId subscriber, Handler handler, MethodKey method) {
  // Shared by all signals, so a number from one never removes a subscription in another.
  static Subscription last = 0;
  std::erase_if(slots_, [](const Slot& slot) { return slot.dead(); });
  slots_.push_back({++last, subscriber, std::move(handler), method});
  return last;
}

void SignalBase::Unsubscribe(EntityId subscriber, MethodKey method) {
  const auto latest = std::find_if(slots_.rbegin(), slots_.rend(), [&](const Slot& slot) {
    return slot.subscriber == subscriber && slot.method == method;
  });
  if (latest != slots_.rend()) Remove(latest->subscription);
}

void SignalBase::Remove(Subscription subscription) {
  std::erase_if(slots_, [&](const Slot& slot) { return slot.subscription == subscription; });
}

void SignalBase::RemoveAll(const Entity* subscriber) {
  std::erase_if(slots_, [&](const Slot& slot) { return slot.subscriber == subscriber->entityId(); });
}

bool SignalBase::empty() const { return std::ranges::all_of(slots_, &Slot::dead); }

void SignalBase::AddAuthored(EntityId target, Handler handler) {
  Subscribe(target, std::move(handler));
  // `Subscribe` appends, so the last slot is the new one.
  slots_.back().authored = true;
}

// `original` must be another signal, since adding to the list being walked would invalidate the
// loop.
void SignalBase::CopyAuthored(const SignalBase& original, const Callback<EntityId(EntityId)>& counterpart) {
  for (const Slot& slot : original.slots_) {
    if (slot.authored) AddAuthored(counterpart(slot.subscriber), slot.handler);
  }
}

void SignalBase::Call(const void* arguments) {
  // A subscriber may change the list, or even destroy the signal: only the copy is touched from here on.
  const std::vector<Slot> subscribed = slots_;
  for (const Slot& slot : subscribed) {
    // Checked just before each call, as an earlier handler may have destroyed this subscriber. One
    // merely unsubscribed during the raise is still called.
    if (!slot.dead()) Guarded(slot.subscriber, [&] { slot.handler(slot.subscriber.Find(), arguments); });
  }
}

}  // namespace engine
