#pragma once

#include "Workshop.h"

namespace sounds {

/// How loud a clip is to a player, in the units of loudness meters (LUFS, and dB of full scale for the peak). A mono
/// clip is heard from both speakers at once, as the game plays it.
struct Loudness {
  double integrated;  ///< Over its whole length, pauses left out.
  double loudest;     ///< Its loudest 400 ms, or all of it when it is shorter.
  double truePeak;    ///< Between the samples too, where the wave that a converter draws can rise higher.
};

/// A loop is measured as it is heard, going on round its start.
Loudness Measure(const Samples& samples, int channels, bool loops);

/// The gain, frame by frame, that keeps each of `mixes` under `ceiling` (true peak, in dB): it comes down ahead of a
/// peak and back slowly after. Give it the sum of layers that play together as well as each one.
Samples LimiterGain(const std::vector<const Samples*>& mixes, int channels, bool loops, float ceiling);
void ApplyGain(Samples& samples, int channels, const Samples& gain);

}  // namespace sounds
