/*
 * Swings a stem, and whatever rides on it, with a wave that dies away. A touch sets the strength
 * and direction, Launch resets the clock and enables the component, and each frame UpdateAnimation
 * hands the progress from 0 to 1 to Pose, which derived classes may replace. Progress 1 is the
 * upright rest pose, which OnCreate also uses. BendingStem does not describe topObject itself, so
 * each concrete plant must register it.
 */
#include "geometry/plants/Flower.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Bezier.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

void BendingStem::Describe(Type<BendingStem>& type) {
  type.Required("lineRenderer", &BendingStem::lineRenderer)
      .Field("height", &BendingStem::height)
      .Field("bendHeight", &BendingStem::bendHeight)
      .Field("lineResolution", &BendingStem::lineResolution)
      .Field("waveCount", &BendingStem::waveCount)
      .Field("duration", &BendingStem::duration)
      .Field("maxAngle", &BendingStem::maxAngle)
      .Field("useMiddleObject", &BendingStem::useMiddleObject)
      .Field("middleObject", &BendingStem::middleObject)
      .Field("middleObjectPosition", &BendingStem::middleObjectPosition)
      .Field("SFX_OnBend", &BendingStem::SFX_OnBend)
      .Action("Launch", &BendingStem::Launch);
}

void BendingStem::Validate(Problems& problems) const {
  // UpdateBend divides by lineResolution - 1.
  if (lineResolution < 2) problems.Add("lineResolution must be at least 2");
}

void BendingStem::OnTriggerEnter(Collider& other) {
  if (enabled()) return;
  const Bobo* player = TouchingPlayer(other);
  if (!player) return;
  // Set before Launch, which leaves it alone: a launch from elsewhere bends with the share of the
  // last touch.
  velocityMultiplier = InverseLerp(0, player->maxSpeed, std::abs(player->bodyRb->velocity().x));
  // A body on the left pushes the stem to the right first.
  Launch(other.bounds().center().x < transform().position().x ? 1 : -1);
}

void BendingStem::Launch(int direction) {
  currentDirection = direction;
  currentTime = 0;
  OnLaunch();
  GameManager::SoundSystem->PlayW_SFX(SFX_OnBend, transform().position2(), 1);
  SetEnabled(true);
}

void BendingStem::UpdateAnimation() {
  const float t = StepTween(currentTime, duration, Time::delta());
  // Pose still runs on this last step, so the stem ends exactly at rest.
  if (t >= 1) SetEnabled(false);
  Pose(t);
}

void BendingStem::UpdateBend(float lerpFactor) {
  // The sine makes waveCount half swings while the factor in front shrinks them to nothing. With 5
  // waves at progress 0.1 the sine is 1 and the swing 0.9; a maxAngle of 20 and a half-speed touch
  // then tilt the upper part by 9 degrees.
  const float swing = (1 - lerpFactor) * std::sin(static_cast<float>(currentDirection * waveCount) * pi * lerpFactor);
  const Vec2 knee{0, height * bendHeight};
  // Only the part above the knee turns. The knee is the curve's control point, straight above the
  // root, so the stem always leaves the ground upright.
  const Vec2 end = knee + Rotated({0, height - knee.y}, -swing * maxAngle * velocityMultiplier);
  lineRenderer->points.resize(lineResolution);
  for (int i = 0; i < lineResolution; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(lineResolution - 1);
    lineRenderer->points[i] = WithZ(Bezier::Quadratic({}, knee, end, along));
  }
  const auto ride = [&](Transform& rider, float along) {
    // Keeps the rider's own depth and turns its up axis along the stem at that place.
    rider.SetLocalPosition(WithZ(Bezier::Quadratic({}, knee, end, along), rider.localPosition().z));
    rider.SetLocalAngle(SignedAngle(up2, Bezier::QuadraticSlope({}, knee, end, along)));
  };
  ride(*topObject, 1);
  if (useMiddleObject) ride(*middleObject, middleObjectPosition);
}

void Flower::Describe(Type<Flower>& type) {
  type.Base<BendingStem>()
      .Required("topObject", static_cast<Ref<Transform> Flower::*>(&Flower::topObject))
      .Field("animationType", &Flower::animationType);
}
ENGINE_COMPONENT(Flower);

void Flower::UpdateSpin(float lerpFactor) {
  // Runs from a full turn down to 0, quickly at first: halfway through, the ease gives 0.75 and 90
  // degrees are left. The line is not touched and keeps its rest pose.
  topObject->SetLocalAngle(static_cast<float>(currentDirection) * 360 * (1 - Clamp01(Ease::OutQuad(lerpFactor))));
}

void Dandelion::Describe(Type<Dandelion>& type) {
  type.Base<Flower>()
      .Required("particles", &Dandelion::particles)
      .Required("meshRenderer", &Dandelion::meshRenderer)
      .Required("mesh_launched", &Dandelion::mesh_launched)
      .Field("mat_launched", &Dandelion::mat_launched);
}
ENGINE_COMPONENT(Dandelion);

void Dandelion::OnLaunch() {
  // Later launches still swing the stem but leave the mesh and the seeds alone.
  if (std::exchange(hasBend, true)) return;
  meshRenderer->mesh = mesh_launched;
  meshRenderer->SetMaterials(mat_launched);
  particles->Play();
}

void Corn::Describe(Type<Corn>& type) {
  type.Base<BendingStem>().Required("transform_wrapperTop", static_cast<Ref<Transform> Corn::*>(&Corn::topObject));
}
ENGINE_COMPONENT(Corn);
