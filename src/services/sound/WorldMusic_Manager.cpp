/*
 * Plays music as parallel layers, one source for each, and fades them in and out to suit a story
 * index. SetAsset loads the tracks, then SetSettings picks the entry for the index and has each
 * layer play or stop. The manager's choice is kept in TrueIsPlaying, apart from the
 * ShouldBePlaying that Play and Stop change, so Resume knows which layers to bring back. A source
 * needs updates only while it fades.
 */
#include "services/sound/WorldMusic_Manager.h"

#include "core/Tiers.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "progress/story/MainStory_Manager.h"

using namespace engine;

void WorldMusic_Source::Describe(Type<WorldMusic_Source>& type) {
  using Self = WorldMusic_Source;
  type.Order(Tier::Services)
      .Shorthand("AS")
      .Required("AS", &Self::AS)
      .Field("desiredVolume", &Self::desiredVolume)
      .Action("InstantStart", &Self::InstantStart)
      .Action("InstantStop", &Self::InstantStop)
      .Action("PlayWithFade", &Self::PlayWithFade)
      .Action("StopWithFade", &Self::StopWithFade);
}
ENGINE_COMPONENT(WorldMusic_Source);

void WorldMusic_Source::Load(const BackgroundMusicSO::MusicTrack& track) {
  SetEnabled(false);
  AS->Stop();
  AS->clip = track.Track;
  AS->volume = desiredVolume = track.Volume;
  AS->pan = track.Pan;
  firstTimePlay = true;
  ShouldBeSync = track.ShouldBeInSync;
  TrueIsPlaying = ShouldBePlaying = false;
}

void WorldMusic_Source::Play(float fadeDuration) {
  ShouldBePlaying = true;
  if (!AS->isPlaying()) AS->Play();
  // Nothing to fade. Disabling also drops a fade-out that has not yet lowered the volume.
  if (AS->volume == desiredVolume) return SetEnabled(false);
  if (fadeDuration > 0 && std::exchange(firstTimePlay, false)) AS->volume = 0;
  FadeTo(desiredVolume, fadeDuration);
}

void WorldMusic_Source::Stop(float fadeDuration) {
  ShouldBePlaying = false;
  if (AS->volume == 0) return SetEnabled(false);
  FadeTo(0, fadeDuration);
}

void WorldMusic_Source::FadeTo(float volume, float duration) {
  // Starts from the present volume, so turning a fade around makes no jump: a stop at 0.4 on the
  // way up to 0.8 glides from 0.4 to 0.
  fade_ = {.from = AS->volume, .to = volume, .duration = duration};
  duration > 0 ? SetEnabled(true) : FinishFade();
}

void WorldMusic_Source::OnUpdate() {
  AS->volume = fade_.Advance(Time::delta());
  if (fade_.isDone()) FinishFade();
}

void WorldMusic_Source::FinishFade() {
  AS->volume = fade_.to;
  // A synced layer runs on in silence, which keeps its place in the music for when it is heard
  // again.
  if (!ShouldBePlaying && !ShouldBeSync) AS->Stop();
  SetEnabled(false);
}

void WorldMusic_Manager::Describe(Type<WorldMusic_Manager>& type) {
  type.Order(Tier::Services).Required("Sources", &WorldMusic_Manager::Sources);
}
ENGINE_COMPONENT(WorldMusic_Manager);

void WorldMusic_Manager::SetAsset(AssetPtr<BackgroundMusicSO> asset, bool /*AutoPlay*/) {
  if (!asset) {
    for (const Ref<WorldMusic_Source> source : Sources) source->Stop(0);
    return;
  }
  CurrentMusic = std::move(asset);
  for (size_t i = 0; i < Sources.size(); ++i) Sources[i]->Load(CurrentMusic->Tracks[i]);
  SetSettings(MainStory_Manager::S ? MainStory_Manager::S->CurrentSegment() : 0);
}

// Picks the last entry whose When is not above the index, which needs Settings sorted by When.
// With 0, 3 and 7, index 5 finds 7 as the first later entry and gives 1. An index below them all
// is held at 0.
int WorldMusic_Manager::GetBestSettings(int NewIndex) const {
  if (!CurrentMusic) return 0;
  const auto& all = CurrentMusic->Settings;
  const auto later = std::ranges::find_if(all, [&](const auto& settings) { return settings.When > NewIndex; });
  return std::max(static_cast<int>(later - all.begin()) - 1, 0);
}

void WorldMusic_Manager::SetSettings(int NewIndex) {
  if (!CurrentMusic) return;
  CurrentSettings = GetBestSettings(NewIndex);
  const BackgroundMusicSO::MusicTrack_PlaySettings& settings = CurrentMusic->Settings[CurrentSettings];
  for (size_t i = 0; i < Sources.size(); ++i) {
    WorldMusic_Source& source = *Sources[i];
    // Unheard layers that must stay in sync are started here, just before SetTracks starts the
    // others.
    if (settings.ShouldPlay[i] || !source.ShouldBeSync) continue;
    if (!source.AS->isPlaying()) source.AS->Play();
    // Load leaves the volume at its full level, so a layer that should not be heard is silenced
    // first. One that is being heard keeps its volume for StopTrack to fade.
    if (!source.ShouldBePlaying) source.AS->volume = 0;
  }
  SetTracks(settings, settings.fadeDuration);
}

void WorldMusic_Manager::SetTracks(const BackgroundMusicSO::MusicTrack_PlaySettings& settings, float fadeDuration) {
  for (int i = 0; i < BackgroundMusicSO::layerCount; ++i) {
    settings.ShouldPlay[i] ? PlayTrack(i, fadeDuration) : StopTrack(i, fadeDuration);
  }
}

void WorldMusic_Manager::PlayTrack(int TrackIndex, float fadeDuration) {
  Sources.at(TrackIndex)->TrueIsPlaying = true;
  Sources.at(TrackIndex)->Play(fadeDuration);
}

void WorldMusic_Manager::StopTrack(int TrackIndex, float fadeDuration) {
  Sources.at(TrackIndex)->TrueIsPlaying = false;
  Sources.at(TrackIndex)->Stop(fadeDuration);
}

void WorldMusic_Manager::Pause(float fadeDuration) {
  // Goes to the source directly, as StopTrack would clear the TrueIsPlaying that Resume reads.
  for (const Ref<WorldMusic_Source> source : Sources) source->Stop(fadeDuration);
  isPaused = true;
}

void WorldMusic_Manager::Resume(float fadeDuration) {
  for (const Ref<WorldMusic_Source> source : Sources) {
    if (source->TrueIsPlaying) source->Play(fadeDuration);
  }
  isPaused = false;
}
