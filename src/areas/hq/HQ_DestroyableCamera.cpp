/*
 * Turns a security camera's head towards the player while he stands in its trigger zone, and swaps
 * it for a wreck when it is kicked. The trigger handlers set a flag and wake the component, the
 * physics step does the turning, and the wrecked state blocks any later waking. A second component
 * plays a looping picture on a monitor by shifting its texture, and sleeps while the monitor is
 * out of view.
 */
#include "areas/hq/HQ_DestroyableCamera.h"

#include <cmath>

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "services/sound/SoundSystem.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

namespace {

/// The turn from one angle to another, the short way round, in (-180, 180].
float ShortTurn(float from, float to) {
  // fmod keeps the sign of its first argument, so a negative remainder is lifted into [0, 360)
  // before the long way round is cut off. From 350 to 10 gives -340, then 20; from 10 to 350 gives
  // 340, then -20.
  float difference = std::fmod(to - from, 360.f);
  if (difference < 0) difference += 360;
  return difference > 180 ? difference - 360 : difference;
}

}  // namespace

void HQ_DestroyableCamera::Describe(Type<HQ_DestroyableCamera>& type) {
  using Self = HQ_DestroyableCamera;
  type.Required("bobo", &Self::bobo)
      .Field("shouldTrack", &Self::shouldTrack)
      .Field("isDestroyed", &Self::isDestroyed)
      .Required("rb", &Self::rb)
      .Field("particles_explosion", &Self::particles_explosion)
      .Field("particles_debris", &Self::particles_debris)
      .Field("particles_destroyed", &Self::particles_destroyed)
      .Required("km", &Self::km)
      .Required("collider_camera", &Self::collider_camera)
      .Required("meshFilter_camera", &Self::meshFilter_camera)
      .Field("mesh_cameraOK", &Self::mesh_cameraOK)
      .Field("mesh_cameraDestroyed", &Self::mesh_cameraDestroyed)
      .Field("SFX_OnExplosion", &Self::SFX_OnExplosion)
      .Field("targetCamTransform", &Self::targetCamTransform)
      .Field("targetCam", &Self::targetCam);
}
ENGINE_COMPONENT(HQ_DestroyableCamera);

void HQ_DestroyableCamera::OnStart() {
  km->Event_Kicked.Add(this, &HQ_DestroyableCamera::Destroy);
  // The start position supplies the y and z that the filming camera keeps; FollowBoboX replaces x
  // alone.
  if (targetCamTransform) camPos = targetCamTransform->position();
  FollowBoboX();
}

void HQ_DestroyableCamera::FollowBoboX() {
  if (!targetCamTransform) return;
  camPos.x = bobo->bodyTransform->position().x;
  targetCamTransform->SetPosition(camPos);
}

void HQ_DestroyableCamera::OnTriggerEnter(Collider& other) {
  // A wreck must stay asleep, so entering its zone may not set the flag again.
  if (isDestroyed || !TouchingPlayer(other)) return;
  shouldTrack = true;
  SetEnabled(true);
}

void HQ_DestroyableCamera::OnTriggerExit(Collider& other) {
  // Clears the flag alone; the next physics step sees it and puts the component to sleep.
  if (TouchingPlayer(other)) shouldTrack = false;
}

void HQ_DestroyableCamera::OnPhysicsStep() {
  // The rest of this step still runs, so the head makes one last small turn before it stops.
  if (!shouldTrack) SetEnabled(false);
  Vec2 toBobo = bobo->bodyTransform->position2() - rb->position();
  const float length = glm::length(toBobo);
  // With the player right on the pivot there is no direction to divide out; the zero vector makes
  // atan2 give 0 degrees.
  toBobo = length < 0.00001f ? Vec2(0) : toBobo / length;
  const float target = glm::degrees(std::atan2(toBobo.y, toBobo.x));
  const float turn = ShortTurn(rb->angle(), target);
  // Covers a share of the remaining angle, so the head slows as it closes in. With a step of 0.02
  // s the share is 0.2: 90 degrees left means a turn of 18. The clamp stops a long step from
  // overshooting.
  rb->MoveAngle(rb->angle() + turn * Clamp01(Time::step() * 10));
  FollowBoboX();
}

void HQ_DestroyableCamera::Destroy(NPC* /*kicker*/, Vec2 /*kickPosition*/, Vec2 /*kickDirection*/) {
  for (const Ref<ParticleSystem>& particles : {particles_explosion, particles_debris, particles_destroyed}) {
    if (particles) particles->Play();
  }
  if (SFX_OnExplosion) GameManager::SoundSystem->PlayW_SFX(SFX_OnExplosion, rb->position());
  ShowWrecked();
}

void HQ_DestroyableCamera::ShowWrecked() {
  meshFilter_camera->mesh = mesh_cameraDestroyed;
  km->SetEnabled(false);
  collider_camera->SetEnabled(false);
  shouldTrack = false;
  isDestroyed = true;
  if (targetCam) targetCam->SetEnabled(false);
  km->Event_Kicked.Remove(this, &HQ_DestroyableCamera::Destroy);
}

void HQ_CCTV::Describe(Type<HQ_CCTV>& type) {
  type.Required("meshRenderer", &HQ_CCTV::meshRenderer)
      .Required("vd", &HQ_CCTV::vd)
      .Field("delay", &HQ_CCTV::delay)
      .Field("nextTick", &HQ_CCTV::nextTick)
      .Field("currentOffset", &HQ_CCTV::currentOffset)
      .Field("framesNumber", &HQ_CCTV::framesNumber);
}
ENGINE_COMPONENT(HQ_CCTV);

void HQ_CCTV::OnStart() {
  mat = meshRenderer->OwnMaterial();
  vd->Event_OnVisibilityChange.Add(this, &HQ_CCTV::OnVisibilityChanged);
}

void HQ_CCTV::OnUpdate() {
  if (Time::now() < nextTick) return;
  // Wraps after the last frame: four frames run 0, 1, 2, 3, 0, which puts the texture's x offset
  // at 0, 0.25, 0.5, 0.75 and 0 again.
  currentIndex = currentIndex >= framesNumber - 1 ? 0 : currentIndex + 1;
  mat->textureOffset = Vec2(static_cast<float>(currentIndex) / static_cast<float>(framesNumber), currentOffset.y);
  nextTick = Time::now() + delay;
}

void HQ_CCTV::OnVisibilityChanged(bool visible) {
  SetEnabled(visible);
  // Without a new deadline the old one would have passed while hidden, and the picture would flip
  // the moment it came into view.
  if (visible) nextTick = Time::now() + delay;
}
