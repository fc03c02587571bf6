/*
 * Plays and stops an audio source through fades, and tracks whether it still counts as playing.
 * Play and Stop both go through FadeTo, which enables the component for as long as the fade lasts;
 * OnUpdate finishes it and stops the source if it has reached silence. One clock, scaled or
 * unscaled, serves both the fades and doneTime.
 */
#include "services/sound/SimpleAudioSource.h"

#include "core/GameManager.h"
#include "core/Tiers.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"

using namespace engine;

void SimpleAudioSource::Describe(Type<SimpleAudioSource>& type) {
  using Self = SimpleAudioSource;
  type.Order(Tier::Modules)
      .Field("AS", &Self::AS)
      .Field("desiredVolume", &Self::desiredVolume)
      .Field("ShouldSyncWithPause", &Self::ShouldSyncWithPause)
      .Field("useUnscaledTime", &Self::useUnscaledTime)
      .Action("Play", &Self::Play)
      .Action("Stop", &Self::Stop)
      .Action("InstantStart", &Self::InstantStart)
      .Action("InstantStop", &Self::InstantStop)
      .Action("PlayWithFade", &Self::PlayWithFade)
      .Action("StopWithFade", &Self::StopWithFade);
}
ENGINE_COMPONENT(SimpleAudioSource);

void SimpleAudioSource::OnCreate() {
  if (!AS) AS = &object().Require<AudioSource>();
  if (ShouldSyncWithPause) GameManager::OnGamePaused.Add(this, &SimpleAudioSource::OnGamePaused);
}

void SimpleAudioSource::OnStart() {
  internal_isPlaying = AS->isPlaying();
  // A fade begun before this point must keep updating, so the component is disabled only if none
  // is running.
  SetEnabled(!fade_.isDone());
}

float SimpleAudioSource::now() const { return useUnscaledTime ? Time::unscaledNow() : Time::now(); }

// Looping sources ignore doneTime and count as playing until they are stopped; others run out by
// the clock.
bool SimpleAudioSource::isPlaying() const { return internal_isPlaying && (AS->loop || now() < doneTime); }

void SimpleAudioSource::Play(float fadeDuration) {
  AS->Play();
  internal_isPlaying = true;
  doneTime = now() + (AS->clip ? AS->clip->length() : 0);
  // The fade check comes first, so an instant play doesn't use up firstTimePlay. Later faded plays
  // rise from the current volume: one that interrupts a fade-out at 0.4 goes on from 0.4. Zeroing
  // must precede FadeTo, which reads the volume as its start.
  if (fadeDuration > 0 && std::exchange(firstTimePlay, false)) AS->volume = 0;
  FadeTo(desiredVolume, fadeDuration);
}

void SimpleAudioSource::Stop(float fadeDuration) {
  doneTime = now() + std::max(fadeDuration, 0.f);
  FadeTo(0, fadeDuration);
  if (fadeDuration > 0) return;
  AS->Stop();
  internal_isPlaying = false;
}

void SimpleAudioSource::FadeTo(float volume, float duration) {
  fade_ = {.from = AS->volume, .to = volume, .duration = duration};
  if (duration <= 0) AS->volume = volume;
  SetEnabled(duration > 0);
}

void SimpleAudioSource::OnUpdate() {
  AS->volume = fade_.Advance(useUnscaledTime ? Time::unscaledDelta() : Time::delta());
  if (!fade_.isDone()) return;
  SetEnabled(false);
  // A volume above zero means that a fade-in has ended, and the source plays on.
  if (AS->volume > 0) return;
  AS->Stop();
  internal_isPlaying = false;
}

void SimpleAudioSource::OnGamePaused(bool isPaused) {
  if (isPaused && isPlaying()) AS->Pause();
  if (!isPaused) AS->Resume();
}
