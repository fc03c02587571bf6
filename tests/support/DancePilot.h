#pragma once

#include "support/Playthrough.h"

/// Dances the song of a dance game as a player does, looking at the strip: when a marker reaches the ring, it presses
/// the button that the marker shows. It strikes one marker in `every`, and lets the others go by. Waits for the song to
/// start, and returns when it ends.
void DanceTheSong(Playthrough& play, int every = 1);

/// The same for the dance for two: each player looks at their own row and presses on their own controller, Bobo one
/// marker in `everyBobo` and Lulu one in `everyLulu`.
void DanceTogether(Playthrough& play, int everyBobo = 1, int everyLulu = 1);
