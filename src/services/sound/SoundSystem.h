#pragma once

#include <array>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem_SFXPlayer.h"

class WorldMusic_Manager;

/// Plays every sound effect on pooled players, and fades the mixer's channels. It lasts for the run, as
/// `GameManager::SoundSystem`. World sounds pause with the game; interface sounds don't.
class SoundSystem : public engine::Component {
 public:
  using Player = engine::Ref<SoundSystem_SFXPlayer>;

  static void Describe(engine::Type<SoundSystem>& type);

  Player PlayW_SFX(const SFX& sound, float multiplier = 1);
  Player PlayW_SFX(const SFX& sound, engine::Vec2 position, float multiplier = 1);
  /// Follows the target; returns no player without one.
  Player PlayW_SFX(const SFX& sound, engine::Ref<engine::Transform> target, float multiplier = 1);
  Player PlayUI_SFX(const SFX& sound, float multiplier = 1);
  Player PlayUI_SFX_Loop(const SFX& sound, float multiplier = 1);
  Player PlayW_LoopingSFX(const SFX& sound, float multiplier = 1);
  /// A sound at a fixed point plays only once.
  Player PlayW_LoopingSFX(const SFX& sound, engine::Vec2 position, float multiplier = 1);
  Player PlayW_LoopingSFX(const SFX& sound, engine::Ref<engine::Transform> target, float multiplier = 1);
  /// Cuts off the blip before it.
  void PlayDialogue(const SFX& sound, float VoicePitch);

  /// Values are linear, from 0 to 1, and durations in unscaled seconds; 0 sets at once.
  void SetMainVolume(float val, float duration) { SetChannel(engine::MixerParameter::MAIN_Vol, val, duration); }
  void SetSFXVolume(float val, float duration) { SetChannel(engine::MixerParameter::SFX_Vol, val, duration); }
  void SetMusicVolume(float val, float duration) { SetChannel(engine::MixerParameter::MUSIC_Vol, val, duration); }
  void SetMusic_WorldVolume(float val, float duration) {
    SetChannel(engine::MixerParameter::MUSIC_WORLD_Vol, val, duration);
  }
  void SetMusic_FullVolume(float val, float duration) {
    SetChannel(engine::MixerParameter::MUSIC_FULL_Vol, val, duration);
  }
  void SetMusicCutoff(float val, float duration) { SetChannel(engine::MixerParameter::MUSIC_Cutoff, val, duration); }
  void SetMusicPitch(float pitch);
  /// Where the channel stands once its fade is over.
  float desiredVolume(engine::MixerParameter channel) const { return fades_[static_cast<int>(channel)].desired; }
  static float LinearToDecibel(float linear);
  static float DecibelToLinear(float dB);

  Player GetFirstAvailableSFXPlayer_World();
  Player GetFirstAvailableSFXPlayer_UI();
  void ResetSFXPlayers();

  std::vector<Player> SFXPlayers_World, SFXPlayers_World_Fallback;
  std::vector<Player> SFXPlayers_UI, SFXPlayers_UI_Fallback;
  engine::Ref<engine::AudioSource> AS_DIAL;
  /// These receive the players that are made on demand.
  engine::Ref<engine::Object> worldSFX, UISFX;
  engine::Ref<WorldMusic_Manager> WorldMusic;
  float panMultiplier = 0.7f;

 private:
  struct ChannelFade {
    float current = 1, desired = 1, onStart = 1;
    float duration = 0, time = 0;
    bool isDone = true;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void SetChannel(engine::MixerParameter channel, float val, float duration);

  std::array<ChannelFade, 6> fades_;  ///< By mixer parameter; the pitch has no fade.
};
