/*
 * Computes a player's action values by adding up what the held controllers report, and keeps track
 * of which controllers those are. Buttons are thresholds on the axis value, and their down and up
 * edges compare the controllers' now_ and before_ states. Controllers are held by pointer, not
 * owned, so taking one away must also clear lastActive_ if it points there.
 */
#include "engine/input/InputPlayer.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

/// How far a stick is pushed before it counts as a button, so that a slanted push presses one direction only.
constexpr float pressThreshold = 0.4f;

bool Pressed(float value) { return value > pressThreshold; }

}  // namespace

float InputPlayer::Value(ActionId action, Controller::State Controller::* when) const {
  const InputActions::Action* known = actions_.Find(action);
  if (!known || !categoryEnabled(known->category)) return 0;
  float value = 0;
  // Opposite inputs cancel and equal ones add up before the clamp: 1 from a key and -0.25 from a
  // stick give 0.75, while 1 and 0.5 give 1.
  for (const Controller* controller : controllers_) value += controller->ActionValue(controller->*when, action.value);
  return Clamp(value, -1, 1);
}

bool InputPlayer::GetButton(ActionId action) const { return Pressed(GetAxis(action)); }

bool InputPlayer::GetButtonDown(ActionId action) const {
  // Both frames are read with today's controllers and categories. Enabling a category while its
  // key is already held therefore raises no press.
  return GetButton(action) && !Pressed(Value(action, &Controller::before_));
}

bool InputPlayer::GetButtonUp(ActionId action) const {
  return !GetButton(action) && Pressed(Value(action, &Controller::before_));
}

bool InputPlayer::GetNegativeButton(ActionId action) const { return Pressed(-GetAxis(action)); }

bool InputPlayer::GetNegativeButtonDown(ActionId action) const {
  return GetNegativeButton(action) && !Pressed(-Value(action, &Controller::before_));
}

bool InputPlayer::GetAnyButton() const { return std::ranges::any_of(controllers_, &Controller::GetAnyButton); }

bool InputPlayer::GetAnyButtonDown() const { return std::ranges::any_of(controllers_, &Controller::GetAnyButtonDown); }

bool InputPlayer::categoryEnabled(int category) const { return std::ranges::count(disabledCategories_, category) == 0; }

void InputPlayer::SetCategoryEnabled(int category, bool enabled) {
  // Erasing first keeps each category in the list at most once, however often it is disabled.
  std::erase(disabledCategories_, category);
  if (!enabled) disabledCategories_.push_back(category);
}

bool InputPlayer::hasKeyboard() const { return Holds(Input::keyboard()); }

void InputPlayer::SetHasKeyboard(bool hasKeyboard) {
  // Passing false leaves the keyboard with the other player too.
  hasKeyboard ? AddController(Input::keyboard(), false) : RemoveController(Input::keyboard());
}

std::vector<Controller*> InputPlayer::joysticks() const {
  std::vector<Controller*> held;
  std::ranges::copy_if(controllers_, std::back_inserter(held), &Controller::isJoystick);
  return held;
}

bool InputPlayer::Holds(const Controller& controller) const {
  return std::ranges::count(controllers_, &controller) > 0;
}

void InputPlayer::AddController(Controller& controller, bool takeFromOthers) {
  if (!controller.connected()) return;
  for (int other = 0; takeFromOthers && other < Input::playerCount; ++other) {
    // This player is skipped, so a controller it already holds keeps its place in the order and
    // stays the last active one.
    if (other != id_) Input::player(other).RemoveController(controller);
  }
  if (!Holds(controller)) controllers_.push_back(&controller);
}

void InputPlayer::RemoveController(const Controller& controller) {
  std::erase(controllers_, &controller);
  // Cleared without raising onLastActiveControllerChanged; listeners hear only of a newly used
  // controller.
  if (lastActive_ == &controller) lastActive_ = nullptr;
}

void InputPlayer::ClearControllers(ControllerType type) {
  std::erase_if(controllers_, [type](const Controller* controller) { return controller->type() == type; });
  if (lastActive_ && lastActive_->type() == type) lastActive_ = nullptr;
}

void InputPlayer::ClearAllControllers() {
  ClearControllers(ControllerType::Joystick);
  ClearControllers(ControllerType::Keyboard);
}

void InputPlayer::NoteActivity() {
  // If several controllers were used at once, the one given to the player first wins.
  const auto used = std::ranges::find_if(controllers_, &Controller::justUsed);
  if (used == controllers_.end() || *used == lastActive_) return;
  lastActive_ = *used;
  onLastActiveControllerChanged.Raise(lastActive_);
}

}  // namespace engine
