#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/scene/System.h"

namespace engine {

/// Keeps the solver's world in step with the tree of objects.
class PhysicsWorld : public System, private b2DestructionListener {
 public:
  PhysicsWorld();
  static PhysicsWorld& Get() { return System::Get<PhysicsWorld>(); }

  /// Hands every change to transforms and shapes over to the solver.
  b2World& Sync();
  /// A body that leaves the world with its last owner.
  std::shared_ptr<b2Body> MakeNativeBody(Vec2 position, float degrees);
  b2World& native() { return world_; }
  /// Static and at the origin, for joints to the world.
  b2Body& anchor() { return *anchor_; }
  ContactTracker& contacts() { return contacts_; }
  /// The solver's body of each body in the world.
  template <class Visit>
  void ForEachNativeBody(Visit visit) const {
    for (const Body* body : bodies_) visit(std::as_const(*body->native_));
  }

  void Add(Body& body);
  void Remove(Body& body) { std::erase(bodies_, &body); }
  void Add(Joint& joint);
  void Remove(Joint& joint);
  void Queue(Body& body) { changedBodies_.emplace_back(&body); }
  void Queue(Collider& collider);
  void NoteNewParent() { bodiesSorted_ = false; }
  /// After a change in who may meet whom.
  void Refilter(const Collider& collider);

 private:
  void Step() override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  void WriteBack();

  ContactTracker contacts_;
  b2World world_;
  b2Body* anchor_;
  std::vector<Body*> bodies_;  ///< Parents before their descendants.
  bool bodiesSorted_ = true;
  std::vector<Ref<Joint>> joints_;  ///< Sorted, so that they are updated in the order they were made.
  std::vector<Ref<Body>> changedBodies_;
  std::vector<Ref<Collider>> changedColliders_;
};

template <class Visit>
void ForEachFixtureIn(const b2World& world, const b2AABB& area, Visit visit) {
  struct Query : b2QueryCallback {
    explicit Query(Visit& visit) : visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
      visit(fixture);
      return true;
    }
    Visit& visit;
  } query(visit);
  world.QueryAABB(&query, area);
}

/// The turn about z that one sees, whatever else the object is turned by.
inline float FlatAngle(const Transform& transform) { return Heading(XY(transform.up())) - 90; }

}  // namespace engine
