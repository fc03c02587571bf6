#pragma once

#include "engine/scene/Component.h"
#include "services/sound/SFX.h"

namespace engine {
class AudioSource;
}

/// One pooled voice of the sound system. Whoever starts a loop keeps the player, and stops it.
class SoundSystem_SFXPlayer : public engine::Component {
 public:
  static void Describe(engine::Type<SoundSystem_SFXPlayer>& type);

  bool isPlaying() const { return doneTime > engine::Time::now(); }

  void Play(const SFX& sound, float multiplier, bool shouldLoop);
  /// Volume and pan are fixed by the point's place on screen; far off screen nothing plays.
  void Play(const SFX& sound, engine::Vec2 position, float multiplier, bool shouldLoop);
  /// Volume and pan follow the target.
  void Play(const SFX& sound, engine::Ref<engine::Transform> target, float multiplier, bool shouldLoop);
  void Play_Loop(const SFX& sound, float multiplier) { Play(sound, multiplier, true); }
  /// A sound at a fixed point plays only once.
  void Play_Loop(const SFX& sound, engine::Vec2 position, float multiplier) {
    Play(sound, position, multiplier, false);
  }
  void Play_Loop(const SFX& sound, engine::Ref<engine::Transform> target, float multiplier) {
    Play(sound, target, multiplier, true);
  }
  void Stop();
  /// Takes effect at the next update of a looping or following sound.
  void SetMultiplier(float multiplier) { volumeMultiplier = multiplier; }
  void ResetSource();
  void OnGamePaused(bool isPaused);

  engine::Ref<engine::AudioSource> audioSource;
  bool ShouldSyncWithPause = false;
  bool isLooping = false;
  bool follow_enabled = false;
  engine::Ref<engine::Transform> follow_target;
  float volumeMultiplier = 1;
  float volume = 1;
  float doneTime = 0;
  /// Viewport distances from the centre: a following sound is at full volume within one and silent beyond the other.
  float follow_minRadius = 0.3f;
  float follow_maxRadius = 0.8f;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Start(const SFX& sound, float multiplier, bool shouldLoop);
  void UpdateFollow();
};
