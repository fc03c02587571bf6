/*
 * Moves each unpaused playback on by one game frame's worth of samples in BeginFrame, and Submit
 * then tells the voice mixer what changed: stops first, then new voices, settings and seeks. With
 * a device, Present submits and SDL's callback mixes on its own thread, so Submit works under the
 * device lock. Without one, Render both submits and mixes on demand. Positions come from the
 * game's clock and are not read back from the mixer.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr int framesPerGameFrame = sampleRate / 60;
/// How far the device may drift from the audio clock before a scheduled sound is put back in step.
constexpr double driftTolerance = 0.08 * sampleRate;
constexpr float fastestSpeed = 8;

AudioSystem& Audio() { return System::Get<AudioSystem>(); }

}  // namespace

ENGINE_SYSTEM(AudioSystem);

AudioSystem::AudioSystem() {
  if (Engine::current().options().display == Engine::Display::Window) OpenDevice();
}

// Closing the device ends the callback, which holds a pointer to `mixer_`, before that member
// goes. With no device, the subsystem was never started or OpenDevice has already shut it.
AudioSystem::~AudioSystem() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::OpenDevice() {
  const auto fill = [](void* mixer, Uint8* bytes, int size) {
    static_cast<VoiceMixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  const SDL_AudioSpec wanted{
      .freq = sampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 512, .callback = fill, .userdata = &mixer_};
  const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Allowing no changes makes SDL convert for the device, so the callback gets stereo floats at
  // `sampleRate`.
  if (initialised) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_) return SDL_PauseAudioDevice(device_, 0);
  Log::Warning("No sound device, so the game plays silently: {}", SDL_GetError());
  if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Pitches multiply, so 6 on a music bus at pitch 2 asks for 12 and gets 8. Zero, negative and NaN
// products give 0, which holds the position still.
float AudioSystem::SpeedOf(const AudioSource& source) const {
  const float speed = source.pitch * settings.PitchOf(source.bus);
  return speed > 0 ? std::min(speed, fastestSpeed) : 0;
}

void AudioSystem::BeginFrame() {
  clockFrames += framesPerGameFrame;
  for (Playback& playback : playbacks) {
    const AudioSource& source = *playback.source;
    if (source.paused_) continue;
    // A scheduled wait runs through here too: from -4800 at speed 2 it takes 2400 output frames to
    // reach the start.
    playback.position += static_cast<double>(SpeedOf(source)) * framesPerGameFrame;
    if (source.loop && !playback.isOneShot && playback.position >= playback.clip->frames()) {
      // For a clip of no frames this gives NaN, which the negated comparison below also removes.
      playback.position = std::fmod(playback.position, playback.clip->frames());
    }
  }
  // Its voice is left to reach the end by itself.
  std::erase_if(playbacks, [](const Playback& playback) { return !(playback.position < playback.clip->frames()); });
}

void AudioSystem::Present() {
  if (device_) Submit();
}

// The result points into `playbacks`, so it holds only until that vector changes.
AudioSystem::Playback* AudioSystem::FindMain(const AudioSource& source) {
  const auto found = std::ranges::find_if(playbacks, [&](const Playback& playback) {
    return playback.source.id() == source.entityId() && !playback.isOneShot;
  });
  return found == playbacks.end() ? nullptr : &*found;
}

void AudioSystem::Stop(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(playbacks, [&](const Playback& playback) {
    if (playback.source.id() != source.entityId() || (playback.isOneShot && !oneShotsToo)) return false;
    // A playback still at voice 0 never reached the mixer and needs no release.
    if (playback.voice) stopped_.push_back(playback.voice);
    return true;
  });
}

VoiceMixer::VoiceSettings AudioSystem::SettingsOf(const Playback& playback) const {
  const AudioSource& source = *playback.source;
  const LowPassFilter* filter = source.object().Get<LowPassFilter>();
  const float volume = source.mute ? 0 : Clamp01(source.volume) * playback.volumeScale * settings.GainOf(source.bus);
  // Panning only turns the far side down: 0.5 gives 0.5 left and 1 right, and the centre leaves
  // both at full.
  const Vec2 gain = volume * Vec2(Clamp01(1 - source.pan), Clamp01(1 + source.pan));
  return {.gain = IsFinite(gain) ? gain : Vec2(0),
          .speed = SpeedOf(source),
          .cutoff = filter && filter->enabled() ? filter->cutoff : openCutoff,
          .loop = source.loop && !playback.isOneShot,
          .paused = source.paused_,
          .isMusic = MixerSettings::IsUnderMusic(source.bus)};
}

void AudioSystem::Submit() {
  // Files are opened before the device is made to wait.
  std::vector<ClipReader> readers;
  // The readers come in the order of `playbacks`, and the second loop takes one for each voice
  // still at 0 in that same order, so nothing may reorder the list in between.
  for (const Playback& playback : playbacks) {
    if (!playback.voice) readers.emplace_back(*playback.clip);
  }
  auto reader = readers.begin();

  // One lock for the whole frame: what starts together starts on the same sample.
  if (device_) SDL_LockAudioDevice(device_);
  for (const VoiceMixer::VoiceId voice : std::exchange(stopped_, {})) mixer_.Release(voice);
  for (Playback& playback : playbacks) {
    const bool moved = std::exchange(playback.moved, false);
    if (!playback.voice) {
      playback.voice = ++lastVoice_;
      mixer_.Start(playback.voice, std::move(*reader++), playback.position, SettingsOf(playback));
      continue;
    }
    mixer_.Update(playback.voice, SettingsOf(playback));
    // A moved playback jumps whatever the distance; one that follows the clock jumps only when it
    // is off by more than the tolerance. The others run on at the device's pace.
    if (moved || playback.followsClock) mixer_.Seek(playback.voice, playback.position, moved ? 0 : driftTolerance);
  }
  mixer_.musicCutoff = settings[MixerParameter::MUSIC_Cutoff];
  if (device_) SDL_UnlockAudioDevice(device_);
}

void AudioSystem::Render(std::span<float> samples) {
  if (device_) Fail("the sound device takes the mix");
  Submit();
  mixer_.Mix(samples);
}

void Mixer::Set(MixerParameter parameter, float value) { Audio().settings[parameter] = value; }
float Mixer::Get(MixerParameter parameter) { return Audio().settings[parameter]; }
double Mixer::clock() { return static_cast<double>(Audio().clockFrames) / sampleRate; }
void Mixer::Render(std::span<float> samples) { Audio().Render(samples); }

}  // namespace engine
