#pragma once

#include <string>

namespace engine {

/// Tells the player why the game stops, in a box of the desktop's own, for when the game has no window to say it in.
/// Returns once it is closed, or at once where there is no desktop to show it.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
