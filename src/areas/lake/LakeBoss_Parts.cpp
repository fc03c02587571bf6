/*
 * Drives the moving pieces of the lake boss fight: the robot's canned animations, a bobbing raft
 * with two worms, a bump travelling along a straw, the water balls and the water's level. The
 * pieces don't call one another; other code sets their targets or starts their effects, and each
 * then advances by itself. The straw and the water work through a material taken at start, so
 * their updates depend on `OnStart` having run. A water ball only reports a touch to the manager,
 * which decides what follows.
 */
#include "areas/lake/LakeBoss_Parts.h"

#include <cmath>

#include "areas/lake/Lake_Boss_Manager.h"
#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/face/NewFace.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "services/util/AutoJuicer.h"
#include "services/util/VisibilityDetector.h"
#include "world/platforms/SpecialPlatform.h"

using namespace engine;
using Juice = AutoJuicer::EasingTypes;

// ---- The robot

void Lake_Boss_GiantRobot::Describe(Type<Lake_Boss_GiantRobot>& type) {
  using Self = Lake_Boss_GiantRobot;
  type.Required("autoJuicer", &Self::autoJuicer)
      .Required("projectilesOrigin", &Self::projectilesOrigin)
      .Required("rb", &Self::rb)
      .Required("vd", &Self::vd)
      .Field("projectileAnimation_position", &Self::projectileAnimation_position)
      .Field("projectileAnimation_angle", &Self::projectileAnimation_angle)
      .Field("shake_amplitude", &Self::shake_amplitude)
      .Field("shake_duration", &Self::shake_duration)
      .Action("Launch_ProjectileAnimation", &Self::Launch_ProjectileAnimation)
      .Action("Launch_Shake", &Self::Launch_Shake);
}
ENGINE_COMPONENT(Lake_Boss_GiantRobot);

// Move and tilt run together on the same juicer; the tilt, about z only, ends 0.1 s before the
// move.
void Lake_Boss_GiantRobot::Launch_ProjectileAnimation() {
  autoJuicer->Launch_Position(projectileAnimation_position, 0.4f, Juice::CUBIC_OUT);
  autoJuicer->Launch_Rotation({0, 0, projectileAnimation_angle}, 0.3f, Juice::BACK_OUT);
}

void Lake_Boss_GiantRobot::Launch_Shake() {
  autoJuicer->Launch_Shake(shake_amplitude, shake_duration, Juice::CUBIC_OUT);
}

// ---- A platform on two worms

void Lake_Boss_Worms::Describe(Type<Lake_Boss_Worms>& type) {
  using Self = Lake_Boss_Worms;
  type.Required("rb", &Self::rb)
      .Field("platformRb", &Self::platformRb)
      .Field("sinOffset", &Self::sinOffset)
      .Field("sinSpeed", &Self::sinSpeed)
      .Field("verticalSin", &Self::verticalSin)
      .Required("waterTarget", &Self::waterTarget)
      .Required("faceL", &Self::faceL)
      .Required("faceR", &Self::faceR)
      .Required("autoJuicerL", &Self::autoJuicerL)
      .Required("autoJuicerR", &Self::autoJuicerR)
      .Required("sp", &Self::sp)
      .Required("wormTransformL", &Self::wormTransformL)
      .Required("wormTransformR", &Self::wormTransformR)
      .Field("localMove_speed", &Self::localMove_speed)
      .Field("localMove_offset", &Self::localMove_offset)
      .Action("BeginShake", &Self::BeginShake)
      .Action("StopShake", &Self::StopShake)
      .Action("LookAt", &Self::LookAt)
      .Action("StopLook", &Self::StopLook);
}
ENGINE_COMPONENT(Lake_Boss_Worms);

void Lake_Boss_Worms::OnStart() {
  // One draw serves both the raft's bobbing and the worms' wandering, so that several rafts don't
  // move in unison.
  randomOffset = Random().Value();
  // Until something else sets a target, the raft bobs about the place where it was put in the
  // scene.
  targetPosition = rb->position();
  sp->ActivationEvent.Add(this, &Lake_Boss_Worms::OnStepOn);
  sp->DeactivationEvent.Add(this, &Lake_Boss_Worms::OnStepOff);
  // The wandering is added to these resting places, not to the current position, so it can't drift
  // away over time.
  wormStartL = wormTransformL->localPosition();
  wormStartR = wormTransformR->localPosition();
}

