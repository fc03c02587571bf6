/*
 * Plays one sound at a time on its audio source: at a flat volume, placed once by a point on
 * screen, or following a transform. A Play that goes ahead passes through Start, which resets the
 * state left by the last sound; the placed and following forms then adjust volume and pan. Whether
 * a sound still plays is judged by the clock through doneTime, not by asking the source. Updates
 * are switched on only for loops and followed sounds.
 */
#include "services/sound/SoundSystem_SFXPlayer.h"

#include "characters/camera/BoboCamera_Multiplayer.h"
#include "characters/camera/SplitCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "services/sound/ScreenPlace.h"

using namespace engine;

namespace {

/// Viewport distances for a sound at a point: full volume within one, dropped beyond the other.
constexpr float minRadius = 0.3f, maxRadius = 0.7f;

}  // namespace

void SoundSystem_SFXPlayer::Describe(Type<SoundSystem_SFXPlayer>& type) {
  using Self = SoundSystem_SFXPlayer;
  type.Order(Tier::Services)
      .Required("audioSource", &Self::audioSource)
      .Field("ShouldSyncWithPause", &Self::ShouldSyncWithPause)
      .Field("follow_minRadius", &Self::follow_minRadius)
      .Field("follow_maxRadius", &Self::follow_maxRadius);
}
ENGINE_COMPONENT(SoundSystem_SFXPlayer);

void SoundSystem_SFXPlayer::OnCreate() {
  // Not at the start, which a player of one-shots never reaches.
  if (ShouldSyncWithPause) GameManager::OnGamePaused.Add(this, &SoundSystem_SFXPlayer::OnGamePaused);
  SetEnabled(false);
}

void SoundSystem_SFXPlayer::Start(const SFX& sound, float multiplier, bool shouldLoop) {
  volumeMultiplier = multiplier;
  volume = sound.volume;
  isLooping = shouldLoop;
  // Cleared here so that a player used again does not go on tracking its former target.
  follow_enabled = false;
  // A 2 second one-shot started at time 10 counts as playing until 12. A loop has no end of its
  // own and lasts until Stop or another Start.
  doneTime = shouldLoop ? infinity : Time::now() + sound.clip->length();
  audioSource->clip = sound.clip;
  audioSource->volume = multiplier * volume;
  audioSource->pitch = sound.GetPitch();
  audioSource->pan = 0;
  audioSource->loop = shouldLoop;
  audioSource->Play();
  SetEnabled(shouldLoop);
}

void SoundSystem_SFXPlayer::Play(const SFX& sound, float multiplier, bool shouldLoop) {
  if (sound.clip) Start(sound, multiplier, shouldLoop);
}

void SoundSystem_SFXPlayer::Play(const SFX& sound, Vec2 position, float multiplier, bool shouldLoop) {
  if (!sound.clip) return;
  ScreenPlace place(WithZ(position));
  // The second camera is tried only when the point is out of range of the first, and never in
  // single play.
  if (place.IsBeyond(maxRadius) && GameManager::CurrentPlayMode != PlayMode::SINGLE && LevelSpecific::S->splitCam) {
    place = ScreenPlace(LevelSpecific::S->splitCam->BoboCamera2, WithZ(position));
  }
  // Tested before Start, so a sound too far away leaves whatever the player was doing untouched.
  if (place.IsBeyond(maxRadius)) return;
  Start(sound, multiplier, shouldLoop);
  audioSource->volume *= place.Gain(minRadius, maxRadius);
  audioSource->pan = place.pan();
}

void SoundSystem_SFXPlayer::Play(const SFX& sound, Ref<Transform> target, float multiplier, bool shouldLoop) {
  if (!sound.clip) return;
  Start(sound, multiplier, shouldLoop);
  follow_target = target;
  follow_enabled = true;
  UpdateFollow();
  // Start leaves a one-shot without updates, but following needs them.
  SetEnabled(true);
}

void SoundSystem_SFXPlayer::UpdateFollow() {
  if (!follow_target) {
    // A one-shot rings out where it was. A loop falls silent, and stays taken until whoever holds it stops it.
    if (isLooping) audioSource->volume = 0;
    return;
  }
  ScreenPlace place(follow_target->position());
  if (place.IsBeyond(follow_maxRadius) && GameManager::CurrentPlayMode == PlayMode::COOP && LevelSpecific::S->LuluCam) {
    place = ScreenPlace(LevelSpecific::S->LuluCam, follow_target->position());
  }
  // Rebuilt from its parts each time, not scaled from the last value, so the gain does not pile up
  // and a new multiplier is picked up.
  audioSource->volume = place.Gain(follow_minRadius, follow_maxRadius) * volume * volumeMultiplier;
  audioSource->pan = place.pan();
}

void SoundSystem_SFXPlayer::OnUpdate() {
  if (!isPlaying()) {
    SetEnabled(false);
  } else if (follow_enabled) {
    UpdateFollow();
  } else if (isLooping) {
    audioSource->volume = volumeMultiplier * volume;
  }
}

void SoundSystem_SFXPlayer::Stop() {
  isLooping = follow_enabled = false;
  doneTime = 0;
  audioSource->Stop();
  SetEnabled(false);
}

void SoundSystem_SFXPlayer::ResetSource() {
  // Stopped before the clip is dropped, so the source never loses a clip in mid-play.
  Stop();
  audioSource->clip = nullptr;
}

void SoundSystem_SFXPlayer::OnGamePaused(bool isPaused) {
  if (isPlaying()) isPaused ? audioSource->Pause() : audioSource->Resume();
}
