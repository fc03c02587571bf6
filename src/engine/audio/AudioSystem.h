#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/scene/System.h"

namespace engine {

/// Keeps what every source plays in game time, which is all the game ever sees. Once a frame it tells the voice mixer,
/// which follows on the sound device's thread if there is one.
class AudioSystem : public System {
 public:
  struct Playback {
    Ref<AudioSource> source;
    AssetPtr<AudioClip> clip;
    double position = 0;  ///< In the clip's frames; negative before a scheduled start.
    float volumeScale = 1;
    bool isOneShot = false;
    bool followsClock = false;
    bool moved = false;
    VoiceMixer::VoiceId voice = 0;  ///< 0 until the mixer knows of it.
  };

  AudioSystem();
  ~AudioSystem() override;

  void BeginFrame() override;
  void Present() override;

  /// The source's own clip, as opposed to its one-shots; or null.
  Playback* FindMain(const AudioSource& source);
  void Stop(const AudioSource& source, bool oneShotsToo);
  float SpeedOf(const AudioSource& source) const;
  void Render(std::span<float> samples);

  std::vector<Playback> playbacks;
  MixerSettings settings;
  int64_t clockFrames = 0;

 private:
  void OpenDevice();
  VoiceMixer::VoiceSettings SettingsOf(const Playback& playback) const;
  void Submit();

  VoiceMixer mixer_;
  std::vector<VoiceMixer::VoiceId> stopped_;
  VoiceMixer::VoiceId lastVoice_ = 0;
  uint32_t device_ = 0;
};

}  // namespace engine
