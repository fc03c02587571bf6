#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Entity;

/// Names an entity for as long as it is in memory, and nothing afterwards. Ids rise in order of creation.
struct EntityId {
  uint32_t serial = 0;  ///< 0 is nobody.
  uint32_t slot = 0;

  /// The entity, destroyed or not, while it is in memory.
  Entity* Find() const;
  /// The entity unless it is destroyed.
  Entity* FindAlive() const;
  /// Like `Find`, but throws a `GameError` where that gives null.
  Entity& Require() const;
  friend auto operator<=>(EntityId, EntityId) = default;
};

/// What a `Ref` can name: an object, a transform or a component.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  EntityId entityId() const { return entityId_; }
  bool destroyed() const { return destroyed_; }
  /// Where it is, for faults: "/Hall/Gate (Gate)".
  virtual std::string DebugName() const = 0;

 protected:
  void MarkDestroyed() { destroyed_ = true; }

 private:
  EntityId entityId_;
  bool destroyed_ = false;
};

/// A weak link to an object, transform or component, or to an interface that a component implements.
/// It tests false from its target's destruction on, yet can be read through until the target's scene unloads.
/// Using one that is unset, or whose scene is gone, throws. `T` may be incomplete wherever the link isn't followed.
/// Links order by their targets' creation, so a `std::map` keyed by them iterates the same way in every run.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? IdOf(*target) : EntityId{}) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(Ref<U> other) : id_(other.id()) {}
  /// For the engine, which knows that `id` names a `T`.
  static Ref FromId(EntityId id) {
    Ref ref;
    ref.id_ = id;
    return ref;
  }

  explicit operator bool() const { return id_.FindAlive() != nullptr; }
  T* operator->() const { return Cast(&id_.Require()); }
  T& operator*() const { return *Cast(&id_.Require()); }
  /// Null wherever the link tests false.
  T* get() const { return Cast(id_.FindAlive()); }
  /// The same target as another type; unset when it isn't one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(id_.FindAlive());
  }
  EntityId id() const { return id_; }

  friend bool operator==(Ref a, Ref b) { return a.id_ == b.id_; }
  friend bool operator==(Ref a, std::nullptr_t) { return !a; }
  friend bool operator<(Ref a, Ref b) { return a.id_ < b.id_; }

 private:
  static EntityId IdOf(T& target) {
    if constexpr (std::is_base_of_v<Entity, T>) {
      return static_cast<const Entity&>(target).entityId();
    } else {
      return dynamic_cast<const Entity&>(target).entityId();
    }
  }
  static T* Cast(Entity* entity) {
    if constexpr (std::is_base_of_v<Entity, T>) {
      return static_cast<T*>(entity);
    } else {
      return dynamic_cast<T*>(entity);
    }
  }

  EntityId id_;
};

namespace detail {
struct EntitySlot {
  Entity* entity = nullptr;
  uint32_t serial = 0;
};
extern std::vector<EntitySlot>& entitySlots;
[[noreturn]] void ThrowBadRef(EntityId id);
/// Logs the exception being handled as a fault of `where`.
void ReportCaught(EntityId where);
}  // namespace detail

inline Entity* EntityId::Find() const {
  if (serial == 0) return nullptr;
  const detail::EntitySlot& entry = detail::entitySlots[slot];
  return entry.serial == serial ? entry.entity : nullptr;
}

inline Entity* EntityId::FindAlive() const {
  Entity* entity = Find();
  return entity && !entity->destroyed() ? entity : nullptr;
}

inline Entity& EntityId::Require() const {
  Entity* entity = Find();
  if (!entity) detail::ThrowBadRef(*this);
  return *entity;
}

/// The edge of a callback: runs it, and logs what it throws as a fault of `where`, but for a `BrokenContent`, which
/// goes on to end the run.
template <class Function>
void Guarded(EntityId where, Function&& function) {
  try {
    function();
  } catch (...) {
    detail::ReportCaught(where);
  }
}

}  // namespace engine