void Lake_Boss_Worms::OnPhysicsStep() {
  // With the bobbing off, `targetPosition` isn't followed either, and the body's velocity is left
  // as it is.
  if (!verticalSin) return;
  // A velocity rather than a move: whoever stands on the raft follows its velocity, and so rides along.
  const Vec2 bobbing{0, sinOffset * std::sin(Time::now() * sinSpeed + randomOffset * 30)};
  // Closes the whole gap in one step: 0.1 away with a step of 0.02 s gives a speed of 5. A distant
  // new target is therefore reached in a single step, so smooth travel needs the target itself to
  // move gradually.
  rb->SetVelocity((targetPosition + bobbing - rb->position()) / Time::step());
}

// Each worm wanders a little round its place, the two out of step.
void Lake_Boss_Worms::OnUpdate() {
  const float t = Time::now() * localMove_speed + randomOffset * 15;
  // Time runs backward for the right worm, so the two read the noise in opposite directions from
  // the same starting point.
  const float back = -Time::now() * localMove_speed + randomOffset * 15;
  const auto wander = [this](float at) {
    // Noise from 0 to 1 is stretched to -1 to 1: a sample of 0.75 gives half of
    // `localMove_offset`. The axes swap the noise's coordinates so that x and y don't simply copy
    // each other.
    return Vec3(localMove_offset * (2 * Perlin(at, 0) - 1), localMove_offset * (2 * Perlin(0, at) - 1), 0);
  };
  wormTransformL->SetLocalPosition(wormStartL + wander(t));
  wormTransformR->SetLocalPosition(wormStartR + wander(back));
}

// The shake has no duration of its own; it lasts until `StopShake` kills it on both worms.
void Lake_Boss_Worms::BeginShake() {
  for (const Ref<AutoJuicer> juicer : {autoJuicerL, autoJuicerR}) juicer->Launch_ConstantShake(0.075f, 0.075f);
}

void Lake_Boss_Worms::StopShake() {
  for (const Ref<AutoJuicer> juicer : {autoJuicerL, autoJuicerR}) juicer->Kill_ConstantShake();
}

void Lake_Boss_Worms::Act(expressionEnum expression) {
  for (const Ref<NewFace> face : faces()) face->Act(expression);
}

void Lake_Boss_Worms::LookAt(Ref<Transform> target) {
  for (const Ref<NewFace> face : faces()) face->LookIntense(target);
}

void Lake_Boss_Worms::StopLook() {
  for (const Ref<NewFace> face : faces()) face->StopLooking_Intense();
}

// ---- The straw

void Lake_Boss_Straw::Describe(Type<Lake_Boss_Straw>& type) {
  using Self = Lake_Boss_Straw;
  type.Required("nodes", &Self::nodes)
      .Required("meshRenderer", &Self::meshRenderer)
      .Field("speed", &Self::speed)
      .Field("reachDistance", &Self::reachDistance)
      .Field("zOffset", &Self::zOffset)
      .Field("selfTransform", &Self::selfTransform)
      .Field("shouldMove", &Self::shouldMove)
      .Field("bumpSize", &Self::bumpSize)
      .Field("sizeMultiplier", &Self::sizeMultiplier)
      .Field("rb", &Self::rb);
}
ENGINE_COMPONENT(Lake_Boss_Straw);

void Lake_Boss_Straw::OnStart() {
  // Only the z of this transform is used, to place the bump in depth; x and y come from the nodes.
  if (!selfTransform) selfTransform = &transform();
  mat = meshRenderer->OwnMaterial();
  currentIndex = 0;
  // Needs at least one node: the front of an empty list is undefined.
  currentPosition = nodes.front()->position2();
}

void Lake_Boss_Straw::OnUpdate() {
  if (shouldMove) MoveBump();
  // Sent even while the bump stands still, so that a change in the straw's depth or in `zOffset`
  // still reaches the material.
  mat->SetVector("_BumpP", {currentPosition, selfTransform->position().z + zOffset, 0});
  UpdateSize();
}

