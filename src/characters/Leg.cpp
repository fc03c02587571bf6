/*
 * Poses and draws one leg. The airborne and swimming poses choose a target, which DriveFoot turns
 * into a velocity for the foot's body. After a frame the planted foot is first put back on the
 * ground it rides, then the knee spring follows hip and foot, then the ribbon is laid through the
 * joints, so each stage uses the one before. Just before drawing, the ribbon is fitted once more
 * to the smoothed joints. The foot may hang below the leg or outside the body's tree, and changing
 * its parent ends its ride.
 */
#include "characters/Leg.h"

#include "characters/LegSystem.h"
#include "characters/NPC.h"
#include "core/GameManager.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {
// Three segments between four joints, with four vertices each. The index list in InitMesh and the
// loop in LayRibbon both depend on this count.
constexpr int ribbonVertexCount = 12;
}

bool Leg::isKicking() const { return legSystem && legSystem->kickingLeg() == this; }

void Leg::Describe(Type<Leg>& type) {
  type.Order(Tier::Modules)
      .Required("legSystem", &Leg::legSystem)
      .Required("selfTransform", &Leg::selfTransform)
      .Required("meshRenderer", &Leg::meshRenderer)
      .Field("toeRenderer", &Leg::toeRenderer)
      .Field("kneeRenderer", &Leg::kneeRenderer)
      .Field("footRenderer", &Leg::footRenderer)
      .Required("baseTransform", &Leg::baseTransform)
      .Required("baseRb", &Leg::baseRb)
      .Required("kneeTransform", &Leg::kneeTransform)
      .Required("kneeLineTransform", &Leg::kneeLineTransform)
      .Required("footTransform", &Leg::footTransform)
      .Required("footLineTransform", &Leg::footLineTransform)
      .Required("footRb", &Leg::footRb)
      .Required("toesTransform", &Leg::toesTransform)
      .Required("toesLineTransform", &Leg::toesLineTransform)
      .Field("width", &Leg::width)
      .Field("height", &Leg::height)
      .Field("footPosOnStart", &Leg::footPosOnStart)
      .Field("startTuckedIn", &Leg::startTuckedIn)
      .Field("knee_mass", &Leg::knee_mass)
      .Field("knee_k", &Leg::knee_k)
      .Field("knee_damp", &Leg::knee_damp)
      .Field("knee_maxBend", &Leg::knee_maxBend)
      .Field("debuglog", &Leg::debuglog);
}
ENGINE_COMPONENT(Leg);

// The mesh must exist before the first frame is laid out. The hip's resting place is recorded
// before tucking in moves the other joints.
void Leg::OnStart() {
  InitMesh();
  basePosAtStart = baseTransform->localPosition();
  if (startTuckedIn) InstantTuckedIn();
}

// A foot on the ground is outside the body's tree, yet has to come and go with it.

void Leg::OnEnabled() { footTransform->object().SetActive(true); }

// Acts when the whole object goes inactive, not when just this component is disabled as in
// LegSystem::Sleep. A foot that has a parent is left alone.
void Leg::OnDisabled() {
  if (!object().active() && footTransform && !footTransform->parent()) footTransform->object().SetActive(false);
}

void Leg::OnDestroy() {
  if (footTransform) footTransform->object().Destroy();
}

void Leg::OnAfterFrame() {
  RideGround();
  UpdateKnee();
  if (!legSystem->ShouldSleep) UpdateMesh();
}

void Leg::SetShouldBeVisible(bool visible) { meshRenderer->SetEnabled(visible); }

void Leg::InitMesh() {
  mesh = std::make_shared<Mesh>();
  mesh->vertices.resize(ribbonVertexCount);
  // Six triangles fill the three segments and four more bridge the two bends, where neighbouring
  // segments would otherwise leave a gap.
  mesh->triangles = {8, 10, 9, 10, 11, 9, 6, 8, 7, 8, 9, 7, 4, 6, 5, 6, 7, 5, 0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3};
  meshRenderer->mesh = mesh;
  meshRenderer->beforeDraw = [leg = Ref(this)](const Mat4& toWorld) { leg->FitRibbonToDrawnJoints(toWorld); };
}

// Puts the joints at the hip's depth before converting them to the leg's own space, so differences
// in depth don't shift the ribbon.
void Leg::SetVertices() {
  const float depth = baseTransform->position().z;
  const auto local = [&](Ref<Transform> joint) {
    return XY(selfTransform->PointToLocal(WithZ(joint->position2(), depth)));
  };
  LayRibbon({local(baseTransform), local(kneeLineTransform), local(footLineTransform), local(toesLineTransform)});
}

