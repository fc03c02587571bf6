/*
 * Plays clips and sounds on an audio source, and lets a sequence wait until the source is silent.
 */
#include "services/sound/AudioSourceExtension.h"

using namespace engine;

WaitUntil AudioSourceExtension::WaitForClipPlayed(Ref<AudioSource> audioSource, AssetPtr<AudioClip> clip) {
  if (clip) {
    audioSource->clip = std::move(clip);
    audioSource->Play();
  }
  // Without a clip, this waits for whatever is already playing. A source that no longer exists
  // ends the wait.
  return WaitUntil([audioSource] { return !audioSource || !audioSource->isPlaying(); });
}

void Bobolulu::Sound::AduioSourceExtension::Play(AudioSource& audioSource, const SFX& sfx) {
  // A source that has been turned right down stays silent.
  if (audioSource.isPlaying()) {
    // The source's volume scales the one-shot, so it is divided out: 0.4 on a source at 0.8 gives
    // 0.5, and 0.5 times 0.8 is 0.4 again. Pitch is left alone, as changing it would bend the
    // sound already playing.
    return audioSource.PlayOneShot(sfx.clip, audioSource.volume > 0 ? sfx.volume / audioSource.volume : 0);
  }
  audioSource.pitch = sfx.GetPitch();
  audioSource.volume = sfx.volume;
  audioSource.PlayOneShot(sfx.clip);
}
