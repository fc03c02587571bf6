/*
 * Starts and stops a loop on request and as its object enters or leaves view, and sets volume and
 * pan from its place on screen. Play and Stop record the request in PUBLIC_shouldPlay; visibility
 * changes act only while that request stands. Both routes end in StartLoop or StopLoop. While the
 * component is enabled, OnUpdate steps the fade and then applies the volume, until Suspend pauses
 * the source and disables the component.
 */
#include "services/sound/LoopingAudioSource.h"

#include "core/Tiers.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "services/sound/ScreenPlace.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

void LoopingAudioSource::Describe(Type<LoopingAudioSource>& type) {
  using Self = LoopingAudioSource;
  type.Order(Tier::Modules)
      .Field("audioSource", &Self::audioSource)
      .Required("vd", &Self::vd)
      .Field("maxVolume", &Self::maxVolume)
      .Field("minRadius", &Self::minRadius)
      .Field("maxRadius", &Self::maxRadius)
      .Field("shouldFadeOnPlay", &Self::shouldFadeOnPlay)
      .Field("fadeDuration", &Self::fadeDuration)
      .Field("clamp_volumeDown", &Self::clamp_volumeDown)
      .Field("clampedVolumeDown", &Self::clampedVolumeDown)
      .Field("PUBLIC_shouldPlay", &Self::PUBLIC_shouldPlay)
      .Action("Play", &Self::Play)
      .Action("Stop", &Self::Stop)
      .Action("OnRendererVisible", &Self::OnRendererVisible)
      .Action("OnRendererInvisible", &Self::OnRendererInvisible);
}
ENGINE_COMPONENT(LoopingAudioSource);

void LoopingAudioSource::OnCreate() {
  if (!audioSource) audioSource = &object().Require<AudioSource>();
  audioSource->volume = 0;
  vd->Event_OnVisibilityChange.Add(this, &LoopingAudioSource::OnVisibilityChanged);
  SetEnabled(false);
}

void LoopingAudioSource::OnVisibilityChanged(bool isVisible) {
  if (PUBLIC_shouldPlay) isVisible ? StartLoop(false) : StopLoop(false);
}

void LoopingAudioSource::Play(bool disableFade) {
  PUBLIC_shouldPlay = true;
  StartLoop(disableFade);
}

void LoopingAudioSource::Stop(bool disableFade) {
  PUBLIC_shouldPlay = false;
  StopLoop(disableFade);
}

void LoopingAudioSource::StartLoop(bool disableFade) {
  shouldBePlaying = true;
  // A skipped fade counts as a finished one, so that an earlier fade-out doesn't keep the loop silent.
  if (disableFade) fadeCurrentTime = fadeDuration;
  if (shouldFadeOnPlay) BeginFade(true);
  // The source still holds the volume of its last use, so the new one is set before it sounds.
  UpdateVolumeAndPan();
  audioSource->Play();
  SetEnabled(true);
}

void LoopingAudioSource::StopLoop(bool disableFade) {
  shouldBePlaying = false;
  if (!shouldFadeOnPlay || disableFade) return Suspend();
  // Enabling comes before BeginFade, because a fade that is over at once, as with a zero
  // fadeDuration, suspends the component inside that call. The other order would leave it
  // updating.
  SetEnabled(true);
  BeginFade(false);
}

void LoopingAudioSource::Suspend() {
  audioSource->Pause();
  SetEnabled(false);
}

void LoopingAudioSource::BeginFade(bool fadeIn) {
  shouldFadeIn = fadeIn;
  fadeIsDone = false;
  StepFade();
}

// fadeCurrentTime is a position on one ramp that both directions share, so a reversal goes on from
// the level reached. With a fadeDuration of 0.75, a fade-out turned round at 0.3 has a multiplier
// of 0.4 and climbs from there.
void LoopingAudioSource::StepFade() {
  if (fadeIsDone) return;
  const float end = shouldFadeIn ? 1 : 0;
  fadeMultiplier = fadeDuration > 0 ? Clamp01(fadeCurrentTime / fadeDuration) : end;
  fadeIsDone = fadeMultiplier == end;
  fadeCurrentTime = fadeIsDone ? end * fadeDuration : fadeCurrentTime + (shouldFadeIn ? 1 : -1) * Time::delta();
  if (fadeIsDone && !shouldBePlaying) Suspend();
}

void LoopingAudioSource::OnUpdate() {
  if (shouldFadeOnPlay) StepFade();
  UpdateVolumeAndPan();
}

void LoopingAudioSource::UpdateVolumeAndPan() {
  const ScreenPlace place(transform().position());
  const float volume = place.Gain(minRadius, maxRadius) * maxVolume * (shouldFadeOnPlay ? fadeMultiplier : 1);
  // The floor is applied last, so neither distance nor a fade takes the volume below it.
  audioSource->volume = clamp_volumeDown ? std::max(volume, clampedVolumeDown) : volume;
  audioSource->pan = place.pan();
}
