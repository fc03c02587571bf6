/*
 * Plays and stops one audio source, with a linear path for instant changes and OnUpdate for fades.
 * PlayMusic and StopMusic set up the fade and enable the component only if it takes time;
 * isStopping then tells OnUpdate whether the end of the fade must also stop the source.
 */
#include "services/sound/MusicSource.h"

#include "core/Tiers.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"

using namespace engine;

namespace {

std::string_view ClipName(const AudioSource& source) {
  return source.clip ? std::string_view(source.clip->assetName()) : "";
}

}  // namespace

void MusicSource::Describe(Type<MusicSource>& type) {
  type.Order(Tier::Modules)
      .Required("AS", &MusicSource::AS)
      .Field("isPlaying", &MusicSource::isPlaying)
      .Action("PlayMusic", &MusicSource::PlayMusic)
      .Action("StopMusic", &MusicSource::StopMusic)
      .Action("TrueStop", &MusicSource::TrueStop);
}
ENGINE_COMPONENT(MusicSource);

void MusicSource::OnStart() {
  // The authored volume becomes the level that fades rise to, so it must be read before PlayMusic
  // or StopMusic changes it.
  VolumeOnStart = AS->volume;
  isPlaying ? PlayMusic(0) : StopMusic(0);
}

void MusicSource::PlayMusic(float fadeDuration) {
  Log::Info("Playing {}", ClipName(*AS));
  isPlaying = true;
  // Cancels a fade-out under way, which would otherwise stop the source when the new fade ends.
  isStopping = false;
  fade_ = {.from = 0, .to = VolumeOnStart, .duration = fadeDuration};
  AS->volume = fadeDuration > 0 ? 0 : VolumeOnStart;
  AS->Play();
  SetEnabled(fadeDuration > 0);
}

void MusicSource::StopMusic(float fadeDuration) {
  Log::Info("Stopping {}", ClipName(*AS));
  isStopping = true;
  fade_ = {.from = AS->volume, .to = 0, .duration = fadeDuration};
  // Without a fade the component is disabled below, so OnUpdate would never get to stop the
  // source. With one, isPlaying stays true until the fade is over.
  if (fadeDuration <= 0) TrueStop();
  SetEnabled(fadeDuration > 0);
}

void MusicSource::TrueStop() {
  isPlaying = false;
  AS->Stop();
}

void MusicSource::OnUpdate() {
  AS->volume = fade_.Advance(Time::delta());
  if (!fade_.isDone()) return;
  if (isStopping) TrueStop();
  SetEnabled(false);
}
