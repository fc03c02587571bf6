/*
 * Builds SDL events by hand and raises them on the current engine's onPlatformEvent, past SDL's
 * own queue. Fields not named stay zero.
 */
#pragma once

#include <SDL.h>

#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"

/// Events as the window system would send them. Points are in pixels from the screen's centre, y up.
namespace PlatformEvents {

inline void Send(const SDL_Event& event) { engine::Engine::current().onPlatformEvent.Raise(event); }

inline void Key(SDL_Scancode key, bool down) {
  Send({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.scancode = key}}});
}

inline engine::Vec2 InWindow(engine::Vec2 point) {
  // Moves the origin to the top left and turns y downwards: in an 800 by 600 window, (100, 150)
  // becomes (500, 150).
  return engine::Vec2(engine::Window::Get().size()) / 2.f + engine::Vec2(point.x, -point.y);
}

inline void MouseTo(engine::Vec2 point) {
  const engine::Vec2i pixel(InWindow(point));
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = pixel.x, .y = pixel.y}});
}

inline void MouseButton(bool down) {
  Send({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
}

inline void Finger(SDL_EventType type, engine::Vec2 point, SDL_FingerID finger = 1) {
  // SDL gives touches as shares of the window: pixel (500, 150) in 800 by 600 is (0.625, 0.25).
  const engine::Vec2 share = InWindow(point) / engine::Vec2(engine::Window::Get().size());
  Send({.tfinger = {.type = type, .fingerId = finger, .x = share.x, .y = share.y}});
}

}  // namespace PlatformEvents
