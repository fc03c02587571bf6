/*
 * Ties an object's transform to a Box2D body, in both directions. Settings live in fields, so they
 * can be set before the native body exists, and are copied over by ApplySettings, ApplyMass and
 * ApplyFreeze. An edited transform queues the body with PhysicsWorld, and TakePoseFromTransform
 * turns the edit into a teleport; Show writes the body's pose back. shown_ and shownFrom_ record
 * that last write, which tells outside edits from the body's own. Requested moves wait for
 * BeginMove, which turns them into velocities, and EndMove puts the earlier velocities back.
 */
#include "engine/physics/Body.h"

#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// A transform that differs from what physics wrote by less than this has only been rounded.
constexpr float positionNoise = 2e-4f;
// In degrees, like every angle here that is not handed straight to Box2D.
constexpr float angleNoise = 1e-2f;
constexpr float lightestMass = 1e-4f;

b2Vec2 Finite(Vec2 v) {
  if (!IsFinite(v)) Fail("a body was given a vector that is not finite");
  return ToNative(v);
}

// Goes through the vector version to share its check; both components hold the same number.
float Finite(float v) { return Finite(Vec2(v)).x; }

}  // namespace

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
  type.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}
ENGINE_ASSET(PhysicsMaterial);

void Body::Describe(Type<Body>& type) {
  type.Order(Order::Engine).Shorthand("type").Field("type", &Body::type_).Field("simulated", &Body::simulated_);
  type.Field("mass", &Body::mass_).Field("centerOfMass", &Body::centerOfMass_).Field("material", &Body::material);
  type.Field("drag", &Body::drag_).Field("angularDrag", &Body::angularDrag_);
  type.Field("gravityScale", &Body::gravityScale_).Field("freezeRotation", &Body::freezeRotation_);
  type.Field("freezeX", &Body::freezeX_).Field("freezeY", &Body::freezeY_);
  type.Field("continuous", &Body::continuous_);
  type.Field("canSleep", &Body::canSleep_);
  type.Action("SetType", &Body::SetType).Action("SetSimulated", &Body::SetSimulated);
}
ENGINE_COMPONENT(Body);

void Body::OnCreate() {
  // synced() may have created the native body already, ahead of the regular call.
  if (native_) return;
  shown_ = shownFrom_ = {transform().position2(), DeltaAngle(0, FlatAngle(transform()))};
  native_ = PhysicsWorld::Get().MakeNativeBody(shown_.position, shown_.angle);
  PhysicsWorld::Get().Add(*this);
  WatchTransform();
  ApplySettings();
  ApplyFreeze();
  RefitColliders();
}

void Body::OnEnabled() {
  running_ = true;
  ApplySettings();
}

void Body::OnDisabled() {
  running_ = false;
  native_->SetLinearVelocity({0, 0});
  native_->SetAngularVelocity(0);
  ApplySettings();
}

void Body::OnDestroy() {
  // Loops over a copy, so that a collider may leave colliders_ while it detaches.
  for (Collider* collider : std::vector(colliders_)) collider->Detach();
  PhysicsWorld::Get().Remove(*this);
  native_.reset();
  RefitColliders();
}

void Body::RefitColliders() {
  for (Collider* collider : object().GetAllInChildren<Collider>()) collider->Reshape();
}

void Body::OnTransformChanged() {
  // Only the first change queues the body. Later ones find the flag set, until
  // TakePoseFromTransform or Show clears it.
  if (!std::exchange(transformChanged_, true)) PhysicsWorld::Get().Queue(*this);
}

void Body::OnParentChanged() { PhysicsWorld::Get().NoteNewParent(); }

b2Body& Body::synced() {
  if (!native_ && destroyed()) Fail("{} is destroyed", DebugName());
  // A joint may ask before this body's turn in the creation of their tree.
  if (!native_) OnCreate();
  PhysicsWorld::Get().Sync();
  return *native_;
}

void Body::ApplySettings() {
  if (!native_) return;
  // Indexed by BodyType, so the order here must match that enumeration.
  constexpr std::array nativeTypes{b2_dynamicBody, b2_kinematicBody, b2_staticBody};
  const b2BodyType nativeType = nativeTypes[static_cast<int>(type_)];
  if (native_->GetType() != nativeType || native_->IsEnabled() != inWorld()) {
    // Has to come before the type or enabled state changes, since Box2D drops the body's contacts
    // as it makes such a change.
    for (Collider* collider : colliders_) PhysicsWorld::Get().contacts().NoteChanged(*collider);
    native_->SetType(nativeType);
    native_->SetEnabled(inWorld());
    native_->SetAwake(true);
  }
  native_->SetLinearDamping(std::max(drag_, 0.f));
  native_->SetAngularDamping(std::max(angularDrag_, 0.f));
  native_->SetGravityScale(gravityScale_);
  native_->SetFixedRotation(freezeRotation_);
  native_->SetBullet(continuous_);
  native_->SetSleepingAllowed(canSleep_);
  // Must come last: Box2D recomputes the mass from the fixtures when the type or the fixed
  // rotation changes, which would overwrite ours.
  ApplyMass();
}

