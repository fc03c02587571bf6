#pragma once

#include <SDL.h>

#include <array>

/// A game controller that SDL takes for a real one. It is plugged in for as long as it exists; make it after the world.
class VirtualPad {
 public:
  VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  ~VirtualPad();

  void Press(SDL_GameControllerButton button, bool down = true);
  /// From -1 to 1; down and right are positive.
  void Tilt(SDL_GameControllerAxis axis, float value);

  std::array<float, 2> motors{};  ///< Left and right, from 0 to 1.

 private:
  SDL_Joystick* joystick_ = nullptr;
};
