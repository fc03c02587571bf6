/*
 * Moves a bucket on a joint between a low and a high position, one trip per activation.
 * `OnActivation` flips `isUp`, locks the action module and enables the component; `OnPhysicsStep`
 * then moves `currentTime` towards `duration` or 0 and derives the joint's offset from it, until
 * `Stop` unlocks the module. `currentTime` is kept between trips, so each one starts where the
 * last ended.
 */
#include "world/carriers/AerialBucket.h"

#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/SoundSystem_SFXPlayer.h"
#include "services/util/Ease.h"
#include "services/util/Layers.h"

using namespace engine;

void AerialBucket::Describe(Type<AerialBucket>& type) {
  type.Required("am", &AerialBucket::am)
      .Required("transform_bucket", &AerialBucket::transform_bucket)
      .Field("height", &AerialBucket::height)
      .Field("duration", &AerialBucket::duration)
      .Required("joint", &AerialBucket::joint)
      .Required("lr", &AerialBucket::lr)
      .Required("line_start", &AerialBucket::line_start)
      .Required("line_end", &AerialBucket::line_end)
      .Required("particles_cross", &AerialBucket::particles_cross)
      .Required("transform_particles", &AerialBucket::transform_particles)
      .Field("raycastOrigins_UP", &AerialBucket::raycastOrigins_UP)
      .Field("raycastOrigins_DOWN", &AerialBucket::raycastOrigins_DOWN)
      .Field("SFX_OnUp", &AerialBucket::SFX_OnUp)
      .Field("SFX_OnDown", &AerialBucket::SFX_OnDown)
      .Field("SFX_OnStop", &AerialBucket::SFX_OnStop)
      .Action("OnActivation", &AerialBucket::OnActivation);
}
ENGINE_COMPONENT(AerialBucket);

void AerialBucket::OnStart() {
  // The offset that the joint has at the start is the lower end of the path.
  startPos = joint->linearOffset;
  endPos = startPos + up2 * height;
  am->Event_Activation.Add(this, &AerialBucket::OnActivation);
  DrawCable();
  SetEnabled(false);
}

void AerialBucket::OnActivation() {
  isUp = !isUp;
  SP = GameManager::SoundSystem->PlayW_SFX(isUp ? SFX_OnUp : SFX_OnDown, transform_bucket, 1);
  SetEnabled(true);
  am->Disable();
}

bool AerialBucket::CheckRaycasts() {
  // Looks only the way the bucket is moving, 1.5 ahead when going up and 1 when going down, and
  // stops at the first origin that meets ground.
  for (const Ref<Transform> origin : isUp ? raycastOrigins_UP : raycastOrigins_DOWN) {
    const RayHit hit =
        Physics::Raycast(origin->position2(), isUp ? up2 : -up2, isUp ? 1.5f : 1, Layers::Bitwise::Ground);
    if (!hit.collider) continue;
    transform_particles->SetPosition2(hit.point);
    particles_cross->Play();
    return true;
  }
  return false;
}

void AerialBucket::OnPhysicsStep() {
  // An obstacle turns the bucket round where it is: blocked 1.5 s into the rise, it needs 1.5 s to
  // get back. Blocked with `currentTime` at 0, it flips to going down and stops in the same step.
  if (CheckRaycasts()) isUp = !isUp;
  const float progress = InverseLerp(0, duration, currentTime);
  if (isUp ? currentTime >= duration : currentTime <= 0) {
    Stop();
  } else {
    currentTime += isUp ? Time::step() : -Time::step();
  }
  // Also runs on the step that stops the bucket, which puts it at the end of its path. With a
  // height of 8 and a duration of 4, `currentTime` 2 gives an eased 0.5, so 4 above the start.
  joint->linearOffset = Lerp(startPos, endPos, Ease::InOutSine(progress));
  DrawCable();
}

void AerialBucket::Stop() {
  SetEnabled(false);
  am->Enable();
  // The travel sound may be missing or already over by now.
  if (SP && SP->isPlaying()) SP->Stop();
  GameManager::SoundSystem->PlayW_SFX(SFX_OnStop, transform_bucket->position2(), 1);
}

void AerialBucket::DrawCable() {
  // Only the length of the cable is set, as the line's second point, so the line must already have
  // two points. Ends that are 3 apart in x and 4 in y give a length of 5.
  lr->points.at(1) = up * glm::distance(line_start->position2(), line_end->position2());
}
