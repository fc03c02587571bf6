#pragma once

#include <span>

namespace engine {

/// MAIN takes SFX and MUSIC_FULL, which takes MUSIC, which takes MUSIC_WORLD.
enum class Bus { MAIN, SFX, MUSIC_FULL, MUSIC, MUSIC_WORLD };

/// The volumes are in decibels, the cut-off in hertz, and the pitch is a factor.
enum class MixerParameter { MAIN_Vol, SFX_Vol, MUSIC_FULL_Vol, MUSIC_Vol, MUSIC_WORLD_Vol, MUSIC_Cutoff, MUSIC_Pitch };

/// A low-pass filter at this cut-off or above lets everything through.
inline constexpr float openCutoff = 22000;

namespace Mixer {

void Set(MixerParameter parameter, float value);
float Get(MixerParameter parameter);

/// The audio clock, in seconds. It advances by one frame's samples each frame, at any time scale, device or not.
double clock();

/// Without a sound device: mixes the next interleaved stereo samples, as the device would have asked for them.
void Render(std::span<float> samples);

}  // namespace Mixer
}  // namespace engine
