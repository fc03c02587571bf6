/*
 * Hands sound effects to pooled players and drives the mixer's channels. The play methods take an
 * idle player from the world or interface pool, start it and return it, so the caller can go on
 * controlling it. Dialogue bypasses the pools and has a single source. Volume and cut-off changes
 * go through SetChannel, which writes at once or leaves a fade for OnUpdate; the component is
 * enabled while fades run.
 */
#include "services/sound/SoundSystem.h"

#include "core/GameManager.h"
#include "core/Tiers.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "services/sound/WorldMusic_Manager.h"

using namespace engine;

namespace {

using Player = SoundSystem::Player;

// Looks for an idle player among the authored ones, then among those made earlier, and adds a new
// one to the host if all are busy. The pool therefore grows to the largest number of sounds played
// at once. The player isn't reserved: until it starts playing, the next request can get the same
// one.
Player TakePlayer(const std::vector<Player>& authored, std::vector<Player>& made, Object& host, bool syncWithPause) {
  for (const std::vector<Player>* pool : {&authored, &std::as_const(made)}) {
    const auto free = std::ranges::find_if(*pool, [](Player player) { return !player->isPlaying(); });
    if (free != pool->end()) return *free;
  }
  return made.emplace_back(&host.Add<SoundSystem_SFXPlayer>([&](SoundSystem_SFXPlayer& player) {
    player.audioSource = &host.Add<AudioSource>();
    player.ShouldSyncWithPause = syncWithPause;
  }));
}

void WriteChannel(MixerParameter channel, float linear) {
  const bool isCutoff = channel == MixerParameter::MUSIC_Cutoff;
  // A cut-off is spread linearly from 10 to openCutoff, while volumes become decibels: 0.5 is
  // written as about -6 dB.
  Mixer::Set(channel, isCutoff ? Lerp(10.f, openCutoff, linear) : SoundSystem::LinearToDecibel(linear));
}

}  // namespace

void SoundSystem::Describe(Type<SoundSystem>& type) {
  type.Order(Tier::Services)
      .Field("SFXPlayers_World", &SoundSystem::SFXPlayers_World)
      .Field("SFXPlayers_UI", &SoundSystem::SFXPlayers_UI)
      .Required("AS_DIAL", &SoundSystem::AS_DIAL)
      .Required("worldSFX", &SoundSystem::worldSFX)
      .Required("UISFX", &SoundSystem::UISFX)
      .Required("WorldMusic", &SoundSystem::WorldMusic)
      .Field("panMultiplier", &SoundSystem::panMultiplier);
}
ENGINE_COMPONENT(SoundSystem);

void SoundSystem::OnCreate() {
  // A scene that brings its own copy loses it here, so the first instance keeps its players and
  // fades.
  if (GameManager::SoundSystem) return object().Destroy();
  GameManager::SoundSystem = this;
  object().KeepAcrossScenes();
}

Player SoundSystem::GetFirstAvailableSFXPlayer_World() {
  return TakePlayer(SFXPlayers_World, SFXPlayers_World_Fallback, *worldSFX, true);
}

Player SoundSystem::GetFirstAvailableSFXPlayer_UI() {
  return TakePlayer(SFXPlayers_UI, SFXPlayers_UI_Fallback, *UISFX, false);
}

void SoundSystem::ResetSFXPlayers() {
  for (const auto* pool : {&SFXPlayers_World, &SFXPlayers_World_Fallback, &SFXPlayers_UI, &SFXPlayers_UI_Fallback}) {
    for (const Player player : *pool) player->ResetSource();
  }
}

Player SoundSystem::PlayW_SFX(const SFX& sound, float multiplier) {
  const Player player = GetFirstAvailableSFXPlayer_World();
  player->Play(sound, multiplier, false);
  return player;
}

Player SoundSystem::PlayW_SFX(const SFX& sound, Vec2 position, float multiplier) {
  const Player player = GetFirstAvailableSFXPlayer_World();
  player->Play(sound, position, multiplier, false);
  return player;
}

