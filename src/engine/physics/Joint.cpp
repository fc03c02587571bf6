/*
 * Keeps a Box2D joint in step with each enabled joint component. `Update` drops the native joint
 * when the connected body or an anchor differs from what it was made with, builds a new one
 * through the subclass's `Make`, and then hands over the current settings through `Tune`. Settings
 * read in `Tune` can therefore change while the joint lives, but those read only in `Make` wait
 * for the next rebuild. `Make` needs both solver bodies, and `Tune` needs the native joint.
 */
#include "engine/physics/Joint.h"

#include "engine/content/Type.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// A point of the body's object, in the solver's unscaled space of that body.
Vec2 ToBodySpace(const Body& body, Vec2 point) {
  // The 3x3 matrix drops the object's position but keeps its turn and scale, and turning back then
  // leaves the scale. With a scale of 2 and a turn of 90 degrees, (1, 0) becomes (0, 2) and then
  // (2, 0).
  const Transform& transform = body.transform();
  return Rotated(XY(glm::mat3(transform.localToWorld()) * WithZ(point)), -FlatAngle(transform));
}

// Fills in what the definition type has: a motor joint's has neither anchors nor a reference
// angle, so these are skipped for it. The order of the bodies matters, since Box2D measures angles
// and translations of the second relative to the first.
template <class Definition>
Definition Joining(b2Body* a, Vec2 anchorA, b2Body* b, Vec2 anchorB) {
  Definition definition;
  definition.bodyA = a;
  definition.bodyB = b;
  if constexpr (requires { definition.localAnchorA; }) {
    definition.localAnchorA = ToNative(anchorA);
    definition.localAnchorB = ToNative(anchorB);
  }
  // How the bodies are turned now becomes the joint's zero, so hinge angles and limits count from
  // the moment it was made, and start again at a rebuild.
  if constexpr (requires { definition.referenceAngle; }) definition.referenceAngle = b->GetAngle() - a->GetAngle();
  return definition;
}

template <class Definition>
b2Joint* Create(Definition definition, const Joint& joint) {
  definition.collideConnected = joint.collideConnected;
  return PhysicsWorld::Get().native().CreateJoint(&definition);
}

/// Longer than any level, for a spring that may stretch without end. The solver closes a limit at the gap per step,
/// so an endless gap would come out infinite there, and between two bodies that both lack mass (a kinematic hook and
/// a catch that has just turned kinematic) its impulse would be zero times infinity: NaN, for both of them.
constexpr float endlessLength = 1e6f;

/// Lets the anchors lie from `shortest` to `longest` apart, and `length` at rest.
void SetLengths(b2DistanceJoint& joint, float shortest, float length, float longest) {
  // `SetMinLength` cuts its value to the current maximum, so the maximum is opened first. Going
  // from 2 to 5 without this would leave the minimum at 2.
  joint.SetMaxLength(b2_maxFloat);
  joint.SetMinLength(shortest);
  joint.SetMaxLength(longest);
  // `SetLength` clears the impulse carried over from the last step, so it is called only on a
  // change. Box2D stores no length below its slop, so a length of 0 is compared as that slop, or
  // it would seem changed each time.
  if (joint.GetLength() != std::max(length, b2_linearSlop)) joint.SetLength(length);
}

// The result depends on the masses of both bodies, so it is worked out again at each `Tune`. A
// body of mass 1 tied to a static one at 2 Hz gets a stiffness of about 158; a frequency of 0
// gives no stiffness and no damping.
template <class Native>
void SetSpring(Native& joint, decltype(&b2LinearStiffness) convert, float frequency, float dampingRatio) {
  float stiffness = 0, damping = 0;
  convert(stiffness, damping, frequency, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
  joint.SetStiffness(stiffness);
  joint.SetDamping(damping);
}

// Box2D demands the lower limit first, so the two are sorted: (30, -30) works as -30 to 30. `unit`
// turns degrees into radians for a hinge and is 1 for lengths.
template <class Native>
void SetLimits(Native& joint, std::optional<Vec2> limits, float unit) {
  joint.EnableLimit(limits.has_value());
  if (limits) joint.SetLimits(std::min(limits->x, limits->y) * unit, std::max(limits->x, limits->y) * unit);
}

template <class Native>
void SetTurningMotor(Native& joint, const JointMotor& motor) {
  joint.EnableMotor(motor.on);
  joint.SetMotorSpeed(motor.speed * degToRad);
  joint.SetMaxMotorTorque(motor.maxForce);
}

float AnchorDistance(const b2Joint& joint) { return b2Distance(joint.GetAnchorA(), joint.GetAnchorB()); }

}  // namespace

