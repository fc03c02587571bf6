#pragma once

#include <string>

#include "services/input/InputWorld.h"

/// Puts the player's glyph for the action in place of each "%"; without a binding the mark just goes.
std::string WithGlyphs(std::string text, InputWorld action, int PlayerID);
