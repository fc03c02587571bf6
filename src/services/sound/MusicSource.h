#pragma once

#include "engine/scene/Component.h"
#include "services/sound/VolumeFade.h"

namespace engine {
class AudioSource;
}

/// Plays one piece of music on its own audio source, with fades.
class MusicSource : public engine::Component {
 public:
  static void Describe(engine::Type<MusicSource>& type);

  void PlayMusic(float fadeDuration);
  void StopMusic(float fadeDuration);
  void TrueStop();

  engine::Ref<engine::AudioSource> AS;
  bool isPlaying = false;  ///< When authored: plays from the scene's start.
  float VolumeOnStart = 1;

 private:
  void OnStart() override;
  void OnUpdate() override;

  VolumeFade fade_;
  bool isStopping = false;
};