// Spreads mass_ evenly over the solid fixtures. Measured at density 1, a fixture's mass is its
// area; overlapping fixtures count twice and sensors not at all. Without any area, the center
// falls back to the origin and the inertia per mass to 1.
void Body::ApplyMass() {
  float area = 0, spread = 0;
  Vec2 center(0);
  for (const b2Fixture* fixture = native_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    center += piece.mass * FromNative(piece.center);
    spread += piece.I;
  }
  if (area > 0) center /= area;
  // Box2D gives each piece's inertia about the body's origin, so the center's squared distance is
  // taken off. A 2 by 2 box centered at (1, 0) has area 4 and spread 6.67: 1.67 - 1 leaves 0.67
  // about its own center.
  const float inertiaPerMass = area > 0 ? std::max(spread / area - SqrLength(center), 1e-3f) : 1;
  center = centerOfMass_.value_or(center);
  const float mass = std::max(mass_, lightestMass);
  // The margin keeps the solver's own subtraction of the offset from rounding down to nothing.
  const b2MassData whole{mass, ToNative(center), mass * (inertiaPerMass + SqrLength(center) * 1.00001f)};
  native_->SetMassData(&whole);
}

// The solver has no locked axes: a joint to the world that leaves the rest free stands in for them.
void Body::ApplyFreeze() {
  if (!native_) return;
  PhysicsWorld& world = PhysicsWorld::Get();
  // The old joint holds the old axis and place, so it goes first; the field stays null if nothing
  // is frozen any more.
  if (freezeJoint_) world.native().DestroyJoint(std::exchange(freezeJoint_, nullptr));
  b2RevoluteJointDef pin;
  pin.Initialize(&world.anchor(), native_.get(), native_->GetPosition());
  b2WheelJointDef rail;
  // A wheel joint lets the body slide along one axis and turn freely. Freezing x therefore takes
  // the upward axis, and freezing y the one to the right.
  rail.Initialize(&world.anchor(), native_.get(), native_->GetPosition(), ToNative(freezeX_ ? up2 : right2));
  b2JointDef& definition = freezeX_ && freezeY_ ? static_cast<b2JointDef&>(pin) : rail;
  // The joint carries the address of this field, which stays good only while the Body keeps its
  // place in memory.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&freezeJoint_);
  if (freezeX_ || freezeY_) freezeJoint_ = world.native().CreateJoint(&definition);
}

void Body::SetType(BodyType type) {
  if (std::exchange(type_, type) != type) ApplySettings();
}

void Body::SetSimulated(bool simulated) {
  if (std::exchange(simulated_, simulated) != simulated) ApplySettings();
}

void Body::SetMass(float mass) {
  // Finite checks the number before the exchange stores it. An unchanged value skips the native
  // update.
  if (std::exchange(mass_, Finite(mass)) != mass) ApplySettings();
}

void Body::SetDrag(float drag) {
  if (std::exchange(drag_, Finite(drag)) != drag) ApplySettings();
}

void Body::SetAngularDrag(float drag) {
  if (std::exchange(angularDrag_, Finite(drag)) != drag) ApplySettings();
}

void Body::SetGravityScale(float scale) {
  if (std::exchange(gravityScale_, Finite(scale)) == scale) return;
  ApplySettings();
  // Box2D applies no gravity to a sleeping body, so without this it would hang where it fell
  // asleep.
  WakeUp();
}

void Body::SetFreezeRotation(bool frozen) {
  if (std::exchange(freezeRotation_, frozen) != frozen) ApplySettings();
}

void Body::SetFreezeX(bool frozen) {
  if (std::exchange(freezeX_, frozen) != frozen) ApplyFreeze();
}

void Body::SetFreezeY(bool frozen) {
  if (std::exchange(freezeY_, frozen) != frozen) ApplyFreeze();
}

void Body::SetCenterOfMass(Vec2 center) {
  centerOfMass_ = FromNative(Finite(center));
  ApplySettings();
}

