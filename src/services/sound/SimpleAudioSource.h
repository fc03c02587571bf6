#pragma once

#include "engine/scene/Component.h"
#include "services/sound/VolumeFade.h"

namespace engine {
class AudioSource;
}

/// Starts and stops an audio source with a fade.
class SimpleAudioSource : public engine::Component {
 public:
  static void Describe(engine::Type<SimpleAudioSource>& type);

  void Play(float fadeDuration);
  void Stop(float fadeDuration);
  bool isPlaying() const;
  void InstantStart() { Play(0); }
  void InstantStop() { Stop(0); }
  void PlayWithFade() { Play(5); }
  void StopWithFade() { Stop(5); }
  void OnGamePaused(bool isPaused);

  engine::Ref<engine::AudioSource> AS;  ///< The one on this object, unless content names another.
  float desiredVolume = 1;
  bool firstTimePlay = true;  ///< The next faded play starts from silence.
  bool ShouldSyncWithPause = false;
  bool useUnscaledTime = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  float now() const;
  void FadeTo(float volume, float duration);

  VolumeFade fade_;
  float doneTime = 0;
  bool internal_isPlaying = false;
};