void Joint::Describe(Type<Joint>& type) {
  type.Order(Order::Engine).Field("connectedBody", &Joint::connectedBody).Field("anchor", &Joint::anchor);
  type.Field("connectedAnchor", &Joint::connectedAnchor).Field("collideConnected", &Joint::collideConnected);
}

void Joint::OnEnabled() { PhysicsWorld::Get().Add(*this); }

void Joint::OnDisabled() {
  PhysicsWorld::Get().Remove(*this);
  Release();
}

void Joint::Release() {
  // The handle is cleared before the joint is destroyed, so a second call does nothing.
  if (native_) PhysicsWorld::Get().native().DestroyJoint(std::exchange(native_, nullptr));
}

void Joint::Update() {
  if (madeWith_ != connectedBody || madeAnchor_ != anchor || madeConnectedAnchor_ != connectedAnchor) Release();
  if (!native_) {
    // A joint whose other body was destroyed lets go, rather than taking hold of the world.
    const bool orphaned = !connectedBody && connectedBody.id() != EntityId{};
    // Box2D cannot join a body to itself. In both cases there is no native joint, so this returns
    // before `Tune`, and the next update looks again.
    if (orphaned || connectedBody.get() == &body()) return;
    Ends ends{connectedBody ? &connectedBody->synced() : &PhysicsWorld::Get().anchor(), &body().synced()};
    ends.ownAnchor = ToBodySpace(body(), anchor);
    if (connectedAnchor) {
      ends.connectedAnchor = connectedBody ? ToBodySpace(*connectedBody, *connectedAnchor) : *connectedAnchor;
    } else if (anchorsMeet() || !connectedBody) {
      // Without a given connected anchor, the point under this body's own anchor is used, so the
      // ends start out together. With this body at (3, 0), its anchor at (1, 0) and the other body
      // at the origin, none of them turned, it is (4, 0).
      ends.connectedAnchor =
          FromNative(ends.connected->GetLocalPoint(ends.own->GetWorldPoint(ToNative(ends.ownAnchor))));
    }
    native_ = Make(ends);
    // The solver's joint holds the address of `native_` itself, so this component must stay where
    // it is in memory while the joint lives.
    native_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&native_);
    std::tie(madeWith_, madeAnchor_, madeConnectedAnchor_) = std::tie(connectedBody, anchor, connectedAnchor);
    // Box2D does not wake bodies when a joint is created, and sleeping ones would not respond to
    // it.
    ends.own->SetAwake(true);
    ends.connected->SetAwake(true);
  }
  Tune();
}

// For settings whose Box2D setters leave sleeping bodies asleep, such as stiffness or the largest
// force. The setters for limits, motor speeds and offsets wake the bodies themselves on a change,
// so those are not passed here. Needs a native joint.
void Joint::NoteSettings(std::initializer_list<float> settings) {
  if (std::ranges::equal(settings, settings_)) return;
  settings_ = settings;
  native_->GetBodyA()->SetAwake(true);
  native_->GetBodyB()->SetAwake(true);
}

void JointMotor::Describe(Type<JointMotor>& type) {
  type.Field("on", &JointMotor::on).Field("speed", &JointMotor::speed).Field("maxForce", &JointMotor::maxForce);
}

void DistanceJoint::Describe(Type<DistanceJoint>& type) {
  type.Base<Joint>().Field("distance", &DistanceJoint::distance);
  type.Field("maxDistanceOnly", &DistanceJoint::maxDistanceOnly);
}
ENGINE_COMPONENT(DistanceJoint);

b2Joint* DistanceJoint::Make(const Ends& ends) {
  return Create(Joining<b2DistanceJointDef>(ends.connected, ends.connectedAnchor, ends.own, ends.ownAnchor), *this);
}

