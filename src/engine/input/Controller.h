#pragma once

#include <array>
#include <map>
#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/input/InputActions.h"

struct _SDL_GameController;

namespace engine {

/// The on-screen buttons count as one controller, with a joystick's elements and bindings.
enum class ControllerType { Keyboard, Joystick, Touch };

/// One input device. It stays in memory for the whole run, also once unplugged, so a pointer to it never dangles.
class Controller {
 public:
  Controller(ControllerType type, int id, std::string name, const InputActions& actions);
  Controller(const Controller&) = delete;
  ~Controller();

  ControllerType type() const { return type_; }
  bool isKeyboard() const { return type_ == ControllerType::Keyboard; }
  bool isJoystick() const { return type_ == ControllerType::Joystick; }
  /// Joysticks count from 0 in the order they were plugged in; the keyboard and the touch buttons are 0.
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  /// How its buttons are labelled: "letters", "shapes" or "mirrored" (letters, A on the right); empty if unknown.
  const std::string& hardwareId() const { return hardwareId_; }
  bool connected() const { return connected_; }
  std::span<const InputBinding> bindings() const;

  /// Sticks don't count as buttons.
  bool GetAnyButton() const;
  bool GetAnyButtonDown() const;

  bool supportsVibration() const;
  int vibrationMotorCount() const { return supportsVibration() ? 2 : 0; }
  /// Each motor from 0 to 1, until the next call.
  void SetVibration(float left, float right);
  void StopVibration() { SetVibration(0, 0); }
  /// Does nothing without a light bar.
  void SetLightColor(Color color);

 private:
  friend class InputPlayer;
  friend class InputSystem;

  struct State {
    std::array<float, static_cast<int>(Key::Other) + 1> elements{};
    std::map<int, float> scripted;  ///< By action.
  };

  void Open(_SDL_GameController* device);
  void Close();
  /// Takes effect at the next frame. A press that is over by then still lasts that one frame.
  void SetElement(int element, float value);
  void AdvanceFrame();
  void ReadDevice();
  void SendVibration();
  float ActionValue(const State& state, int action) const;
  /// Something was pressed or pushed in this frame.
  bool justUsed() const { return WentDown(static_cast<int>(now_.elements.size())); }
  bool WentDown(int elementCount) const;
  int buttonCount() const;

  ControllerType type_;
  int id_;
  std::string name_;
  std::string hardwareId_;
  const InputActions& actions_;
  _SDL_GameController* device_ = nullptr;
  bool connected_ = true;
  State next_, now_, before_;
  uint64_t pressedSinceFrame_ = 0;
  Vec2 vibration_{0};
};

}  // namespace engine
