/*
 * Carries out an object's own operations, leaving creation, activation and destruction to
 * `Lifecycle` and the tree's links to its `Transform`. `Object::Add` comes through here in two
 * steps, `Attach` and then `Awaken`, with the caller's set-up between them. An object belongs to
 * one scene at a time, and `KeepAcrossScenes` hands its subtree over to the kept one.
 */
#include "engine/scene/Object.h"

#include "engine/content/TypeInfo.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneDirector.h"

namespace engine {
namespace {

// `Skip` tests only the children's own switches, so the starting object is listed even when
// inactive, and a child that is switched off hides everything below it.
void AppendSubtree(Object& object, Inactive inactive, std::vector<Object*>& all) {
  all.push_back(&object);
  for (const Transform* child : object.transform().children()) {
    if (inactive == Inactive::Include || child->object().activeSelf()) AppendSubtree(child->object(), inactive, all);
  }
}

}  // namespace

Object& Object::Create(std::string name, Transform* parent) {
  return (parent ? parent->object().scene() : Scenes::active()).CreateObject(std::move(name), parent);
}

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::path() const { return (parent() ? parent()->path() : "") + "/" + name_; }

Object* Object::Find(std::string_view path) const {
  const Transform* found = transform_.Find(path);
  return found ? &found->object() : nullptr;
}

void Object::SetLayer(int layer) {
  if (layer < 0 || layer >= layerCount) Fail("there is no layer {}", layer);
  // The new layer is stored before the notices go out, and setting the same layer again sends
  // none.
  if (std::exchange(layer_, layer) != layer) Notify([](Component& component) { component.OnLayerChanged(); });
}

void Object::SetActive(bool active) {
  activeSelf_ = active;
  if (!destroyed()) System::Get<Lifecycle>().RefreshActive(*this);
}

std::vector<Object*> Object::Subtree(Inactive inactive) const {
  std::vector<Object*> all;
  AppendSubtree(transform_.object(), inactive, all);
  return all;
}

void Object::Notify(const Callback<void(Component&)>& notice) const {
  // By index: a notice may add components, and none leaves before the frame's end.
  const size_t count = components_.size();
  // With three components, one of which adds a fourth, the loop still ends after the third.
  for (size_t i = 0; i < std::min(count, components_.size()); ++i) {
    Component& component = *components_[i];
    if (component.awake_) Guarded(component.entityId(), [&] { notice(component); });
  }
}

void Object::KeepAcrossScenes() {
  transform_.SetParent(nullptr);
  Scene& kept = System::Get<SceneDirector>().keptScene();
  if (scene_ == &kept || destroyed()) return;
  // `scene_` names the old scene until `Adopt` changes it, so the root must leave the old list
  // first.
  std::erase(scene_->roots_, &transform_);
  kept.roots_.push_back(&transform_);
  kept.Adopt(*this);
}

void Object::Destroy(float delay) { System::Get<Lifecycle>().ScheduleDestruction(*this, delay); }

void Object::ThrowMissing(const std::type_info& type) const { Fail("{} has no {}", path(), Types::NameOf(type)); }

Component& Object::Attach(const std::type_info& type) {
  const TypeInfo* info = Types::Find(type);
  if (!info) Fail("{} lacks its ENGINE_COMPONENT", Types::NameOf(type));
  return Lifecycle::Attach(*this, *info);
}

void Object::Awaken(Component& component) {
  Lifecycle& lifecycle = System::Get<Lifecycle>();
  lifecycle.Create(std::vector{&component});
  lifecycle.StartEagerOnes({&component});
}

void Object::MarkDestroyedWithTransform() {
  // `Scene` asks the transform whether a parent is destroyed, so both marks must be set together.
  MarkDestroyed();
  transform_.MarkDestroyed();
}

}  // namespace engine
