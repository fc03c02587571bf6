/*
 * Describes a piece of music as layered tracks plus settings that say when they play and how they
 * fade. After loading, it reports bad data and brings the lists to a shape that other code can
 * index.
 */
#include "services/sound/BackgroundMusicSO.h"

#include "engine/content/Type.h"
#include "progress/story/StoryCodec.h"

using namespace engine;

void BackgroundMusicSO::MusicTrack::Describe(Type<MusicTrack>& type) {
  type.Shorthand("Track")
      .Field("Track", &MusicTrack::Track)
      .Field("Volume", &MusicTrack::Volume)
      .Field("Pan", &MusicTrack::Pan)
      .Field("ShouldBeInSync", &MusicTrack::ShouldBeInSync);
}

void BackgroundMusicSO::MusicTrack_PlaySettings::Describe(Type<MusicTrack_PlaySettings>& type) {
  using Self = MusicTrack_PlaySettings;
  type.Shorthand("ShouldPlay")
      .Field("When", &Self::When)
      .Field("ShouldPlay", &Self::ShouldPlay)
      .Field("fadeDuration", &Self::fadeDuration);
}

void BackgroundMusicSO::Describe(Type<BackgroundMusicSO>& type) {
  type.Folder("audio/music")
      .Field("BPM", &BackgroundMusicSO::BPM)
      .Required("Tracks", &BackgroundMusicSO::Tracks)
      .Required("Settings", &BackgroundMusicSO::Settings);
}
ENGINE_ASSET(BackgroundMusicSO);

void BackgroundMusicSO::OnLoaded(Problems& problems) {
  // Must be checked before the resize, which drops surplus tracks and fills missing ones with
  // defaults, so there are exactly `layerCount` afterwards.
  if (Tracks.size() > layerCount) problems.Add("music has at most {} tracks", layerCount);
  Tracks.resize(layerCount);
  if (Settings.empty()) {
    problems.Add("music needs a first setting");
    // A default entry keeps the list from being empty even after the problem is reported.
    Settings.emplace_back();
  }
  // Equal neighbours pass. A wrong order is reported but not sorted.
  if (!std::ranges::is_sorted(Settings, {}, &MusicTrack_PlaySettings::When)) {
    problems.Add("the settings must be in ascending order of 'When'");
  }
}
