#pragma once

#include "engine/audio/AudioSource.h"
#include "services/sound/SFX.h"

namespace AudioSourceExtension {
/// Starts the clip, if there is one, and gives a wait for the source to fall silent.
engine::WaitUntil WaitForClipPlayed(engine::Ref<engine::AudioSource> audioSource,
                                    engine::AssetPtr<engine::AudioClip> clip);
}  // namespace AudioSourceExtension

namespace Bobolulu::Sound::AduioSourceExtension {
/// Plays the sound at its own volume, over whatever the source is playing.
void Play(engine::AudioSource& audioSource, const SFX& sfx);
}  // namespace Bobolulu::Sound::AduioSourceExtension
