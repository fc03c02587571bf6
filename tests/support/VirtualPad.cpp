/*
 * Attaches a virtual controller to SDL, sets its buttons and axes on demand, and keeps the rumble
 * that the game sends back. SDL holds this object's address for the rumble callback, so the pad
 * must stay where it was made.
 */
#include "support/VirtualPad.h"

VirtualPad::VirtualPad() {
  // SDL stays initialised, because a world may hold this pad open for longer than it is plugged in.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // The counts are the indices of the first entries left out: the axis count is 4, two for each
  // stick, without the triggers.
  const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            .naxes = SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                                            .nbuttons = SDL_CONTROLLER_BUTTON_MISC1,
                                            .name = "Virtual pad",
                                            .userdata = this,
                                            .Rumble = [](void* pad, Uint16 left, Uint16 right) {
                                              static_cast<VirtualPad*>(pad)->motors = {left / 65535.f, right / 65535.f};
                                              return 0;
                                            }};
  joystick_ = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
}

VirtualPad::~VirtualPad() {
  // Detaching wants a device index, which shifts as devices come and go, so the pad is found by
  // its lasting instance ID.
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick_)) SDL_JoystickDetachVirtual(index);
  }
  SDL_JoystickClose(joystick_);
}

void VirtualPad::Press(SDL_GameControllerButton button, bool down) {
  SDL_JoystickSetVirtualButton(joystick_, button, down);
}

void VirtualPad::Tilt(SDL_GameControllerAxis axis, float value) {
  // A value of 0.5 becomes 16383; the fraction is cut off.
  SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX));
}
