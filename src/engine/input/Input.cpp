/*
 * Collects SDL's events between frames and publishes them as one frame's state of keys, pointer,
 * touches and controllers. Event handlers write to the "next" copies, and BeginFrame moves these
 * to the ones that game code reads, so a key or the pointer reads the same throughout a frame. The
 * system also hands joysticks to players as they come and go. The functions in Input are a thin
 * front to it.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <deque>

#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Goes by the key's place, not by what the layout writes there. SDL numbers A to Z in a row, so
// the place of C gives 2, and Key must number its letters alike.
Key KeyAt(SDL_Scancode place) {
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return static_cast<Key>(place - SDL_SCANCODE_A);
  static const std::map<SDL_Scancode, Key> others{
      {SDL_SCANCODE_LEFT, Key::Left},          {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_DOWN, Key::Down},          {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_RETURN, Key::Enter},
      {SDL_SCANCODE_KP_ENTER, Key::Enter},     {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_TAB, Key::Tab},
      {SDL_SCANCODE_BACKSPACE, Key::Backspace}};
  const auto found = others.find(place);
  return found == others.end() ? Key::Other : found->second;
}

/// The picture may not fill the whole window.
Vec2 ShareOfPicture(Vec2 windowPoint) {
  return Window::Get().PointerToPixels(windowPoint) / Vec2(Window::Get().size());
}

}  // namespace

/// Gathers the platform's events between frames, and turns them into one frame's state.
class InputSystem : public System {
 public:
  InputSystem();
  ~InputSystem() override;

  void BeginFrame() override;
  void AutoAssignJoysticks();
  void Script(std::string_view action, float value, int player);
  void SetTouchElement(PadElement element, bool held) { touchButtons.SetElement(static_cast<int>(element), held); }

  // Must stay above the controllers and players, whose initialisers read it; a controller also
  // keeps a reference to it.
  const AssetPtr<InputActions> actions = LoadAsset<InputActions>("input/actions");
  Controller keyboard{ControllerType::Keyboard, 0, actions->keyboardName, *actions};
  Controller touchButtons{ControllerType::Touch, 0, "Touch", *actions};
  // A deque, because lastActiveJoystick, scriptedJoystick_ and the players point at its elements,
  // and growing it at the end moves none.
  std::deque<Controller> joysticks;  ///< The unplugged ones too.
  std::array<InputPlayer, Input::playerCount> players{{{0, *actions}, {1, *actions}}};
  Controller* lastActiveJoystick = nullptr;
  Signal<Controller&> onConnected, onDisconnected;
  bool autoAssign = true;
  Pointer pointer;
  std::vector<Touch> touches;
  bool screenWasTouched = false;
  bool focusLost = false;

 private:
  void OnEvent(const SDL_Event& event);
  void OnPointerButton(int button, bool pressed);
  void OnFinger(const SDL_TouchFingerEvent& event);
  void MovePointer(Vec2 position, bool isTouch);
  void PlugIn(int deviceIndex);
  void Unplug(Controller& joystick);
  Controller& AddJoystick(std::string name);
  Controller* FindJoystick(SDL_JoystickID instance);
  Controller& ScriptedJoystick();
  void AdvancePointer();

  const bool usesRealDevices_ = Engine::current().options().display == Engine::Display::Window;
  Subscription platformEvents_ = 0;
  Controller* scriptedJoystick_ = nullptr;
  bool nextFocusLost_ = false;
  Pointer nextPointer_;
  std::vector<Touch> nextTouches_;
  std::vector<int64_t> liftedFingers_;
  std::optional<int64_t> pointerFinger_;
};
ENGINE_SYSTEM(InputSystem);

InputSystem::InputSystem() {
  players[0].isPlaying = true;
  players[0].controllers_ = {&keyboard, &touchButtons};
  platformEvents_ = Engine::current().onPlatformEvent.Add([this](const SDL_Event& event) { OnEvent(event); });
  if (!usesRealDevices_) return;
  // Set before the subsystem starts. SDL then reports a button by its place, not by the letter
  // printed on it.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // Otherwise a touch would reach the pointer twice, through OnFinger and as a made-up mouse
  // event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No game controllers: {}", SDL_GetError());
}

InputSystem::~InputSystem() {
  Engine::current().onPlatformEvent.Remove(platformEvents_);
  // Controllers close their devices when destroyed, which has to happen while the subsystem still
  // runs.
  joysticks.clear();
  if (usesRealDevices_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputSystem::BeginFrame() {
  // An input method for Chinese would otherwise take the letter keys for itself.
  if (usesRealDevices_ && SDL_IsTextInputActive()) SDL_StopTextInput();
  keyboard.AdvanceFrame();
  touchButtons.AdvanceFrame();
  for (Controller& joystick : joysticks) {
    joystick.AdvanceFrame();
    // Asked after AdvanceFrame, which sets the two frames it compares. If several are used at
    // once, the last in the list wins.
    if (joystick.justUsed()) lastActiveJoystick = &joystick;
  }
  AdvancePointer();
  focusLost = std::exchange(nextFocusLost_, false);
  for (InputPlayer& player : players) player.NoteActivity();
}

void InputSystem::AdvancePointer() {
  pointer = nextPointer_;
  // Position and held buttons carry over; down, up, moved and scroll start afresh for the next
  // frame.
  nextPointer_ = {.position = pointer.position, .isTouch = pointer.isTouch, .held = pointer.held};

  const auto lifted = [&](const Touch& touch) { return std::ranges::count(liftedFingers_, touch.finger) > 0; };
  // A lifted finger's touch is gone from this frame on, unless it also began since the last one:
  // such a tap is shown for one frame and removed just below.
  std::erase_if(nextTouches_, [&](const Touch& touch) { return lifted(touch) && !touch.began; });
  touches = nextTouches_;
  std::erase_if(nextTouches_, lifted);
  liftedFingers_.clear();
  for (Touch& touch : nextTouches_) touch.began = false;
}

void InputSystem::OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return keyboard.SetElement(static_cast<int>(KeyAt(event.key.keysym.scancode)), event.type == SDL_KEYDOWN);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) nextFocusLost_ = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) nextFocusLost_ = false;
      return;
    case SDL_MOUSEMOTION:
      return MovePointer(ShareOfPicture(Vec2(event.motion.x, event.motion.y)), false);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnPointerButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
      nextPointer_.scroll += event.wheel.preciseY;
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(event.tfinger);
    case SDL_CONTROLLERDEVICEADDED:
      // SDL gives a device index here, but an instance id when the device is removed.
      return PlugIn(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      if (Controller* joystick = FindJoystick(event.cdevice.which)) Unplug(*joystick);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
      // The polling in ReadDevice could miss a press shorter than a frame, so presses are also
      // taken from events; releases are left to the polling. Buttons past the d-pad are ignored.
      if (Controller* joystick = FindJoystick(event.cbutton.which);
          joystick && event.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
        joystick->SetElement(event.cbutton.button, 1);
      }
      return;
    default:
      return;
  }
}

void InputSystem::MovePointer(Vec2 position, bool isTouch) {
  nextPointer_.position = position;
  nextPointer_.moved = true;
  nextPointer_.isTouch = isTouch;
}

void InputSystem::OnPointerButton(int button, bool pressed) {
  if (button < SDL_BUTTON_LEFT || button > SDL_BUTTON_RIGHT) return;
  // SDL_BUTTON gives 1, 2 and 4 for left, middle and right. A click within one frame sets its bit
  // in both down and up and leaves held clear.
  const uint8_t bit = SDL_BUTTON(button);
  (pressed ? nextPointer_.down : nextPointer_.up) |= bit;
  nextPointer_.held = pressed ? nextPointer_.held | bit : nextPointer_.held & ~bit;
}

void InputSystem::OnFinger(const SDL_TouchFingerEvent& event) {
  const Vec2 position = ShareOfPicture(Vec2(event.x, event.y) * Vec2(Window::Get().pointSize()));
  screenWasTouched = true;
  if (event.type == SDL_FINGERDOWN) {
    // SDL may use a finger's id again. If the old lift stayed noted, a touch that follows it
    // before the next frame would be dropped after one frame, though still held.
    std::erase(liftedFingers_, event.fingerId);
    std::erase_if(nextTouches_, [&](const Touch& touch) { return touch.finger == event.fingerId; });
    nextTouches_.push_back({.finger = event.fingerId, .began = true});
    if (!pointerFinger_) pointerFinger_ = event.fingerId;
  }
  if (event.type == SDL_FINGERUP) liftedFingers_.push_back(event.fingerId);
  for (Touch& touch : nextTouches_) {
    if (touch.finger == event.fingerId) touch.position = position;
  }

  // An empty pointerFinger_ is unequal to any id, so fingers that don't steer the pointer end here
  // as plain touches.
  if (pointerFinger_ != event.fingerId) return;
  MovePointer(position, true);
  if (event.type != SDL_FINGERMOTION) OnPointerButton(SDL_BUTTON_LEFT, event.type == SDL_FINGERDOWN);
  // Another finger still on the screen doesn't take over; the pointer waits for the next one put
  // down.
  if (event.type == SDL_FINGERUP) pointerFinger_.reset();
}

Controller& InputSystem::AddJoystick(std::string name) {
  // The id is the count before adding. Unplugged joysticks stay in the list, so no id is given
  // twice.
  return joysticks.emplace_back(ControllerType::Joystick, static_cast<int>(joysticks.size()), std::move(name),
                                *actions);
}

Controller* InputSystem::FindJoystick(SDL_JoystickID instance) {
  SDL_GameController* device = SDL_GameControllerFromInstanceID(instance);
  const auto found = std::ranges::find(joysticks, device, &Controller::device_);
  // Unplugged and scripted joysticks have a null device_, so an unknown instance would match one
  // of them without the null check.
  return device && found != joysticks.end() ? &*found : nullptr;
}

void InputSystem::PlugIn(int deviceIndex) {
  if (FindJoystick(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
  if (!device) return Log::Warning("A game controller can't be opened: {}", SDL_GetError());
  const char* name = SDL_GameControllerName(device);
  Controller& joystick = AddJoystick(name ? name : "Controller");
  joystick.Open(device);
  if (autoAssign) AutoAssignJoysticks();
  onConnected.Raise(joystick);
}

void InputSystem::Unplug(Controller& joystick) {
  joystick.Close();
  for (InputPlayer& player : players) player.RemoveController(joystick);
  if (lastActiveJoystick == &joystick) lastActiveJoystick = nullptr;
  onDisconnected.Raise(joystick);
}

void InputSystem::AutoAssignJoysticks() {
  // Playing sorts before not playing, then fewer joysticks before more: two playing players with 1
  // and 0 joysticks compare as (false, 1) and (false, 0), so the second is chosen. On a tie the
  // lower id wins.
  const auto claim = [](const InputPlayer& player) { return std::pair(!player.isPlaying, player.joysticks().size()); };
  for (Controller& joystick : joysticks) {
    InputPlayer& neediest = *std::ranges::min_element(players, {}, claim);
    if (neediest.isPlaying && !Input::IsAssigned(joystick)) neediest.AddController(joystick);
  }
}

Controller& InputSystem::ScriptedJoystick() {
  if (!scriptedJoystick_) {
    scriptedJoystick_ = &AddJoystick("Scripted controller");
    if (autoAssign) players[1].AddController(*scriptedJoystick_);
    onConnected.Raise(*scriptedJoystick_);
  }
  return *scriptedJoystick_;
}

void InputSystem::Script(std::string_view action, float value, int player) {
  const InputActions::Action* known = actions->Find(action);
  if (!known) Fail("there is no input action '{}'", action);
  // Player 0 is scripted through the keyboard, the other through a joystick made for it. Writing
  // to next_ delays the change to the next BeginFrame, and it holds until scripted again.
  std::map<int, float>& held = (Input::player(player).id() == 0 ? keyboard : ScriptedJoystick()).next_.scripted;
  // Zero has to remove the entry: one that is present overrides the bindings and counts as a
  // pressed button, whatever its value.
  held.erase(known->id);
  if (value != 0) held[known->id] = value;
}

namespace Input {
namespace {
InputSystem& State() { return System::Get<InputSystem>(); }
}  // namespace

InputPlayer& player(int id) {
  if (id < 0 || id >= playerCount) Fail("there is no input player {}", id);
  return State().players[id];
}

const InputActions& actions() { return *State().actions; }

std::optional<int> FindAction(std::string_view name) {
  const InputActions::Action* action = actions().Find(name);
  return action ? std::optional(action->id) : std::nullopt;
}

std::vector<Controller*> joysticks() {
  std::vector<Controller*> connected;
  for (Controller& joystick : State().joysticks) {
    if (joystick.connected()) connected.push_back(&joystick);
  }
  return connected;
}

bool IsAssigned(const Controller& controller) {
  return std::ranges::any_of(State().players, [&](const InputPlayer& player) { return player.Holds(controller); });
}

Controller& keyboard() { return State().keyboard; }
Controller* lastActiveJoystick() { return State().lastActiveJoystick; }
Signal<Controller&>& onControllerConnected() { return State().onConnected; }
Signal<Controller&>& onControllerDisconnected() { return State().onDisconnected; }
void SetAutoAssign(bool enabled) { State().autoAssign = enabled; }
void AutoAssignJoysticks() { State().AutoAssignJoysticks(); }
Key KeyWrittenAt(Key place, int written) {
  const bool placeIsLetter = place >= Key::A && place <= Key::Z;
  // On a French layout the place of Q writes 'a' and gives Key::A. If either side isn't a letter
  // from A to Z, as with a Cyrillic layout, the place itself is kept.
  return placeIsLetter && written >= SDLK_a && written <= SDLK_z ? static_cast<Key>(written - SDLK_a) : place;
}

Key KeyWrittenAt(Key place) {
  if (place < Key::A || place > Key::Z) return place;
  return KeyWrittenAt(place,
                      SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(SDL_SCANCODE_A + static_cast<int>(place))));
}

// down is included for a click that was released within the same frame and is no longer held.
bool anyKey() { return keyboard().GetAnyButton() || (pointer().held | pointer().down) != 0; }
bool anyKeyDown() { return keyboard().GetAnyButtonDown() || pointer().down != 0; }
bool focusLost() { return State().focusLost; }
const Pointer& pointer() { return State().pointer; }
std::span<const Touch> touches() { return State().touches; }
bool screenWasTouched() { return State().screenWasTouched; }
void SetTouchElement(PadElement element, bool held) { State().SetTouchElement(element, held); }
void Script(std::string_view action, float value, int player) { State().Script(action, value, player); }

}  // namespace Input
}  // namespace engine
