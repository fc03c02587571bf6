#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a clip into a bus, whatever the time scale. Its fields may change while it plays; a new `clip` counts from the
/// next `Play`. Sources started in one frame stay locked to the sample. Disabling or deactivating it stops it.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// Starts `clip` from its beginning. Nothing plays without a clip, or while inactive or disabled.
  void Play();
  /// The same, at a time of `Mixer::clock`, which may lie ahead or behind: a start already past begins that far into
  /// the clip. What is heard is then kept in step with that clock, at the source's speed, device or not. A pause,
  /// also while it waits, holds the clip back by as long as it lasts.
  void PlayScheduled(double clockTime);
  /// Plays a clip once, over whatever else this source plays.
  void PlayOneShot(AssetPtr<AudioClip> oneShot, float volumeScale = 1);
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

  /// False while paused; true while it waits for its scheduled start.
  bool isPlaying() const;
  /// Seconds into `clip`; 0 when stopped.
  float time() const;
  /// Moves what is playing.
  void SetTime(float seconds);

  AssetPtr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  float pan = 0;  ///< From -1, left, to 1.
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  Bus bus = Bus::SFX;

 private:
  friend class AudioSystem;

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnDestroy() override { Stop(); }

  bool paused_ = false;
};

/// Muffles the audio sources of its object.
class LowPassFilter : public Component {
 public:
  static void Describe(Type<LowPassFilter>& type);

  float cutoff = openCutoff;  ///< In hertz.
};

}  // namespace engine
