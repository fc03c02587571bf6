#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Box;
class Button;
class Image;
class Outline;
class Shadow;
class Text;
}  // namespace engine

/// A button that slides in while first its background fades in and then its outline and label, in real time.
class UI_Button : public engine::Component {
 public:
  enum class ButtonState { SHOWING, TO_SHOW, HIDING, TO_HIDE };

  static void Describe(engine::Type<UI_Button>& type);

  /// Either may turn the other round half way.
  void Show();
  void Hide();
  void UpdateAnimation();
  void UpdateComponents(float lerpFactor);

  engine::Ref<engine::Box> rect_button;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Shadow> shadow;
  engine::Ref<engine::Outline> outline;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> img_background;
  ButtonState currentState = ButtonState::SHOWING;
  float duration_show = 0.2f;
  float duration_hide = 0.2f;
  engine::Vec2 position_normal{5, -5};
  engine::Vec2 position_disabled{250, -5};
  float outlineSize = 5;
  float lerp = 1;  ///< From 0, hidden, to 1.
  engine::Color color_bg = engine::Color::white;
  engine::Color color_text = engine::Color::black;

 private:
  void OnStart() override;
  void OnUpdate() override { UpdateAnimation(); }
  void Begin(ButtonState state, float duration);

  float currentTime_ = 0;
  float currentDuration_ = 0;
  float lerpOnStart_ = 0;
};

/// Shows or hides its active buttons one after the other.
class UI_ButtonList : public engine::Component {
 public:
  static void Describe(engine::Type<UI_ButtonList>& type);

  void Show() { StartSequence(_Show()); }
  void Hide() { StartSequence(_Hide()); }
  engine::Sequence _Show() { return _InTurn(&UI_Button::Show); }
  engine::Sequence _Hide() { return _InTurn(&UI_Button::Hide); }

  std::vector<engine::Ref<UI_Button>> buttons;

 private:
  engine::Sequence _InTurn(void (UI_Button::*change)());
};