/// Body and foot are each drawn at a smoothed pose of their own, and the ribbon has to join them there.
void Leg::FitRibbonToDrawnJoints(const Mat4& toWorld) {
  // Without foot or toe renderer there is no drawn pose to meet, and the ribbon stays as
  // UpdateMesh laid it.
  if (!enabled() || legSystem->ShouldSleep || !footRenderer || !toeRenderer) return;
  const Mat4 toLocal = glm::inverse(toWorld);
  const auto drawn = [&](Ref<MeshRenderer> joint) { return Vec2(toLocal * joint->DrawnPose(Graphics::blend())[3]); };
  const Vec2 hip = XY(baseTransform->localPosition());
  const Vec2 foot = drawn(footRenderer);
  // How far the knee stands off the midpoint between hip and foot. It is added again to the
  // midpoint of the drawn ends, which keeps the bend while they move. The 0 in Vec4 makes it a
  // direction, free of translation.
  const Vec3 bend = kneeLineTransform->position() - (baseTransform->position() + footLineTransform->position()) * 0.5f;
  LayRibbon({hip, (hip + foot) * 0.5f + Vec2(toLocal * Vec4(bend, 0)), foot, drawn(toeRenderer)});
}

void Leg::LayRibbon(const std::array<Vec2, 4>& joints) {
  auto vertex = mesh->vertices.begin();
  for (size_t i = 0; i + 1 < joints.size(); ++i) {
    // Half the width goes to either side of the line: a width of 0.1 puts the edges 0.05 away. The
    // minus side comes first, as the index list expects.
    const Vec2 across = Perpendicular(Normalized(joints[i] - joints[i + 1])) * width * 0.5f;
    for (const Vec2 end : {joints[i], joints[i + 1]}) {
      *vertex++ = WithZ(end - across);
      *vertex++ = WithZ(end + across);
    }
  }
}

void Leg::UpdateMesh() {
  SetVertices();
  mesh->RecalculateBounds();
}

// A damped spring pulls the knee to the stand-off that suits the current reach. With height 1 and
// the foot 0.6 away, that is 0.5 * 0.8 = 0.4, on the side given by orientation. At full stretch or
// beyond, the clamp makes it 0 and keeps the root valid.
void Leg::UpdateKnee() {
  const Vec2 hip = baseTransform->position2();
  const Vec2 foot = footTransform->position2();
  const Vec2 hipToFoot = foot - hip;
  const float reach = Clamp01(glm::length(hipToFoot) / height);
  const float target = -0.5f * height * std::sqrt(1 - reach * reach) * static_cast<float>(orientation);
  knee_velocity = knee_damp * (knee_velocity - knee_k * (knee_lerpedHeight - target) / knee_mass);
  // Scaling the result as well as the spring means that a knee_maxBend of 0 straightens the leg at
  // once, whatever speed is left. LegSystem uses this to tuck the legs in.
  knee_lerpedHeight = knee_maxBend * (knee_lerpedHeight + knee_velocity);

  const Vec2 knee = (hip + foot) * 0.5f - Perpendicular(Normalized(hipToFoot)) * knee_lerpedHeight;
  kneeTransform->SetPosition2(knee);
  if (!debuglog) return;
  const float thigh = glm::distance(hip, knee);
  const float shin = glm::distance(knee, foot);
  Log::Info("Distance base --> knee: {} / Distance knee --> foot : {}\nTOTAL: {} / {}", thigh, shin, thigh + shin,
            height);
}

// Reaches in one call the pose that LegSystem's tuck-in approaches step by step. The foot turns
// kinematic first, so no leftover speed carries it away.
void Leg::InstantTuckedIn() {
  SetBodytype(BodyType::Kinematic);
  PlaceKneeAndFoot(XY(selfTransform->PointToLocal(legSystem->transform().position())));
  footTransform->SetLocalRotation(noRotation);
  isTuckedIn = true;
}

void Leg::SetBodytype(BodyType type) {
  footRb->SetType(type);
  KillVelocity();
}

void Leg::KillVelocity() {
  footRb->SetVelocity({0, 0});
  footRb->SetAngularVelocity(0);
}

void Leg::ResetPos() { PlaceKneeAndFoot(footPosOnStart); }

void Leg::PlaceKneeAndFoot(Vec2 localPosition) {
  // The parents must be restored first, because the position that follows is meant relative to the
  // leg.
  BackToParent();
  kneeTransform->SetLocalPosition(WithZ(localPosition));
  footTransform->SetLocalPosition(WithZ(localPosition));
}

void Leg::BackToParent() {
  kneeTransform->SetParent(&*selfTransform);
  SetFootParent(&*selfTransform);
}

void Leg::SetFootParent(Transform* parent) {
  // Any change of parent ends the ride, or RideGround would drag the foot back to its old ground.
  ridden_ = nullptr;
  footTransform->SetParent(parent);
  footTransform->SetLocalScale(Vec3(1));
}