// Box2D reports inertia about the body's origin; this moves it to the center of mass. An inertia
// of 5 with mass 2 and a center 1 away gives 3.
float Body::inertia() { return synced().GetInertia() - native_->GetMass() * SqrLength(centerOfMass()); }
Vec2 Body::centerOfMass() { return FromNative(synced().GetLocalCenter()); }
Vec2 Body::worldCenterOfMass() { return FromNative(synced().GetWorldCenter()); }
Vec2 Body::position() { return destroyed() ? transform().position2() : FromNative(synced().GetPosition()); }
float Body::angle() { return synced().GetAngle() * radToDeg; }

Body::Pose Body::truePose() const { return {FromNative(native_->GetPosition()), native_->GetAngle() * radToDeg}; }

void Body::SetPosition(Vec2 position) {
  // angle() goes through synced(), so the native body exists and waiting changes are in before
  // Teleport uses it.
  const Pose pose{FromNative(Finite(position)), angle()};
  // Otherwise an earlier MovePosition would still drag the body away in the next BeginMove.
  movePosition_.reset();
  Teleport(pose);
  Show(pose);
}

void Body::SetAngle(float degrees) {
  const Pose pose{position(), Finite(degrees)};
  moveAngle_.reset();
  Teleport(pose);
  Show(pose);
}

// Only notes the target; a second call before BeginMove replaces the first.
void Body::MovePosition(Vec2 position) { movePosition_ = FromNative(Finite(position)); }
void Body::MoveAngle(float degrees) { moveAngle_ = Finite(degrees); }

void Body::Teleport(Pose pose) {
  native_->SetTransform(ToNative(pose.position), pose.angle * degToRad);
  native_->SetAwake(true);
  for (const Collider* collider : colliders_) PhysicsWorld::Get().Refilter(*collider);
  // The freeze joint is anchored at the old position and would pull the body back, so it is made
  // anew here.
  if (freezeJoint_) ApplyFreeze();
}

void Body::TakePoseFromTransform() {
  transformChanged_ = false;
  const Pose written{transform().position2(), FlatAngle(transform())};
  // Compared with what the transform read back after the last write, not with the true pose, so a
  // body that has moved on since is not mistaken for an edited one.
  const bool moved = glm::distance(written.position, shown_.position) > positionNoise;
  const bool turned = std::abs(DeltaAngle(shown_.angle, written.angle)) > angleNoise;
  if (!moved && !turned) return;
  Pose pose = truePose();
  // Only the part that was edited is replaced; the other keeps the simulation's exact value.
  if (moved) pose.position = shownFrom_.position = shown_.position = written.position;
  // Adds the shortest turn, so that full turns are kept: a body at 725 degrees whose transform is
  // set to 10 goes to 730.
  if (turned) pose.angle = shownFrom_.angle = shown_.angle = pose.angle + DeltaAngle(pose.angle, written.angle);
  Teleport(pose);
}

bool Body::movesItself() const {
  if (!inWorld() || type_ == BodyType::Static) return false;
  const Pose pose = truePose();
  // A dynamic body always counts. A kinematic one counts only once its pose has left the one last
  // shown.
  return type_ == BodyType::Dynamic || pose.position != shownFrom_.position ||
         std::abs(pose.angle - shownFrom_.angle) > angleNoise;
}

void Body::Show(Pose pose) {
  // With an edit pending, the transform is written even if the pose is the same as last time.
  if (!transformChanged_ && pose.position == shownFrom_.position && pose.angle == shownFrom_.angle) return;
  const float turn = DeltaAngle(FlatAngle(transform()), pose.angle);
  const Quat rotation = transform().rotation();
  transformChanged_ = true;  // Its own writes needn't be queued.
  transform().SetPosition2(pose.position);
  // Turning the present rotation about z keeps any tilt out of the plane. Tiny turns are left out,
  // so rounding does not build up in the rotation.
  if (std::abs(turn) > angleNoise / 10) transform().SetRotation(AboutZ(turn) * rotation);
  // Read back rather than copied from `pose`, because the transform may round it; the next
  // comparison must see the rounded value.
  shown_ = {transform().position2(), FlatAngle(transform())};
  shownFrom_ = pose;
  transformChanged_ = false;
}

