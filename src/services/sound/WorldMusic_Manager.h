#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "services/sound/BackgroundMusicSO.h"
#include "services/sound/VolumeFade.h"

namespace engine {
class AudioSource;
}

/// One layer of the world music. Its fades run on scaled time.
class WorldMusic_Source : public engine::Component {
 public:
  static void Describe(engine::Type<WorldMusic_Source>& type);

  /// Takes a new track, stopped.
  void Load(const BackgroundMusicSO::MusicTrack& track);
  void Play(float fadeDuration);
  void Stop(float fadeDuration);
  void InstantStart() { Play(0); }
  void InstantStop() { Stop(0); }
  void PlayWithFade() { Play(5); }
  void StopWithFade() { Stop(5); }

  engine::Ref<engine::AudioSource> AS;
  float desiredVolume = 1;
  bool firstTimePlay = true;     ///< The next faded play starts from silence.
  bool ShouldBeSync = false;     ///< It never stops, and only goes silent.
  bool TrueIsPlaying = false;    ///< Wanted by the story, even while the music is paused.
  bool ShouldBePlaying = false;  ///< Playing or fading in.

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnUpdate() override;
  void FadeTo(float volume, float duration);
  void FinishFade();

  VolumeFade fade_;
};

/// Plays the scene's layered music, choosing the layers by the story's progress.
class WorldMusic_Manager : public engine::Component {
 public:
  static void Describe(engine::Type<WorldMusic_Manager>& type);

  /// Restarts with the layers of the current story segment, whatever `AutoPlay` says. No asset stops every layer.
  void SetAsset(engine::AssetPtr<BackgroundMusicSO> asset, bool AutoPlay);
  /// Applies the settings for a story segment.
  void SetSettings(int NewIndex);
  int GetBestSettings(int NewIndex) const;
  void PlayTrack(int TrackIndex, float fadeDuration);
  void StopTrack(int TrackIndex, float fadeDuration);
  /// Plays or stops each layer as `settings.ShouldPlay` says.
  void SetTracks(const BackgroundMusicSO::MusicTrack_PlaySettings& settings, float fadeDuration);
  void Pause(float fadeDuration);
  void Resume(float fadeDuration);

  std::array<engine::Ref<WorldMusic_Source>, BackgroundMusicSO::layerCount> Sources;
  engine::AssetPtr<BackgroundMusicSO> CurrentMusic;
  int CurrentSettings = 0;
  bool isPaused = false;
};
