/*
 * Mixes voices in blocks of up to 256 frames: each voice resamples its clip, filters it and adds
 * it to a music sum or a plain one; the music sum is filtered, and both then go through a limiter.
 * Update, Seek and Release only change a voice's state, and the sound follows in the next block.
 * Nothing here locks, so callers must keep these calls and Mix from overlapping.
 */
#include "engine/audio/VoiceMixer.h"

namespace engine {
namespace {

constexpr size_t blockFrames = 256;
using Block = std::array<Vec2, blockFrames>;

/// The limiter gives way at once, and comes back over about a quarter of a second.
constexpr float limiterRecovery = 4.f / sampleRate;

// -20 decibels give 0.1; from -80 down it is true silence.
float GainFromDecibels(float decibels) { return decibels <= -80 ? 0 : std::pow(10.f, decibels / 20); }

}  // namespace

float MixerSettings::GainOf(Bus bus) const {
  const auto gain = [&](MixerParameter volume) { return GainFromDecibels((*this)[volume]); };
  switch (bus) {
    case Bus::MAIN:
      return gain(MixerParameter::MAIN_Vol);
    case Bus::SFX:
      return gain(MixerParameter::SFX_Vol) * GainOf(Bus::MAIN);
    case Bus::MUSIC_FULL:
      return gain(MixerParameter::MUSIC_FULL_Vol) * GainOf(Bus::MAIN);
    case Bus::MUSIC:
      return gain(MixerParameter::MUSIC_Vol) * GainOf(Bus::MUSIC_FULL);
    case Bus::MUSIC_WORLD:
      return gain(MixerParameter::MUSIC_WORLD_Vol) * GainOf(Bus::MUSIC);
  }
  return 0;
}

void LowPass::Process(std::span<Vec2> frames, float cutoff) {
  // This is also taken for NaN. The state is left as if the filter had settled on the last frame,
  // so that lowering the cut-off later starts without a jump. `frames` must not be empty.
  if (!(cutoff < openCutoff)) {
    band_ = Vec2(0);
    low_ = frames.back();
    return;
  }
  // A state-variable filter with trapezoidal integrators, damped for a flat pass band.
  const float g = std::tan(pi * std::max(cutoff, 10.f) / sampleRate);
  const float scale = 1 / (1 + g * (g + std::sqrt(2.f)));
  for (Vec2& frame : frames) {
    const Vec2 band = (band_ + g * (frame - low_)) * scale;
    // `frame` is the input up to here and the output from here on, which the update of `low_`
    // relies on.
    frame = low_ + g * band;
    band_ = 2.f * band - band_;
    low_ = 2.f * frame - low_;
  }
  // Denormal numbers, which a filter decays into in silence, are very slow.
  if (SqrLength(band_) + SqrLength(low_) < 1e-20f) band_ = low_ = Vec2(0);
}

void VoiceMixer::Start(VoiceId id, ClipReader reader, double position, const VoiceSettings& settings) {
  if (reader.frames() == 0) return;
  // A voice starts at its full gain, which keeps its attack; a paused one starts at 0 and fades in
  // when resumed.
  voices_.push_back({id, std::move(reader), position, settings, settings.paused ? Vec2(0) : settings.gain});
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
  const auto found = std::ranges::find(voices_, id, &Voice::id);
  return found == voices_.end() ? nullptr : &*found;
}

void VoiceMixer::Update(VoiceId id, const VoiceSettings& settings) {
  if (Voice* voice = Find(id)) voice->settings = settings;
}

void VoiceMixer::Seek(VoiceId id, double position, double tolerance) {
  Voice* voice = Find(id);
  if (voice && std::abs(voice->position - position) > tolerance) voice->position = position;
}

void VoiceMixer::Release(VoiceId id) {
  if (Voice* voice = Find(id)) voice->released = true;
}

void VoiceMixer::Voice::Advance(double frames) {
  position += frames * settings.speed;
  if (settings.loop && position >= reader.frames()) position = std::fmod(position, reader.frames());
}

Vec2 VoiceMixer::Voice::Sample() {
  if (position < 0 || position >= reader.frames()) return Vec2(0);
  const int frame = static_cast<int>(position);
  const float between = static_cast<float>(position - frame);
  // Both frames are kept, so that slow playback never makes a stream step back.
  if (frame != heldFrame) {
    here = reader.Read(frame);
    // After the last frame a loop blends into frame 0, and anything else holds its last value.
    next = frame + 1 < reader.frames() ? reader.Read(frame + 1) : settings.loop ? reader.Read(0) : here;
    heldFrame = frame;
  }
  return LerpUnclamped(here, next, between);
}

void VoiceMixer::Voice::AddTo(std::span<Vec2> mix) {
  const Vec2 from = std::exchange(gain, released || settings.paused ? Vec2(0) : settings.gain);
  if (from == Vec2(0) && gain == Vec2(0)) {
    // A muted voice keeps moving, so it comes back at the right place.
    if (!settings.paused) Advance(static_cast<double>(mix.size()));
    return;
  }
  Block block;
  const std::span<Vec2> frames = std::span(block).first(mix.size());
  for (Vec2& frame : frames) {
    frame = Sample();
    Advance(1);
  }
  filter.Process(frames, settings.cutoff);
  for (size_t i = 0; i < mix.size(); ++i) {
    // Counting from i + 1 lands the last frame on the new gain: a fade from 1 to 0 over 256 frames
    // runs from 255/256 to 0.
    mix[i] += frames[i] * LerpUnclamped(from, gain, static_cast<float>(i + 1) / mix.size());
  }
}

void VoiceMixer::Mix(std::span<float> samples) {
  while (samples.size() >= 2) {
    const size_t count = std::min(samples.size() / 2, blockFrames) * 2;
    MixBlock(samples.first(count));
    samples = samples.subspan(count);
  }
}

void VoiceMixer::MixBlock(std::span<float> samples) {
  const size_t frames = samples.size() / 2;
  Block music{}, rest{};
  for (Voice& voice : voices_) voice.AddTo(std::span(voice.settings.isMusic ? music : rest).first(frames));
  // This comes after AddTo, so that a released voice has had its block of fading.
  std::erase_if(voices_, [](const Voice& voice) { return voice.isOver(); });
  musicFilter_.Process(std::span(music).first(frames), musicCutoff);

  for (size_t i = 0; i < frames; ++i) {
    const Vec2 sum = music[i] + rest[i];
    const float peak = std::max({std::abs(sum.x), std::abs(sum.y), 1.f});
    // A sum of 2 cuts the gain to 0.5 at once, and it then takes an eighth of a second to return
    // to 1. One gain for both sides keeps the stereo image in place.
    limiterGain_ = std::min(limiterGain_ + limiterRecovery, 1 / peak);
    samples[2 * i] = Clamp(sum.x * limiterGain_, -1, 1);
    samples[2 * i + 1] = Clamp(sum.y * limiterGain_, -1, 1);
  }
}

}  // namespace engine
