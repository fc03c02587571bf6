#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

/// Keys by their place on a US keyboard. `Other` is any key that can't be bound.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Left, Right, Up, Down, Space, Enter, Escape, Tab, Backspace, Other,
};

/// The parts of a game controller. Each half of a stick's axis is an element of its own, from 0 to 1.
enum class PadElement {
  South, East, West, North, Back, Guide, Start, LeftStickPress, RightStickPress, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, LeftTrigger, RightTrigger,
  LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown,
  RightStickLeft, RightStickRight, RightStickUp, RightStickDown,
};
// clang-format on

/// Which half of an action's axis is meant.
enum class Pole { Positive, Negative };

/// An action's number, from an integer or from the game's enumeration of its actions.
struct ActionId {
  constexpr ActionId(int id) : value(id) {}
  template <class Enum>
    requires std::is_enum_v<Enum>
  constexpr ActionId(Enum id) : value(static_cast<int>(id)) {}

  int value;
};

/// One key or controller element feeding one half of an action.
struct InputBinding {
  int action = 0;
  Pole pole = Pole::Positive;
  int element = 0;  ///< A `Key` or a `PadElement`.
  int category = 0;
};

/// The game's actions and what feeds them: the asset "input/actions".
class InputActions : public Asset {
 public:
  struct Action {
    static void Describe(Type<Action>& type);

    std::string name;
    int id = 0;
    int category = 0;  ///< A player's actions are switched on and off by category.
    std::vector<Key> keys, negativeKeys;
    std::vector<PadElement> pad, negativePad;
  };

  static void Describe(Type<InputActions>& type);
  void OnLoaded(Problems& problems) override;

  const Action* Find(std::string_view name) const;
  const Action* Find(ActionId id) const;

  /// How far a stick or trigger moves before it counts.
  float deadZone = 0.2f;
  std::string keyboardName = "Keyboard";  ///< As players read it.
  std::vector<Action> actions;
  /// Both in the order of `actions`, each action's positive half first.
  std::vector<InputBinding> keyBindings, padBindings;
};

}  // namespace engine
