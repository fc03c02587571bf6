#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/InputPlayer.h"

namespace engine {

enum class PointerButton { Left, Middle, Right };

/// The mouse, or the first finger on the screen.
struct Pointer {
  bool Held(PointerButton button = PointerButton::Left) const { return held >> static_cast<int>(button) & 1; }
  bool Down(PointerButton button = PointerButton::Left) const { return down >> static_cast<int>(button) & 1; }
  bool Up(PointerButton button = PointerButton::Left) const { return up >> static_cast<int>(button) & 1; }

  Vec2 position{-1};  ///< On the picture: (0, 0) is bottom left, (1, 1) top right. Outside until it first moves.
  bool moved = false;
  bool isTouch = false;
  float scroll = 0;  ///< Wheel notches in this frame; up is positive.
  uint8_t held = 0, down = 0, up = 0;
};

/// A finger on the screen. However brief the touch, it shows for at least one frame.
struct Touch {
  int64_t finger = 0;
  Vec2 position{0};  ///< Like the pointer's.
  bool began = false;
};

/// The input devices and the two players who hold them. The first player starts with the keyboard and the touch
/// buttons.
namespace Input {

inline constexpr int playerCount = 2;

InputPlayer& player(int id);
const InputActions& actions();
/// The id of the action that has this name in the action maps.
std::optional<int> FindAction(std::string_view name);

Controller& keyboard();
/// The connected ones, in the order they were plugged in.
std::vector<Controller*> joysticks();
/// The connected joystick that was used last, whoever holds it; or null.
Controller* lastActiveJoystick();
bool IsAssigned(const Controller& controller);
Signal<Controller&>& onControllerConnected();
/// Raised once the controller has been taken from its player.
Signal<Controller&>& onControllerDisconnected();

/// Whether a joystick goes to a player as it is plugged in; true at first.
void SetAutoAssign(bool enabled);
/// Gives each joystick that nobody holds to the playing player who has the fewest.
void AutoAssignJoysticks();

/// Keys are bound by their place on the keyboard, named as on a QWERTY one. This is the key of that name whose letter
/// the player's keyboard layout writes at `place`: on AZERTY, `Key::W` for the place of Z. A place that writes no
/// letter keeps its own name.
Key KeyWrittenAt(Key place);
/// The same for a layout that writes `written` (a key code of the platform's, lower case for letters) at the place.
Key KeyWrittenAt(Key place, int written);

/// Any key, or pointer button, whoever holds the keyboard.
bool anyKey();
bool anyKeyDown();
/// The window has just lost the keyboard to another program.
bool focusLost();
const Pointer& pointer();
std::span<const Touch> touches();
bool screenWasTouched();
/// For on-screen buttons: holds an element of the touch controller from the next frame on.
void SetTouchElement(PadElement element, bool held);

/// Holds the named action at `value` from the next frame on; throws for an unknown name or player.
/// Player 0 scripts the keyboard. Player 1 scripts a joystick, which the first call plugs in and gives to that player.
/// Both count as real devices: they become the last used one, press "any button" and can change hands.
void Script(std::string_view action, float value, int player = 0);

}  // namespace Input
}  // namespace engine