// SetFootParent clears ridden_, so the new ground is stored after it. The offset is kept in the
// ground's own space and the angle as a difference: a foot at 30 on ground at 10 keeps 20, and
// stands at 45 once the ground has turned to 25.
void Leg::StandOn(Transform& ground) {
  SetFootParent(nullptr);
  ridden_ = &ground;
  positionOnRidden_ = ground.PointToLocal(footTransform->position());
  angleOnRidden_ = footTransform->angle() - ground.angle();
  // Ends the sequence of an earlier ride, so that one loop at most moves the foot.
  riding_.Stop();
  riding_ = StartSequence(_RideThroughSteps());
}

// Follows the ground after each physics step, in addition to the call in OnAfterFrame, so that
// physics also finds the foot in its place. It ends once ridden_ is null.
Sequence Leg::_RideThroughSteps() {
  while (ridden_) {
    co_await NextPhysicsStep;
    RideGround();
  }
}

void Leg::RideGround() {
  // A kick, an action or a foot that is no longer kinematic ends the ride for good; standing again
  // takes a new StandOn.
  if (!isFree() || footRb->type() != BodyType::Kinematic) ridden_ = nullptr;
  if (!ridden_) return;
  footTransform->SetPosition2(XY(ridden_->PointToWorld(positionOnRidden_)));
  footTransform->SetAngle(ridden_->angle() + angleOnRidden_);
}

void Leg::Flip(int side) {
  if (side == orientation) return;
  const Vec3 toes = toesTransform->localPosition();
  // Taking the absolute value first makes the result independent of the old side: toes at 0.3 or
  // -0.3 both land at -0.3 for side -1.
  toesTransform->SetLocalPosition({std::abs(toes.x) * static_cast<float>(side), toes.y, 0});
  orientation = side;
}

void Leg::Update_BendKnees(const NPC& npc, int relativeOrientation, bool isSurprised, int legIndex) {
  isSurprised ? Update_SurpriseJump(npc) : Update_NormalJump(npc, relativeOrientation, legIndex);
}

// Pulls the foot up to half a leg's length below the hip. Past a fall speed of 10 it also circles:
// at 15 the radius is 0.125 of the height, and from 20 on it is 0.25.
void Leg::Update_NormalJump(const NPC& npc, int relativeOrientation, int legIndex) {
  Vec2 target = baseTransform->position2() - XY(npc.bodyTransform->up()) * (height * 0.5f);
  const float fallSpeed = -npc.bodyRb->velocity().y;
  if (shouldCycleWhenFalling && fallSpeed > 10) {
    const float paddling = Clamp01((fallSpeed - 10) / 10);
    const float phase = (Repeat(Time::now() * 25, 360) + legIndex * 180.f) * static_cast<float>(relativeOrientation);
    target += Vec2(std::sin(phase), std::cos(phase)) * paddling * height * 0.25f;
  }
  DriveFoot(npc, target, -15);
}

// Holds the leg straight and turns it by its orientation, so the two sides set by
// LegSystem::Flip_Opposite spread apart.
void Leg::Update_SurpriseJump(const NPC& npc) {
  const Vec2 straight = XY(baseTransform->up()) * -height;
  DriveFoot(npc, baseTransform->position2() + Rotated(straight, 17.f * orientation), 5);
}

void Leg::Update_Swim(const NPC& npc, float radians) {
  const Vec2 hip = baseTransform->position2();
  const Vec3 hipUp = baseTransform->up();
  const float phase = static_cast<float>(orientation) * radians;
  const Vec2 target{hip.x - hipUp.x * height + std::sin(phase) * 0.25f,
                    hip.y - hipUp.y * (height - 0.5f) + std::cos(phase) * 0.25f};
  // The target is capped at the body's own height, so a stroke doesn't lift the foot above it when
  // he is tilted.
  DriveFoot(npc, {target.x, std::min(target.y, npc.bodyRb->position().y)}, -45);
}

void Leg::DriveFoot(const NPC& npc, Vec2 target, float toeLift) {
  // An obstacle between hip and target stops the foot just short of it, shifted by 0.1 along the
  // body's up, rather than letting it reach through.
  if (const RayHit obstacle = Physics::Linecast(baseRb->position(), target, GameManager::Layer_AllObstacles)) {
    target = obstacle.point + XY(npc.bodyTransform->up()) * 0.1f;
  }
  // The speed that covers the gap in one step: 0.1 away with a step of 0.02 gives 5. It has to be
  // set anew each step, or the foot would fly on past the target.
  footRb->SetVelocity((target - footRb->position()) / Time::step());
  footRb->SetAngle(npc.bodyRb->angle() + toeLift * static_cast<float>(orientation));
}
