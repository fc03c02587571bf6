#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Engine.h"

/// Plays in real time: runs as many game frames as the wall clock has room for, and draws between them.
/// Ends when the game quits, or when `runFrame` returns false.
void PlayInRealTime(engine::Engine& game, const engine::Callback<bool()>& runFrame);