Player SoundSystem::PlayW_SFX(const SFX& sound, Ref<Transform> target, float multiplier) {
  // Checked before a player is taken, so that a missing target doesn't add one to the pool.
  if (!target) return nullptr;
  const Player player = GetFirstAvailableSFXPlayer_World();
  player->Play(sound, target, multiplier, false);
  return player;
}

Player SoundSystem::PlayUI_SFX(const SFX& sound, float multiplier) {
  const Player player = GetFirstAvailableSFXPlayer_UI();
  player->Play(sound, multiplier, false);
  return player;
}

Player SoundSystem::PlayUI_SFX_Loop(const SFX& sound, float multiplier) {
  const Player player = GetFirstAvailableSFXPlayer_UI();
  player->Play_Loop(sound, multiplier);
  return player;
}

Player SoundSystem::PlayW_LoopingSFX(const SFX& sound, float multiplier) {
  const Player player = GetFirstAvailableSFXPlayer_World();
  player->Play_Loop(sound, multiplier);
  return player;
}

Player SoundSystem::PlayW_LoopingSFX(const SFX& sound, Vec2 position, float multiplier) {
  return PlayW_SFX(sound, position, multiplier);
}

Player SoundSystem::PlayW_LoopingSFX(const SFX& sound, Ref<Transform> target, float multiplier) {
  const Player player = GetFirstAvailableSFXPlayer_World();
  if (target) player->Play_Loop(sound, target, multiplier);
  return player;
}

void SoundSystem::PlayDialogue(const SFX& sound, float VoicePitch) {
  // Without a clip, the line already sounding isn't cut off.
  if (!sound.clip) return;
  AS_DIAL->volume = sound.volume;
  AS_DIAL->clip = sound.clip;
  // The sound's variation is applied inversely: a VoicePitch of 1.3 with a drawn pitch of 1.1
  // gives 1.2. A sound without random pitch gives exactly VoicePitch.
  AS_DIAL->pitch = VoicePitch + (1 - sound.GetPitch());
  AS_DIAL->Play();
}

void SoundSystem::SetMusicPitch(float pitch) { Mixer::Set(MixerParameter::MUSIC_Pitch, pitch); }

// The logarithm has no finite value at 0, so silence gets a fixed floor. Converting -144 back
// gives a tiny positive number, not 0.
float SoundSystem::LinearToDecibel(float linear) { return linear <= 0 ? -144 : 20 * std::log10(linear); }

float SoundSystem::DecibelToLinear(float dB) { return std::pow(10.f, dB / 20); }

void SoundSystem::SetChannel(MixerParameter channel, float val, float duration) {
  // The channel's number is the index, so a parameter passed here must lie within the six entries
  // of fades_.
  ChannelFade& fade = fades_[static_cast<int>(channel)];
  if (duration > 0) {
    // Starting from the value reached lets a new fade replace a running one without a jump.
    fade = {.current = fade.current, .desired = val, .onStart = fade.current, .duration = duration, .isDone = false};
    SetEnabled(true);
  } else {
    // Resetting the whole entry also cancels a running fade. OnUpdate skips finished channels, so
    // the value must be written here.
    fade = {.current = val, .desired = val, .onStart = val};
    WriteChannel(channel, val);
  }
}

void SoundSystem::OnUpdate() {
  if (std::ranges::all_of(fades_, &ChannelFade::isDone)) return SetEnabled(false);
  for (size_t channel = 0; channel < fades_.size(); ++channel) {
    ChannelFade& fade = fades_[channel];
    if (fade.isDone) continue;
    // Unscaled time keeps fades moving while game time is slowed or stopped.
    fade.time += Time::unscaledDelta();
    fade.isDone = fade.time >= fade.duration;
    // Fades are linear in the 0 to 1 value, not in decibels: from 1 to 0 over 2 seconds, the
    // channel stands at 0.5 after one second. The duration can't be zero here, as SetChannel marks
    // such changes done.
    fade.current = Lerp(fade.onStart, fade.desired, fade.time / fade.duration);
    WriteChannel(static_cast<MixerParameter>(channel), fade.current);
  }
}
