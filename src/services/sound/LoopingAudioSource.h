#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}
class VisibilityDetector;

/// A loop that sounds while its object is on screen, louder towards the centre.
class LoopingAudioSource : public engine::Component {
 public:
  static void Describe(engine::Type<LoopingAudioSource>& type);

  void Play(bool disableFade = false);
  /// It then stays silent, seen or not, until the next `Play`.
  void Stop(bool disableFade = false);
  void OnVisibilityChanged(bool isVisible);
  void OnRendererVisible() { OnVisibilityChanged(true); }
  void OnRendererInvisible() { OnVisibilityChanged(false); }

  engine::Ref<engine::AudioSource> audioSource;  ///< The one on this object, unless content names another.
  engine::Ref<VisibilityDetector> vd;
  float maxVolume = 1;
  /// Viewport distances from the centre: full volume within one, silence beyond the other.
  float minRadius = 0.3f, maxRadius = 0.7f;
  bool shouldBePlaying = true;
  bool shouldFadeOnPlay = false;
  float fadeDuration = 0.75f;
  bool clamp_volumeDown = false;
  float clampedVolumeDown = 0.1f;
  bool PUBLIC_shouldPlay = true;  ///< What callers asked for.

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void StartLoop(bool disableFade);
  void StopLoop(bool disableFade);
  void BeginFade(bool fadeIn);
  void StepFade();
  void Suspend();
  void UpdateVolumeAndPan();

  float fadeMultiplier = 1;
  float fadeCurrentTime = 0;
  bool shouldFadeIn = false;
  bool fadeIsDone = false;
};
