/*
 * Takes components from attachment to destruction and sends their callbacks in the order of their
 * classes. Create sets awake_, and RefreshLive derives live_ from it and from the active and
 * enabled flags. A component that goes live before it has started waits in dueToStart_, and Start
 * then enters it in the phase lists. Callbacks can change all this while a list is being walked,
 * so new entries wait in `joining`, requested destruction waits in doomed_, and the flags change
 * before the callbacks they guard.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/content/TypeInfo.h"
#include "engine/scene/Sequencer.h"

namespace engine {
namespace {

void Send(Component& component, void (Component::*callback)()) {
  Guarded(component.entityId(), [&] { (component.*callback)(); });
}

// The id breaks ties within a class, because the sort itself doesn't keep equal elements in order.
void SortBy(Order TypeInfo::* order, std::vector<Component*>& components) {
  std::ranges::sort(components, {}, [order](const Component* component) {
    return std::pair(component->typeInfo().*order, component->entityId());
  });
}

// Returns a copy, so callbacks may add or remove components while the caller walks it.
std::vector<Component*> ComponentsOf(const std::vector<Object*>& objects) {
  std::vector<Component*> components;
  for (const Object* object : objects) std::ranges::copy(object->components(), std::back_inserter(components));
  return components;
}

}  // namespace

ENGINE_SYSTEM(Lifecycle);

// Only builds and links the component; `OnCreate` is left to Create.
Component& Lifecycle::Attach(Object& object, const TypeInfo& type) {
  if (!type.makeComponent) Fail("{} is not a component that can be made", type.name);
  if (object.destroyed()) Fail("{} can't be added to the destroyed {}", type.name, object.name());
  Component& component = *object.owned_.emplace_back(type.makeComponent());
  component.object_ = &object;
  component.typeInfo_ = &type;
  object.components_.push_back(&component);
  ++object.componentsVersion_;
  return component;
}

void Lifecycle::Create(const std::vector<Object*>& objects) { Create(ComponentsOf(objects)); }

void Lifecycle::Create(std::vector<Component*> components) {
  SortBy(&TypeInfo::creationOrder, components);
  ++creationDepth_;
  for (Component* component : components) {
    // Skips what has been created already, for instance by a nested call from an `OnCreate`.
    if (std::exchange(component->created_, true)) continue;
    Send(*component, &Component::OnCreate);
    // Set after `OnCreate`, so `OnEnabled` can't come before it.
    component->awake_ = true;
    RefreshLive(*component);
  }
  --creationDepth_;
}

void Lifecycle::CreateDuringPlay(const std::vector<Object*>& objects) {
  const std::vector<Component*> components = ComponentsOf(objects);
  Create(components);
  StartEagerOnes(components);
}

void Lifecycle::StartEagerOnes(std::vector<Component*> components) {
  // Nothing starts while a tree is still being created.
  if (creationDepth_ > 0) return;
  SortBy(&TypeInfo::order, components);
  // Finds the last component in class order that asks for an early start and still needs it. If
  // classes of order 10, 20 and 30 are live and just the one at 20 is eager, 10 and 20 start now
  // and 30 waits for StartDue.
  const auto last = std::find_if(components.rbegin(), components.rend(), [](const Component* component) {
    return component->typeInfo().startsOnActivation && component->live_ && !component->started_;
  });
  if (last == components.rend()) return;
  // An early start still comes after those of the classes that it builds on.
  const Order limit = (*last)->typeInfo().order;
  for (Component* component : components) {
    if (component->typeInfo().order < limit || component->typeInfo().startsOnActivation) Start(*component);
  }
}

void Lifecycle::StartDue() {
  // An `OnStart` may bring more components to life, so this goes on until none are waiting. Those
  // destroyed in the meantime have an empty Ref and drop out.
  while (!dueToStart_.empty()) {
    std::vector<Component*> due;
    for (const Ref<Component> component : std::exchange(dueToStart_, {})) {
      if (component) due.push_back(component.get());
    }
    SortBy(&TypeInfo::order, due);
    for (Component* component : due) Start(*component);
  }
}

void Lifecycle::Start(Component& component) {
  // The test of live_ comes first, so a component disabled before its start stays unstarted and is
  // queued again when enabled. started_ also covers a component that was queued twice.
  if (!component.live_ || std::exchange(component.started_, true)) return;
  Send(component, &Component::OnStart);
  if (component.live_) Schedule(component);
}

void Lifecycle::Schedule(Component& component) {
  for (size_t phase = 0; phase < phases_.size(); ++phase) {
    const int bit = 1 << phase;
    // Listed phases would be entered twice, and skipped ones have no override to call.
    if ((component.listedPhases_ | component.skippedPhases_) & bit) continue;
    component.listedPhases_ |= bit;
    phases_[phase].joining.push_back({static_cast<int>(component.typeInfo().order), &component});
  }
}

void Lifecycle::RefreshActive(Object& root) {
  const auto shouldBeActive = [](const Object& o) { return o.activeSelf_ && (!o.parent() || o.parent()->active_); };
  if (root.active_ == shouldBeActive(root)) return;
  std::vector<Object*> changed;
  // The parent must come before its children here, because a child's state is worked out from the
  // parent's new one. Objects whose state stays the same are left out, such as those switched off
  // themselves.
  for (Object* object : root.Subtree()) {
    if (std::exchange(object->active_, shouldBeActive(*object)) != shouldBeActive(*object)) changed.push_back(object);
  }
  const bool activated = root.active_;
  std::vector<Component*> components = ComponentsOf(changed);
  SortBy(&TypeInfo::order, components);
  if (!activated) {
    // Deactivation runs in reverse class order and ends the sequences before any `OnDisabled`.
    std::ranges::reverse(components);
    for (Component* component : components) System::Get<Sequencer>().StopAll(*component);
  }
  for (Component* component : components) RefreshLive(*component);
  if (activated) StartEagerOnes(std::move(components));
}

// Call this after any change to awake_, enabled_ or the object's active state. It sends a callback
// only when the outcome differs from live_.
void Lifecycle::RefreshLive(Component& component) {
  const bool live = component.awake_ && component.activeAndEnabled();
  if (std::exchange(component.live_, live) == live) return;
  if (!live) return Send(component, &Component::OnDisabled);
  if (component.started_) {
    Schedule(component);
  } else {
    dueToStart_.emplace_back(&component);
  }
  Send(component, &Component::OnEnabled);
}

void Lifecycle::Call(Component::Phase phase, void (Component::*callback)()) {
  StartDue();
  auto& [sorted, joining] = phases_[static_cast<int>(phase)];
  if (!joining.empty()) {
    // Sorts just the newcomers and merges them into the sorted list, which spares a full sort
    // every frame.
    std::sort(joining.begin(), joining.end());
    const auto firstNew = sorted.insert(sorted.end(), joining.begin(), joining.end());
    std::inplace_merge(sorted.begin(), firstNew, sorted.end());
    joining.clear();
  }
  const int bit = 1 << static_cast<int>(phase);
  // Calls and weeds out in one pass. The callbacks may schedule others, but those go to `joining`
  // and leave this list alone.
  std::erase_if(sorted, [&](const Scheduled& entry) {
    Component* component = entry.component.get();
    if (!component) return true;
    if (component->live_) Send(*component, callback);
    // The default callback sets the skipped bit during the call above, so a component without an
    // override leaves after one call. Clearing the listed bit lets a disabled one return when it
    // goes live again.
    const bool leaves = !component->live_ || (component->skippedPhases_ & bit);
    if (leaves) component->listedPhases_ &= ~bit;
    return leaves;
  });
}

size_t Lifecycle::scheduledCount() const {
  size_t count = 0;
  for (const PhaseList& list : phases_) count += list.sorted.size() + list.joining.size();
  return count;
}

void Lifecycle::ScheduleDestruction(const Entity& objectOrComponent, float delay) {
  // Time 0 is due at the next DestroyDue. With a delay of 3 at time 12, it is due at 15.
  doomed_.push_back({objectOrComponent.entityId(), delay > 0 ? Time::now() + delay : 0});
}

void Lifecycle::DestroyDue() {
  const auto isDue = [](const Doomed& doomed) { return doomed.time <= Time::now() || !doomed.entity.FindAlive(); };
  // The list grows when one destruction asks for another.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    // Looked up by index and id each time, since the list may move as it grows and an earlier
    // entry may have destroyed this entity.
    Entity* entity = isDue(doomed_[i]) ? doomed_[i].entity.FindAlive() : nullptr;
    if (auto* object = dynamic_cast<Object*>(entity)) DestroyNow(object->Subtree());
    if (auto* component = dynamic_cast<Component*>(entity)) DestroyNow(std::vector{component});
  }
  std::erase_if(doomed_, isDue);
}

void Lifecycle::TearDown(Scene& scene) {
  while (!scene.roots().empty()) DestroyNow(scene.AllObjects());
}

void Lifecycle::DestroyNow(const std::vector<Object*>& objects) {
  // The callbacks run while the objects are still linked and unmarked, so they can use the tree.
  // From the marking on, Attach refuses to add to these objects.
  DestroyNow(ComponentsOf(objects));
  for (Object* object : objects) object->MarkDestroyedWithTransform();
  std::vector<Object*> latecomers;
  for (Object* object : objects) {
    Transform& transform = object->transform();
    // Only the top of a dying tree is taken from its siblings; an object below it stays linked to
    // its destroyed parent.
    if (!transform.parent() || !transform.parent()->destroyed()) std::erase(transform.siblings(), &transform);
    for (const Transform* child : transform.children()) {
      if (!child->destroyed()) std::ranges::copy(child->object().Subtree(), std::back_inserter(latecomers));
    }
    object->active_ = false;
  }
  // An `OnDestroy` may have added to the dying tree.
  DestroyNow(ComponentsOf(objects));
  if (!latecomers.empty()) DestroyNow(latecomers);
}

void Lifecycle::DestroyNow(std::vector<Component*> components) {
  // In reverse class order, so that what a component builds on outlasts it.
  SortBy(&TypeInfo::creationOrder, components);
  std::ranges::reverse(components);
  for (Component* component : components) {
    // Cleared first, so RefreshLive sends `OnDisabled` before `OnDestroy`, and a component that
    // was never created gets neither.
    const bool wasAwake = std::exchange(component->awake_, false);
    RefreshLive(*component);
    if (wasAwake) Send(*component, &Component::OnDestroy);
  }
  // A second loop, so that during the callbacks all the components of the batch are still
  // attached.
  for (Component* component : components) {
    System::Get<Sequencer>().StopAll(*component);
    component->MarkDestroyed();
    std::erase(component->object_->components_, component);
    ++component->object_->componentsVersion_;
    std::erase(component->transform().watchers_, component);
  }
}

}  // namespace engine