void DistanceJoint::Tune() {
  // A negative distance asks for the present one. It is written back to the field, so a later
  // rebuild keeps the measured length instead of measuring again.
  if (distance < 0) distance = AnchorDistance(*native());
  NoteSettings({distance, static_cast<float>(maxDistanceOnly)});
  // With `maxDistanceOnly` it acts like a rope, slack up to `distance`; otherwise both limits
  // coincide and it is a rod.
  SetLengths(*static_cast<b2DistanceJoint*>(native()), maxDistanceOnly ? 0 : distance, distance, distance);
}

void SpringJoint::Describe(Type<SpringJoint>& type) {
  type.Base<Joint>().Field("distance", &SpringJoint::distance).Field("frequency", &SpringJoint::frequency);
  type.Field("dampingRatio", &SpringJoint::dampingRatio);
}
ENGINE_COMPONENT(SpringJoint);

b2Joint* SpringJoint::Make(const Ends& ends) {
  return Create(Joining<b2DistanceJointDef>(ends.connected, ends.connectedAnchor, ends.own, ends.ownAnchor), *this);
}

void SpringJoint::Tune() {
  auto& joint = *static_cast<b2DistanceJoint*>(native());
  if (distance < 0) distance = AnchorDistance(joint);
  NoteSettings({distance, frequency, dampingRatio});
  // Without a frequency there is no spring, so both limits close on `distance` and hold it rigid.
  SetLengths(joint, frequency > 0 ? 0 : distance, distance, frequency > 0 ? endlessLength : distance);
  SetSpring(joint, b2LinearStiffness, frequency, dampingRatio);
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
  type.Base<Joint>().Field("limits", &HingeJoint::limits).Field("motor", &HingeJoint::motor);
}
ENGINE_COMPONENT(HingeJoint);

float HingeJoint::angle() const {
  return native() ? static_cast<b2RevoluteJoint*>(native())->GetJointAngle() * radToDeg : 0;
}

b2Joint* HingeJoint::Make(const Ends& ends) {
  return Create(Joining<b2RevoluteJointDef>(ends.connected, ends.connectedAnchor, ends.own, ends.ownAnchor), *this);
}

void HingeJoint::Tune() {
  auto& joint = *static_cast<b2RevoluteJoint*>(native());
  SetLimits(joint, limits, degToRad);
  SetTurningMotor(joint, motor);
}

void SliderJoint::Describe(Type<SliderJoint>& type) {
  type.Base<Joint>().Field("angle", &SliderJoint::angle).Field("limits", &SliderJoint::limits);
  type.Field("motor", &SliderJoint::motor);
}
ENGINE_COMPONENT(SliderJoint);

float SliderJoint::translation() const {
  return native() ? static_cast<b2PrismaticJoint*>(native())->GetJointTranslation() : 0;
}

// The solver lets a slider rest slightly off its limit, so each end counts from two slops away.
// With a slop of 0.005 and limits of 0 and 2, 1.995 is `Upper`; limits closer together than the
// margins can give `Equal`.
SliderJoint::LimitState SliderJoint::limitState() const {
  constexpr float margin = 2 * b2_linearSlop;
  if (!native() || !limits) return LimitState::Inactive;
  const bool atLower = translation() <= std::min(limits->x, limits->y) + margin;
  const bool atUpper = translation() >= std::max(limits->x, limits->y) - margin;
  if (atLower) return atUpper ? LimitState::Equal : LimitState::Lower;
  return atUpper ? LimitState::Upper : LimitState::Inactive;
}

b2Joint* SliderJoint::Make(const Ends& ends) {
  auto definition = Joining<b2PrismaticJointDef>(ends.connected, ends.connectedAnchor, ends.own, ends.ownAnchor);
  // `angle` is meant in this body's frame, but Box2D wants the axis in the first body's, here the
  // connected one, so it goes by way of world space.
  definition.localAxisA = ends.connected->GetLocalVector(ends.own->GetWorldVector(ToNative(Rotated(right2, angle))));
  return Create(definition, *this);
}

