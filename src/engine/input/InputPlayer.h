#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/input/Controller.h"

namespace engine {

/// One player's actions, read from the controllers that the player holds. Values change only between frames.
class InputPlayer {
 public:
  InputPlayer(int id, const InputActions& actions) : id_(id), actions_(actions) {}
  InputPlayer(const InputPlayer&) = delete;

  int id() const { return id_; }

  /// From -1 to 1, unsmoothed.
  float GetAxis(ActionId action) const { return Value(action, &Controller::now_); }
  /// An action's button is its positive half; its negative button is the other.
  bool GetButton(ActionId action) const;
  bool GetButtonDown(ActionId action) const;
  bool GetButtonUp(ActionId action) const;
  bool GetNegativeButton(ActionId action) const;
  bool GetNegativeButtonDown(ActionId action) const;
  bool GetAnyButton() const;
  bool GetAnyButtonDown() const;

  bool categoryEnabled(int category) const;
  void SetCategoryEnabled(int category, bool enabled);

  /// Both players may hold the keyboard at once.
  bool hasKeyboard() const;
  void SetHasKeyboard(bool hasKeyboard);
  /// In the order they were given.
  std::vector<Controller*> joysticks() const;
  bool Holds(const Controller& controller) const;
  void AddController(Controller& controller, bool takeFromOthers = true);
  void RemoveController(const Controller& controller);
  void ClearControllers(ControllerType type);
  /// Joysticks and keyboard. The touch buttons stay with the first player.
  void ClearAllControllers();

  /// Null until one of the player's controllers is used, and once that one is taken away.
  Controller* lastActiveController() const { return lastActive_; }
  Signal<Controller*> onLastActiveControllerChanged;

  /// Only a player who is playing is given joysticks automatically.
  bool isPlaying = false;

 private:
  friend class InputSystem;

  float Value(ActionId action, Controller::State Controller::* when) const;
  void NoteActivity();

  int id_;
  const InputActions& actions_;
  std::vector<Controller*> controllers_;
  std::vector<int> disabledCategories_;
  Controller* lastActive_ = nullptr;
};

}  // namespace engine
