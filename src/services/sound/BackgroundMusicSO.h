#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "progress/story/Story.h"

/// A scene's music: up to five layers, and which of them sound as the story goes on. Its folder is audio/music/.
class BackgroundMusicSO : public engine::Asset {
 public:
  static constexpr int layerCount = 5;

  struct MusicTrack {
    static void Describe(engine::Type<MusicTrack>& type);

    engine::AssetPtr<engine::AudioClip> Track;
    float Volume = 1;
    float Pan = 0;
    /// Keeps running silently when it isn't wanted, so that it comes back in time with the others.
    bool ShouldBeInSync = true;
  };

  struct MusicTrack_PlaySettings {
    static void Describe(engine::Type<MusicTrack_PlaySettings>& type);

    Story::Index When = Story::wake;  ///< The story segment from which these apply.
    std::array<bool, layerCount> ShouldPlay{true};
    float fadeDuration = 5;
  };

  static void Describe(engine::Type<BackgroundMusicSO>& type);
  void OnLoaded(engine::Problems& problems) override;

  int BPM = 120;
  std::vector<MusicTrack> Tracks{layerCount};     ///< Layers that content leaves out are empty.
  std::vector<MusicTrack_PlaySettings> Settings;  ///< In ascending order of `When`.
};