void Lake_Boss_Straw::MoveBump() {
  // At the last node the bump jumps back to the first and spends this frame there. With a single
  // node it simply stays put.
  if (currentIndex + 1 >= static_cast<int>(nodes.size())) {
    currentIndex = 0;
    currentPosition = nodes.front()->position2();
    return;
  }
  const Vec2 next = nodes[currentIndex + 1]->position2();
  const Vec2 toNext = next - currentPosition;
  const float step = speed * Time::delta();
  // Taking `next` itself when it is within a step prevents overshooting, and also keeps a
  // zero-length vector away from `normalize`, which would yield NaN.
  currentPosition = glm::length(toNext) <= step ? next : currentPosition + glm::normalize(toNext) * step;
  // The dot product is a squared distance, so `reachDistance` is in squared units: 0.25 means
  // within 0.5. The test is strict, and at most one node is passed per frame.
  if (glm::dot(next - currentPosition, next - currentPosition) < reachDistance) ++currentIndex;
}

void Lake_Boss_Straw::UpdateSize() {
  if (isUpdatingSize) {
    sizeCurrentTime += Time::delta();
    // A duration of zero or less jumps straight to the end size and avoids the division.
    const float t = sizeDuration <= 0 ? 1 : Clamp01(sizeCurrentTime / sizeDuration);
    sizeMultiplier = Lerp(sizeOnStart, sizeOnEnd, t);
    isUpdatingSize = t < 1;
  }
  mat->SetFloat("_BumpSize", sizeMultiplier * bumpSize);
}

// Starts from the size reached so far, so a call in the middle of a change carries on without a
// jump. From 1, `SetSize(2, 1)` stands at 1.5 after half a second.
void Lake_Boss_Straw::SetSize(float newSize, float duration) {
  sizeOnStart = sizeMultiplier;
  sizeOnEnd = newSize;
  sizeDuration = duration;
  sizeCurrentTime = 0;
  isUpdatingSize = true;
}

// ---- A water ball

void Lake_Boss_Waterball::Describe(Type<Lake_Boss_Waterball>& type) {
  using Self = Lake_Boss_Waterball;
  type.Required("manager", &Self::manager)
      .Required("rb", &Self::rb)
      .Required("meshTransform", &Self::meshTransform)
      .Required("collido", &Self::collido)
      .Required("meshRenderer", &Self::meshRenderer);
}
ENGINE_COMPONENT(Lake_Boss_Waterball);

void Lake_Boss_Waterball::OnTriggerEnter(Collider& other) {
  const Bobo* player = TouchingPlayer(other);
  // The player may touch with other colliders; only the body's own counts, which keeps a single
  // contact from being reported through several of them.
  if (player && &other == player->bodyCollider.get()) manager->CollisionWithWaterball(*this);
}

// ---- The lake's level

void Lake_Boss_WaterLevel::Describe(Type<Lake_Boss_WaterLevel>& type) {
  type.Required("renderers", &Lake_Boss_WaterLevel::renderers).Field("offset", &Lake_Boss_WaterLevel::offset);
}
ENGINE_COMPONENT(Lake_Boss_WaterLevel);

void Lake_Boss_WaterLevel::OnStart() {
  mat = renderers.front()->OwnMaterial();
  // All the renderers share one material, so a single offset moves every surface together. The
  // list must not be empty, since the first one supplies it.
  for (const Ref<Renderer> renderer : renderers) renderer->material = mat;
  Show();
  // The component is on only while the level is changing; `SetLevel` wakes it.
  SetEnabled(false);
}

void Lake_Boss_WaterLevel::SetLevel(float value, float duration) {
  // Taken from the present level, so a new target set halfway through a change continues from
  // there.
  levelOnStart = level();
  levelTarget = value;
  currentTime = 0;
  currentDuration = duration;
  SetEnabled(true);
}

void Lake_Boss_WaterLevel::OnUpdate() {
  currentTime += Time::delta();
  const float progress = currentDuration <= 0 ? 1 : currentTime / currentDuration;
  // Switching off here doesn't cut this frame short: the lines below still run, and the clamp
  // makes the last one land exactly on the target.
  if (progress >= 1) SetEnabled(false);
  // The texture offset runs opposite to the level: a level of 0.25 is an offset of 0.75, and a
  // full level of 1 is 0.
  offset.y = 1 - Lerp(levelOnStart, levelTarget, Clamp01(progress));
  Show();
}

void Lake_Boss_WaterLevel::Show() { mat->textureOffset = offset; }
