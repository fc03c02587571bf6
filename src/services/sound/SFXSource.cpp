/*
 * Plays a sound on one fixed source if the camera is near enough, replacing the clip, volume and
 * pitch set for the sound before it.
 */
#include "services/sound/SFXSource.h"

#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"

using namespace engine;

namespace {

Vec3 CameraPosition() { return LevelSpecific::S->BoboCam->trueCamTransform->position(); }

}  // namespace

void SFXSource::Describe(Type<SFXSource>& type) {
  type.Required("AS", &SFXSource::AS)
      .Field("maxDistance", &SFXSource::maxDistance)
      .Action("PlaySFX", &SFXSource::PlaySFX);
}
ENGINE_COMPONENT(SFXSource);

// Taking the camera's depth leaves only the distance in the plane between them; this happens once,
// at the start.
void SFXSource::OnStart() { transform().SetPosition(WithZ(transform().position2(), CameraPosition().z)); }

void SFXSource::PlaySFX(const SFX& sfx) {
  // Returning before the source is touched leaves an earlier sound as it was.
  if (glm::distance(XY(CameraPosition()), transform().position2()) > maxDistance) return;
  AS->clip = sfx.clip;
  AS->volume = sfx.volume;
  AS->pitch = sfx.GetPitch();
  AS->Play();
}
