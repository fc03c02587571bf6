/*
 * Runs the physics step and holds the queues that feed it. Changes to transforms and shapes wait
 * in lists until Sync hands them to the solver, either at a step or when a query needs them. A
 * step then updates the joints, moves the bodies, writes their poses back to the transforms and
 * reports contacts.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

int DepthOf(const Transform& transform) { return transform.parent() ? DepthOf(*transform.parent()) + 1 : 0; }

}  // namespace

ENGINE_SYSTEM(PhysicsWorld);

PhysicsWorld::PhysicsWorld() : world_(ToNative(Physics::gravity)) {
  world_.SetContactListener(&contacts_);
  world_.SetContactFilter(&contacts_);
  world_.SetDestructionListener(this);
  const b2BodyDef still;
  anchor_ = world_.CreateBody(&still);
}

std::shared_ptr<b2Body> PhysicsWorld::MakeNativeBody(Vec2 position, float degrees) {
  b2BodyDef definition;
  definition.position = ToNative(position);
  definition.angle = degrees * degToRad;
  // The deleter uses this world, so no owner may outlive it. Destroying a body also destroys the
  // joints attached to it, which arrive at SayGoodbye.
  return {world_.CreateBody(&definition), [this](b2Body* body) { world_.DestroyBody(body); }};
}

void PhysicsWorld::Add(Joint& joint) {
  const Ref<Joint> added = &joint;
  const auto at = std::lower_bound(joints_.begin(), joints_.end(), added);
  if (at == joints_.end() || *at != added) joints_.insert(at, added);
}

void PhysicsWorld::Remove(Joint& joint) {
  const Ref<Joint> removed = &joint;
  const auto at = std::lower_bound(joints_.begin(), joints_.end(), removed);
  if (at != joints_.end() && *at == removed) joints_.erase(at);
}

void PhysicsWorld::Add(Body& body) {
  bodies_.push_back(&body);
  bodiesSorted_ = false;
}

void PhysicsWorld::Queue(Collider& collider) {
  if (collider.running_ && !std::exchange(collider.queued_, true)) changedColliders_.emplace_back(&collider);
}

void PhysicsWorld::Refilter(const Collider& collider) {
  if (!collider.native_) return;
  for (b2Fixture* fixture : collider.fixtures_) fixture->Refilter();
  // The solver doesn't filter a contact again while both its bodies sleep or are static. If a
  // sleeping box is to fall through its floor, waking the static floor does nothing; the box has
  // to be woken.
  for (b2ContactEdge* edge = collider.native_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  collider.native_->SetAwake(true);
  contacts_.NoteChanged(const_cast<Collider&>(collider));
}

b2World& PhysicsWorld::Sync() {
  if (changedBodies_.empty() && changedColliders_.empty()) return world_;
  for (const Ref<Body> body : std::exchange(changedBodies_, {})) {
    if (body && body->native_ && body->transformChanged_) body->TakePoseFromTransform();
  }
  // This list is taken only after the bodies are done, so colliders queued by that loop are still
  // handled now. Those queued from here on wait for the next Sync.
  for (const Ref<Collider> collider : std::exchange(changedColliders_, {})) {
    if (!collider) continue;
    collider->queued_ = false;
    if (collider->running_) collider->Refit();
  }
  return world_;
}

void PhysicsWorld::Step() {
  Sync();
  // By place, so that a joint switched on or off meanwhile can't leave the loop reading freed room.
  for (size_t i = 0; i < joints_.size(); ++i) {
    const Ref<Joint> joint = joints_[i];
    Guarded(joint.id(), [&] { joint->Update(); });
  }
  for (Body* body : bodies_) body->BeginMove(Time::step());
  // Otherwise a body whose type has just changed would go one step without its contacts.
  const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
  world_.Step(Time::step(), velocityIterations, positionIterations);
  for (Body* body : bodies_) body->EndMove();
  WriteBack();
  contacts_.Report(Sync());
}

void PhysicsWorld::WriteBack() {
  if (!std::exchange(bodiesSorted_, true)) {
    // Moving a parent carries its children along. If a child were placed at 5 before its parent
    // moved by 1, it would end up at 6.
    std::ranges::stable_sort(bodies_, {}, [](const Body* body) { return DepthOf(body->transform()); });
  }
  for (Body* body : bodies_) {
    // A body at rest that isn't dynamic is carried along by its parent instead.
    if (body->movesItself()) Guarded(body->entityId(), [&] { body->Show(body->truePose()); });
  }
}

// The user data holds the address of the owner's pointer to the joint. Clearing it keeps the owner
// from using a joint that the solver has destroyed along with a body.
void PhysicsWorld::SayGoodbye(b2Joint* joint) { *reinterpret_cast<b2Joint**>(joint->GetUserData().pointer) = nullptr; }

}  // namespace engine