void SliderJoint::Tune() {
  auto& joint = *static_cast<b2PrismaticJoint*>(native());
  SetLimits(joint, limits, 1);
  joint.EnableMotor(motor.on);
  joint.SetMotorSpeed(motor.speed);
  joint.SetMaxMotorForce(motor.maxForce);
}

void WheelJoint::Describe(Type<WheelJoint>& type) {
  type.Base<Joint>().Field("angle", &WheelJoint::angle).Field("frequency", &WheelJoint::frequency);
  type.Field("dampingRatio", &WheelJoint::dampingRatio).Field("motor", &WheelJoint::motor);
}
ENGINE_COMPONENT(WheelJoint);

b2Joint* WheelJoint::Make(const Ends& ends) {
  // The ends are swapped compared with the other joints: Box2D fixes the axis to the first body,
  // so this body carries the suspension and the connected one is the wheel that the motor turns.
  auto definition = Joining<b2WheelJointDef>(ends.own, ends.ownAnchor, ends.connected, ends.connectedAnchor);
  definition.localAxisA = ToNative(Rotated(right2, angle));
  return Create(definition, *this);
}

void WheelJoint::Tune() {
  auto& joint = *static_cast<b2WheelJoint*>(native());
  NoteSettings({frequency, dampingRatio});
  SetSpring(joint, b2LinearStiffness, frequency, dampingRatio);
  SetTurningMotor(joint, motor);
}

void FixedJoint::Describe(Type<FixedJoint>& type) {
  type.Base<Joint>().Field("frequency", &FixedJoint::frequency).Field("dampingRatio", &FixedJoint::dampingRatio);
}
ENGINE_COMPONENT(FixedJoint);

b2Joint* FixedJoint::Make(const Ends& ends) {
  return Create(Joining<b2WeldJointDef>(ends.connected, ends.connectedAnchor, ends.own, ends.ownAnchor), *this);
}

void FixedJoint::Tune() {
  NoteSettings({frequency, dampingRatio});
  // Only the turning is springy, hence the angular conversion, which uses inertia in place of
  // mass; the anchors stay held together.
  SetSpring(*static_cast<b2WeldJoint*>(native()), b2AngularStiffness, frequency, dampingRatio);
}

void RelativeJoint::Describe(Type<RelativeJoint>& type) {
  type.Base<Joint>().Field("linearOffset", &RelativeJoint::linearOffset);
  type.Field("angularOffset", &RelativeJoint::angularOffset).Field("measureOffset", &RelativeJoint::measureOffset);
  type.Field("maxForce", &RelativeJoint::maxForce).Field("maxTorque", &RelativeJoint::maxTorque);
  type.Field("correction", &RelativeJoint::correction);
}
ENGINE_COMPONENT(RelativeJoint);

// Takes the offset from where the bodies stand at creation, in the connected body's frame, or the
// world's if there is none. With the other body at (1, 1) turned by 90 degrees and this one at (1,
// 3), the difference (0, 2) becomes (2, 0).
void RelativeJoint::OnCreate() {
  if (!measureOffset) return;
  const float baseAngle = connectedBody ? connectedBody->angle() : 0;
  linearOffset = Rotated(body().position() - (connectedBody ? connectedBody->position() : Vec2(0)), -baseAngle);
  angularOffset = body().angle() - baseAngle;
}

b2Joint* RelativeJoint::Make(const Ends& ends) {
  return Create(Joining<b2MotorJointDef>(ends.connected, {}, ends.own, {}), *this);
}

void RelativeJoint::Tune() {
  auto& joint = *static_cast<b2MotorJoint*>(native());
  NoteSettings({maxForce, maxTorque, correction});
  joint.SetLinearOffset(ToNative(linearOffset));
  joint.SetAngularOffset(angularOffset * degToRad);
  // Box2D accepts only finite forces that are not negative, so an infinite setting becomes the
  // largest float it allows.
  joint.SetMaxForce(Clamp(maxForce, 0, b2_maxFloat));
  joint.SetMaxTorque(Clamp(maxTorque, 0, b2_maxFloat));
  joint.SetCorrectionFactor(Clamp01(correction));
}

}  // namespace engine
