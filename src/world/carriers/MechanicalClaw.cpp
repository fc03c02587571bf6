/*
 * Turns the first player's input into forces on a claw that hangs from a sliding rope. OnUpdate
 * reads the axes each frame, drives the slider motor at once and passes a change of grip to both
 * claws. It keeps the vertical axis for OnPhysicsStep, which changes one segment length and writes
 * it to all the springs. LayRope is a separate path that places the links directly.
 */
#include "world/carriers/MechanicalClaw.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "services/input/InputWorld.h"

using namespace engine;

namespace {

constexpr float deadZone = 0.1f;

}  // namespace

void MechanicalClaw::Claw::Describe(Type<Claw>& type) {
  type.Required("constantForce", &Claw::constantForce).Field("colliders", &Claw::colliders);
}

void MechanicalClaw::Claw::CatchIt() { constantForce->SetEnabled(isCatching = true); }

void MechanicalClaw::Claw::Uncatch() { constantForce->SetEnabled(isCatching = false); }

void MechanicalClaw::Claw::IgnoreCollision(const Collider& otherCollider) const {
  for (const Ref<Collider> own : colliders) Physics::IgnoreCollision(*own, otherCollider);
}

void MechanicalClaw::Describe(Type<MechanicalClaw>& type) {
  type.Required("Claw_Left", &MechanicalClaw::Claw_Left)
      .Required("Claw_Right", &MechanicalClaw::Claw_Right)
      .Required("Claw_Base", &MechanicalClaw::Claw_Base)
      .Required("Rope_Base", &MechanicalClaw::Rope_Base)
      .Field("horizontalForce", &MechanicalClaw::horizontalForce)
      .Required("sliderJoint", &MechanicalClaw::sliderJoint)
      .Field("RopeJoints", &MechanicalClaw::RopeJoints)
      .Field("springJoints", &MechanicalClaw::springJoints)
      .Field("CurrentSegmentLength", &MechanicalClaw::CurrentSegmentLength)
      .Field("MaxSegmentLength", &MechanicalClaw::MaxSegmentLength)
      .Field("MinSegmentLength", &MechanicalClaw::MinSegmentLength)
      .Field("AscendSpeed", &MechanicalClaw::AscendSpeed);
}
ENGINE_COMPONENT(MechanicalClaw);

// Pairs each collider of the left claw with each of the right, so the halves can overlap as they
// close instead of pushing each other apart.
void MechanicalClaw::OnStart() {
  for (const Ref<Collider> collider : Claw_Left.colliders) Claw_Right.IgnoreCollision(*collider);
}

void MechanicalClaw::OnUpdate() {
  const InputPlayer& input = GameManager::players(0);
  axisHorizontal = input.GetAxis(InputWorld::Horizontal);
  axisVertical = input.GetAxis(InputWorld::Vertical);
  SliderCurrentDirection = std::abs(axisHorizontal) > deadZone ? static_cast<int>(Sign(axisHorizontal)) : 0;
  // Inside the dead zone the motor is off and its speed keeps the last value written.
  sliderJoint->motor.on = SliderCurrentDirection != 0;
  if (sliderJoint->motor.on) sliderJoint->motor.speed = axisHorizontal * horizontalForce;

  const bool grips = input.GetButton(InputWorld::Action);
  // The exchange stores the new state and returns the old one, so the claws are touched just when
  // the button changes.
  if (std::exchange(isCatching, grips) == grips) return;
  for (Claw* claw : {&Claw_Left, &Claw_Right}) grips ? claw->CatchIt() : claw->Uncatch();
}

void MechanicalClaw::OnPhysicsStep() {
  if (std::abs(axisVertical) <= deadZone) return;
  // Pushing up shortens the rope: at full axis, speed 5 and a step of 0.02 s, a length of 3
  // becomes 2.9.
  CurrentSegmentLength =
      Clamp(CurrentSegmentLength - axisVertical * Time::step() * AscendSpeed, MinSegmentLength, MaxSegmentLength);
  SetSegmentsLength(CurrentSegmentLength);
}

void MechanicalClaw::SetSegmentsLength(float length) {
  for (const Ref<SpringJoint> spring : springJoints) spring->distance = length;
}

// Walks down from the rope's base, one length per link: three links of length 3 sit 3, 6 and 9
// below it. Each anchor gets the same offset as its link, and the claw's base goes headDrop below
// the last one.
void MechanicalClaw::LayRope(float length, float headDrop) {
  Vec2 position = Rope_Base->position();
  for (const Ref<DistanceJoint> link : RopeJoints) {
    position.y -= length;
    link->transform().SetPosition2(position);
    link->connectedAnchor = Vec2(0, -length);
  }
  Claw_Base->SetPosition(position - up2 * headDrop);
}
