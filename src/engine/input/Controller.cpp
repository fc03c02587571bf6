/*
 * Keeps the state of one input device in three copies: next_ collects changes, now_ is the current
 * frame and before_ the previous one. AdvanceFrame polls an open SDL device, shifts the copies
 * along and renews the vibration. Presses are found by comparing now_ with before_, and an
 * action's value is the sum of its bindings unless a script sets it.
 */
#include "engine/input/Controller.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int Index(PadElement element) { return static_cast<int>(element); }
// ReadDevice casts element numbers straight to SDL's buttons, so the two enums must agree up to
// here.
static_assert(Index(PadElement::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "the buttons are in SDL's order");

/// SDL's vibration runs out, so it is asked for anew every frame. A game that stalls doesn't leave it running.
constexpr Uint32 vibrationMilliseconds = 250;

std::string_view LabelsOf(SDL_GameController* device) {
  switch (SDL_GameControllerGetType(device)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
      return "letters";
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return "shapes";
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
      return "mirrored";
    default:
      return "";
  }
}

template <class Integer>
Integer ToFullRange(float share) {
  return static_cast<Integer>(RoundToInt(Clamp01(share) * std::numeric_limits<Integer>::max()));
}

}  // namespace

Controller::Controller(ControllerType type, int id, std::string name, const InputActions& actions)
    : type_(type), id_(id), name_(std::move(name)), actions_(actions) {}

Controller::~Controller() { Close(); }

void Controller::Open(SDL_GameController* device) {
  device_ = device;
  hardwareId_ = LabelsOf(device);
}

void Controller::Close() {
  // Clearing the pointer keeps a second Close, as when the destructor follows an unplugging, from
  // closing the device twice.
  if (device_) SDL_GameControllerClose(std::exchange(device_, nullptr));
  connected_ = false;
  next_ = now_ = before_ = {};
}

std::span<const InputBinding> Controller::bindings() const {
  return isKeyboard() ? actions_.keyBindings : actions_.padBindings;
}

int Controller::buttonCount() const {
  return isKeyboard() ? static_cast<int>(now_.elements.size()) : Index(PadElement::LeftStickLeft);
}

bool Controller::GetAnyButton() const {
  const auto pressed = [](float value) { return value != 0; };
  return std::ranges::any_of(std::span(now_.elements).first(buttonCount()), pressed) || !now_.scripted.empty();
}

bool Controller::GetAnyButtonDown() const { return WentDown(buttonCount()); }

bool Controller::WentDown(int elementCount) const {
  for (int i = 0; i < elementCount; ++i) {
    if (now_.elements[i] != 0 && before_.elements[i] == 0) return true;
  }
  // A scripted action counts once, when it appears; a new strength for one already held doesn't.
  return std::ranges::any_of(now_.scripted, [&](const auto& held) { return !before_.scripted.contains(held.first); });
}

float Controller::ActionValue(const State& state, int action) const {
  if (const auto held = state.scripted.find(action); held != state.scripted.end()) return held->second;
  float value = 0;
  for (const InputBinding& binding : bindings()) {
    // Opposite poles cancel: left and right held together give 1 - 1 = 0. Two bindings held on one
    // pole add up to 2, as nothing is clamped here.
    if (binding.action == action) value += state.elements[binding.element] * (binding.pole == Pole::Positive ? 1 : -1);
  }
  return value;
}

void Controller::SetElement(int element, float value) {
  next_.elements[element] = value;
  // The bit remembers a press that is released before the frame begins. There are 64 bits, so
  // element numbers must stay below 64.
  if (value != 0 && now_.elements[element] == 0) pressedSinceFrame_ |= uint64_t{1} << element;
}

void Controller::AdvanceFrame() {
  if (device_) ReadDevice();
  // next_ is copied, not cleared, so what is held stays held without new events.
  before_ = std::exchange(now_, next_);
  for (size_t i = 0; i < now_.elements.size(); ++i) {
    // A tap set next_ to 1 and back to 0; its bit still makes it 1 for this frame, and the next
    // frame shows the release.
    if (pressedSinceFrame_ >> i & 1) now_.elements[i] = 1;
  }
  pressedSinceFrame_ = 0;
  if (vibration_ != Vec2(0)) SendVibration();
}

void Controller::ReadDevice() {
  for (int button = 0; button <= Index(PadElement::DpadRight); ++button) {
    next_.elements[button] = SDL_GameControllerGetButton(device_, static_cast<SDL_GameControllerButton>(button));
  }
  const auto read = [&](SDL_GameControllerAxis axis, float sign, PadElement element) {
    // A stick's axis feeds two elements with opposite signs. With a dead zone of 0.2, a tilt of
    // 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
    const float tilt = sign * SDL_GameControllerGetAxis(device_, axis) / SDL_JOYSTICK_AXIS_MAX;
    next_.elements[Index(element)] = InverseLerp(actions_.deadZone, 1, tilt);
  };
  read(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, PadElement::LeftTrigger);
  read(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, PadElement::RightTrigger);
  read(SDL_CONTROLLER_AXIS_LEFTX, -1, PadElement::LeftStickLeft);
  read(SDL_CONTROLLER_AXIS_LEFTX, 1, PadElement::LeftStickRight);
  read(SDL_CONTROLLER_AXIS_LEFTY, -1, PadElement::LeftStickUp);
  read(SDL_CONTROLLER_AXIS_LEFTY, 1, PadElement::LeftStickDown);
  read(SDL_CONTROLLER_AXIS_RIGHTX, -1, PadElement::RightStickLeft);
  read(SDL_CONTROLLER_AXIS_RIGHTX, 1, PadElement::RightStickRight);
  read(SDL_CONTROLLER_AXIS_RIGHTY, -1, PadElement::RightStickUp);
  read(SDL_CONTROLLER_AXIS_RIGHTY, 1, PadElement::RightStickDown);
}

bool Controller::supportsVibration() const { return device_ && SDL_GameControllerHasRumble(device_); }

void Controller::SetVibration(float left, float right) {
  vibration_ = {left, right};
  SendVibration();
}

void Controller::SendVibration() {
  if (!device_) return;
  SDL_GameControllerRumble(device_, ToFullRange<Uint16>(vibration_.x), ToFullRange<Uint16>(vibration_.y),
                           vibrationMilliseconds);
}

void Controller::SetLightColor(Color color) {
  if (!device_ || !SDL_GameControllerHasLED(device_)) return;
  SDL_GameControllerSetLED(device_, ToFullRange<Uint8>(color.r), ToFullRange<Uint8>(color.g),
                           ToFullRange<Uint8>(color.b));
}

}  // namespace engine
