#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/System.h"

namespace engine {

/// Takes components from creation through start and the per-frame calls to destruction, in class order.
class Lifecycle : public System {
 public:
  /// Adds a component without creating it, so that a whole tree can be linked first.
  static Component& Attach(Object& object, const TypeInfo& type);
  /// Runs the `OnCreate`s of these objects' new components. Their starts are then due.
  void Create(const std::vector<Object*>& objects);
  void Create(std::vector<Component*> components);
  /// The same during play, when some classes also start at once.
  void CreateDuringPlay(const std::vector<Object*>& objects);
  void StartEagerOnes(std::vector<Component*> components);
  void StartDue();

  void RefreshActive(Object& root);
  /// Brings the component in line with its own switch and its object's.
  void RefreshLive(Component& component);

  void CallPhysicsStep() { Call(Component::Phase::PhysicsStep, &Component::OnPhysicsStep); }
  void CallUpdate() { Call(Component::Phase::Update, &Component::OnUpdate); }
  void CallAfterFrame() { Call(Component::Phase::AfterFrame, &Component::OnAfterFrame); }
  /// How many components the three per-frame lists hold.
  size_t scheduledCount() const;

  void ScheduleDestruction(const Entity& objectOrComponent, float delay);
  void DestroyDue();
  /// Destroys every object of the scene now. Its memory stays until the scene itself goes.
  void TearDown(Scene& scene);

 private:
  struct Scheduled {
    int order;
    Ref<Component> component;

    friend bool operator<(const Scheduled& a, const Scheduled& b) {
      return a.order != b.order ? a.order < b.order : a.component < b.component;
    }
  };
  struct PhaseList {
    std::vector<Scheduled> sorted;
    std::vector<Scheduled> joining;
  };
  struct Doomed {
    EntityId entity;
    float time;
  };

  void Start(Component& component);
  void Schedule(Component& component);
  void Call(Component::Phase phase, void (Component::*callback)());
  void DestroyNow(const std::vector<Object*>& objects);
  void DestroyNow(std::vector<Component*> components);

  std::vector<Ref<Component>> dueToStart_;
  std::array<PhaseList, 3> phases_;
  std::vector<Doomed> doomed_;
  int creationDepth_ = 0;
};

}  // namespace engine
