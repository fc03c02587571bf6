/*
 * Starts, moves and stops sounds by editing the list of playbacks that the audio system shares
 * among sources. The source itself keeps its settings and whether it is paused. Play replaces its
 * main playback, which PlayScheduled and SetTime then adjust, while PlayOneShot adds another
 * beside it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Type.h"

namespace engine {
namespace {

AudioSystem& Audio() { return System::Get<AudioSystem>(); }

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Order(Order::Engine)
      .Shorthand("clip")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("pan", &AudioSource::pan)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("bus", &AudioSource::bus)
      .Action("Play", &AudioSource::Play)
      .Action("Stop", &AudioSource::Stop);
}
ENGINE_COMPONENT(AudioSource);

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // The old playback goes even if no new one can start, so calling this without a clip or while
  // disabled leaves the main sound stopped.
  Audio().Stop(*this, false);
  paused_ = false;
  if (clip && activeAndEnabled() && !destroyed()) Audio().playbacks.push_back({.source = this, .clip = clip});
}

void AudioSource::PlayScheduled(double clockTime) {
  Play();
  if (AudioSystem::Playback* playback = Audio().FindMain(*this)) {
    // The position counts frames and is negative while the start lies ahead: at speed 1, half a
    // second early gives -22050, and half a second late starts 22050 frames in.
    playback->position = std::round((Mixer::clock() - clockTime) * sampleRate * Audio().SpeedOf(*this));
    playback->followsClock = true;
  }
}

void AudioSource::PlayOneShot(AssetPtr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !activeAndEnabled() || destroyed()) return;
  Audio().playbacks.push_back(
      {.source = this, .clip = std::move(oneShot), .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() {
  Audio().Stop(*this, true);
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  // Matches one-shots as well, so a source whose main clip has ended still counts as playing while
  // one of them remains.
  const auto isMine = [&](const AudioSystem::Playback& playback) { return playback.source.id() == entityId(); };
  return !paused_ && std::ranges::any_of(Audio().playbacks, isMine);
}

float AudioSource::time() const {
  const AudioSystem::Playback* playback = Audio().FindMain(*this);
  // A scheduled sound that hasn't begun has a negative position and reads as 0.
  return playback ? static_cast<float>(std::max(playback->position, 0.0) / sampleRate) : 0;
}

void AudioSource::SetTime(float seconds) {
  AudioSystem::Playback* playback = Audio().FindMain(*this);
  if (!playback) return;
  // 1.5 seconds becomes frame 66150; a negative time goes to the start.
  playback->position = std::max(RoundToInt(seconds * sampleRate), 0);
  playback->moved = true;
}

void LowPassFilter::Describe(Type<LowPassFilter>& type) {
  type.Order(Order::Engine).Shorthand("cutoff").Field("cutoff", &LowPassFilter::cutoff);
}
ENGINE_COMPONENT(LowPassFilter);

}  // namespace engine
