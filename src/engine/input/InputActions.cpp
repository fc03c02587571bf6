/*
 * Loads the action list from its asset description, checks it and flattens it into binding tables.
 * Describe maps the asset's fields to members; OnLoaded then reports bad data through Problems and
 * fills keyBindings and padBindings. Both Find overloads search the list in order, and OnLoaded
 * uses them for its duplicate check.
 */
#include "engine/input/InputActions.h"

#include "engine/content/Type.h"

namespace engine {
namespace {

// Appends one binding per element. An action with id 3 and the keys A and Left adds elements 0 and
// 26, both with action 3.
template <class Element>
void Bind(std::vector<InputBinding>& bindings, const InputActions::Action& action, Pole pole,
          const std::vector<Element>& elements) {
  for (const Element element : elements) {
    bindings.push_back({action.id, pole, static_cast<int>(element), action.category});
  }
}

}  // namespace

void InputActions::Action::Describe(Type<Action>& type) {
  type.Required("name", &Action::name)
      .Required("id", &Action::id)
      .Field("category", &Action::category)
      .Field("keys", &Action::keys)
      .Field("negativeKeys", &Action::negativeKeys)
      .Field("pad", &Action::pad)
      .Field("negativePad", &Action::negativePad);
}

void InputActions::Describe(Type<InputActions>& type) {
  type.Field("deadZone", &InputActions::deadZone)
      .Field("keyboardName", &InputActions::keyboardName)
      .Required("actions", &InputActions::actions);
}
ENGINE_ASSET(InputActions);

void InputActions::OnLoaded(Problems& problems) {
  if (deadZone < 0 || deadZone >= 1) problems.Add("deadZone must be at least 0 and below 1");
  for (const Action& action : actions) {
    // Find returns the first match, so of two actions with the same id the later one gets a
    // pointer to the earlier and is reported.
    if (Find(action.name) != &action || Find(action.id) != &action) {
      problems.Add("the action '{}' shares its name or id with another", action.name);
    }
    Bind(keyBindings, action, Pole::Positive, action.keys);
    Bind(keyBindings, action, Pole::Negative, action.negativeKeys);
    Bind(padBindings, action, Pole::Positive, action.pad);
    Bind(padBindings, action, Pole::Negative, action.negativePad);
  }
}

const InputActions::Action* InputActions::Find(std::string_view name) const {
  const auto found = std::ranges::find(actions, name, &Action::name);
  // The pointer leads into `actions` and is good only while that vector is left unchanged.
  return found == actions.end() ? nullptr : &*found;
}

const InputActions::Action* InputActions::Find(ActionId id) const {
  const auto found = std::ranges::find(actions, id.value, &Action::id);
  return found == actions.end() ? nullptr : &*found;
}

}  // namespace engine
