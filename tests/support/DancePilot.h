#pragma once

#include "support/Playthrough.h"

/// Dances the song of a dance game as a player does, looking at the strip: when a marker reaches the ring, it presses
/// the button that the marker shows. It strikes one marker in `every`, and lets the others go by. Waits for the song to
/// start, and returns when it ends.
void DanceTheSong(Playthrough& play, int every = 1);
