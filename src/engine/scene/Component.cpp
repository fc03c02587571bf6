/*
 * Hands a component's requests to the systems that carry them out, Lifecycle for enabling and
 * destruction and Sequencer for sequences, and enters components in their transform's list of
 * watchers.
 */
#include "engine/scene/Component.h"

#include "engine/content/TypeInfo.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Sequencer.h"

namespace engine {
namespace {

// The parameters are taken by value because the coroutine's frame keeps them after CallAfter has
// returned.
Sequence Delayed(float seconds, Callback<void()> function) {
  co_await WaitSeconds(seconds);
  function();
}

}  // namespace

std::string Component::DebugName() const { return fmt::format("{} ({})", object_->path(), typeInfo_->name); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) System::Get<Lifecycle>().RefreshLive(*this);
}

RunningSequence Component::StartSequence(Sequence sequence) {
  return System::Get<Sequencer>().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() { System::Get<Sequencer>().StopAll(*this); }

RunningSequence Component::CallAfter(float seconds, Callback<void()> function) {
  return StartSequence(Delayed(seconds, std::move(function)));
}

void Component::DestroyComponent() { System::Get<Lifecycle>().ScheduleDestruction(*this, 0); }

void Component::WatchTransform() {
  std::vector<Component*>& watchers = transform().watchers_;
  // A second call adds no second entry. Lifecycle takes the entry out when the component is
  // destroyed.
  if (std::ranges::find(watchers, this) == watchers.end()) watchers.push_back(this);
  transform().localToWorld();  // Only a pose that has been read reports its next change.
}

}  // namespace engine