void Body::BeginMove(float dt) {
  // The solver moves no such body, so its targets are reached by a jump. The setters clear both
  // targets, and the next check then returns.
  if (!inWorld() || type_ == BodyType::Static) {
    if (movePosition_) SetPosition(*movePosition_);
    if (moveAngle_) SetAngle(*moveAngle_);
  }
  if (!movePosition_ && !moveAngle_) return;
  const Pose from = truePose();
  // Saved before the move overwrites them; EndMove restores the ones it replaced.
  velocityBeforeMove_ = {velocity(), angularVelocity()};
  // The solver limits the turn and the travel of one step; the rest of a long move is a jump.
  if (moveAngle_) {
    constexpr float longestTurn = b2_maxRotation * radToDeg * 0.9f;
    // With Box2D's usual limit of 90 degrees a step, at most 81 are swept. A turn of 120 jumps 39
    // first and sweeps the remaining 81.
    const float turn = DeltaAngle(from.angle, *moveAngle_), swept = Clamp(turn, -longestTurn, longestTurn);
    if (swept != turn) native_->SetTransform(native_->GetPosition(), (from.angle + turn - swept) * degToRad);
    SetAngularVelocity(swept / dt);
  }
  if (!movePosition_) return;
  // The same for travel: with the usual limit of 2 units, a move from 0 to 5 jumps to 3.2 and
  // sweeps the last 1.8, so contacts near the target are still met.
  const Vec2 travel = ClampLength(*movePosition_ - from.position, b2_maxTranslation * 0.9f);
  if (travel != *movePosition_ - from.position) {
    native_->SetTransform(ToNative(*movePosition_ - travel), native_->GetAngle());
  }
  // Gravity or damping would change the velocity during the step and make the body miss its
  // target.
  native_->SetGravityScale(0);
  native_->SetLinearDamping(0);
  SetVelocity(travel / dt);
}

// Must follow the step that BeginMove prepared. Each half is undone only if its target was set,
// and the exchange clears that target so the move happens once.
void Body::EndMove() {
  if (std::exchange(moveAngle_, std::nullopt)) SetAngularVelocity(velocityBeforeMove_.angle);
  if (!std::exchange(movePosition_, std::nullopt)) return;
  native_->SetGravityScale(gravityScale_);
  native_->SetLinearDamping(std::max(drag_, 0.f));
  SetVelocity(velocityBeforeMove_.position);
}

Vec2 Body::velocity() const { return native_ ? FromNative(native_->GetLinearVelocity()) : Vec2(0); }
float Body::angularVelocity() const { return native_ ? native_->GetAngularVelocity() * radToDeg : 0; }

void Body::SetVelocity(Vec2 velocity) {
  // A frozen axis is multiplied by 0: with x frozen, (3, 4) becomes (0, 4).
  if (native_) native_->SetLinearVelocity(Finite(velocity * Vec2(!freezeX_, !freezeY_)));
}

void Body::SetAngularVelocity(float degreesPerSecond) {
  if (native_ && !freezeRotation_) native_->SetAngularVelocity(Finite(degreesPerSecond) * degToRad);
}

Vec2 Body::VelocityAt(Vec2 point) { return FromNative(synced().GetLinearVelocityFromWorldPoint(Finite(point))); }

// A body outside the world would save forces up until its return.
void Body::AddForce(Vec2 force) {
  if (inWorld()) native_->ApplyForceToCenter(Finite(force), true);
}

void Body::AddForceAt(Vec2 force, Vec2 point) {
  // The torque depends on where the point lies from the center of mass, so the body is synced
  // first. A force through the center needs no such lever.
  if (inWorld()) synced().ApplyForce(Finite(force), Finite(point), true);
}

void Body::AddImpulse(Vec2 impulse) {
  // An impulse is divided by the mass at once, while a force waits for the step; hence the sync
  // here and not in AddForce.
  if (inWorld()) synced().ApplyLinearImpulseToCenter(Finite(impulse), true);
}

void Body::AddImpulseAt(Vec2 impulse, Vec2 point) {
  if (inWorld()) synced().ApplyLinearImpulse(Finite(impulse), Finite(point), true);
}

void Body::AddTorque(float torque) {
  if (inWorld()) native_->ApplyTorque(Finite(torque), true);
}

void Body::AddAngularImpulse(float impulse) {
  if (inWorld()) synced().ApplyAngularImpulse(Finite(impulse), true);
}

// A body without a native one counts as asleep.
bool Body::sleeping() const { return !native_ || !native_->IsAwake(); }
void Body::Sleep() { synced().SetAwake(false); }

void Body::WakeUp() {
  if (native_) native_->SetAwake(true);
}

const std::vector<Collider*>& Body::colliders() {
  // Brings the list up to date for callers; the body's own updates loop over colliders_ directly.
  PhysicsWorld::Get().Sync();
  return colliders_;
}

bool Body::IsTouching(const Collider& other) {
  // False for a body without colliders.
  return std::ranges::any_of(colliders(), [&](const Collider* own) { return own->IsTouching(other); });
}

bool Body::IsTouchingLayers(LayerMask layers) {
  return std::ranges::any_of(colliders(), [&](const Collider* own) { return own->IsTouchingLayers(layers); });
}

}  // namespace engine
