#pragma once

#include "support/Playthrough.h"

/// Plays the dig game as a player does, looking at the field: it finds a way through the sand round the rocks and the
/// crates to the key, and steers the digger along it cell by cell. Waits for the field to be playable, and returns once
/// the key is found.
void DigToTheKey(Playthrough& play);
