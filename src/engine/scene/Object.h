#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeTable.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Scene;

namespace detail {
/// Records, as the program starts, each component class that code adds with `Object::Add`: the content check counts
/// those as used even where no scene places them.
bool MarkAddedByCode(const std::type_info& type);
template <class T>
inline const bool addedByCode = MarkAddedByCode(typeid(T));
}  // namespace detail
struct TypeInfo;

enum class Inactive { Skip, Include };

/// A named node of a scene's tree that carries components.
class Object final : public Entity {
 public:
  /// An empty, active object at its parent's origin, or at the root of the active scene.
  static Object& Create(std::string name, Transform* parent = nullptr);
  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// "/Hall/Gate".
  std::string path() const;
  std::string DebugName() const override { return path(); }
  Transform& transform() const { return transform_; }
  Object* parent() const { return transform_.parent() ? &transform_.parent()->object() : nullptr; }
  Scene& scene() const { return *scene_; }
  /// Follows a path such as "Mesh/Face", "../Door" or "/Hall/Lever"; null if it leads nowhere.
  Object* Find(std::string_view path) const;

  int layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  /// Its own switch; `active` also needs every ancestor's.
  bool activeSelf() const { return activeSelf_; }
  bool active() const { return active_; }
  /// Deactivating stops the sequences of everything below, at their next wait.
  void SetActive(bool active);

  /// The first component that is a `T`, which may be a base class or an interface; null if there is none.
  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (T* found = As<T>(component)) return found;
    }
    return nullptr;
  }
  /// Like `Get`, but throws if there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissing(typeid(T));
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }
  /// Appends the components that are a `T`, so that a caller may keep the room from one call to the next.
  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (Component* component : components_) {
      if (T* found = As<T>(component)) all.push_back(found);
    }
  }
  /// These search this object first, then its descendants depth first, or its ancestors.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    const std::vector<T*> all = GetAllInChildren<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    for (const Object* object : Subtree(inactive)) object->Collect(all);
    return all;
  }
  template <class T>
  T* GetInParent() const {
    for (const Object* object = this; object; object = object->parent()) {
      if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<Component*>& components() const { return components_; }
  /// Changes whenever a component is added or taken away, so that what is worked out from the list can be kept.
  uint32_t componentsVersion() const { return componentsVersion_; }
  /// This object and its descendants, depth first.
  std::vector<Object*> Subtree(Inactive inactive = Inactive::Include) const;

  /// Adds a component and runs its `OnCreate`.
  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }
  /// The same, with `setUp` filling in its fields before `OnCreate`.
  template <class T, class SetUp>
  T& Add(SetUp setUp) {
    [[maybe_unused]] const bool counted = detail::addedByCode<T>;
    T& component = static_cast<T&>(Attach(typeid(T)));
    setUp(component);
    Awaken(component);
    return component;
  }

  /// Sends a notice such as a contact to each created component, enabled or not, catching faults one by one.
  void Notify(const Callback<void(Component&)>& notice) const;

  /// Makes it a root that survives scene changes.
  void KeepAcrossScenes();
  /// Destroys it and its descendants at the end of the frame, or of the first frame `delay` scaled seconds from now.
  void Destroy(float delay = 0);

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Scene;
  friend class Transform;

  Object(Scene& scene, std::string name);
  /// The component as a `T`, or null. A `dynamic_cast` walks the classes' tree comparing their names, which was a
  /// fifth of the game's frame, and its answer for one class never changes: so each class is asked once. One that is
  /// a `T` then takes a plain cast, unless `T` is an interface beside `Component`. `Base` is always `Component`, which
  /// is only declared here.
  template <class T, class Base>
  static T* As(Base* component) {
    const std::type_info* type = &typeid(*component);
    // Mostly asked of its own class, which needs no lookup.
    if constexpr (std::is_base_of_v<Base, T>) {
      if (type == &typeid(T)) return static_cast<T*>(component);
    }
    thread_local TypeTable<bool> isOne;
    if (!isOne.Get(*type, [&] { return dynamic_cast<T*>(component) != nullptr; })) return nullptr;
    if constexpr (std::is_base_of_v<Base, T>) {
      return static_cast<T*>(component);
    } else {
      return dynamic_cast<T*>(component);
    }
  }
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  Component& Attach(const std::type_info& type);
  void Awaken(Component& component);
  void MarkDestroyedWithTransform();

  Scene* scene_;
  size_t indexInScene_ = 0;
  std::string name_;
  std::string tag_;
  mutable Transform transform_{*this};
  std::vector<Component*> components_;
  std::vector<std::unique_ptr<Component>> owned_;  ///< Destroyed components too, which stay readable.
  uint32_t componentsVersion_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = true;
};

}  // namespace engine
