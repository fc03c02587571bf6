#include "services/input/TouchButton.h"

#include "core/Tiers.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"

using namespace engine;

void TouchButton::Describe(Type<TouchButton>& type) {
  type.Order(Tier::Services).Shorthand("element").Required("element", &TouchButton::element);
}
ENGINE_COMPONENT(TouchButton);

void TouchButton::OnUpdate() {
  const bool shown = visible && Input::screenWasTouched();
  const bool held = shown && std::ranges::any_of(Input::touches(), [&](const Touch& touch) {
                      return box().ContainsScreenPoint(touch.position * Vec2(Window::Get().size()));
                    });
  Input::SetTouchElement(element, held);
  object().Require<Image>().color.a = held ? 1 : shown ? 0.65f : 0;
}

void TouchButton::OnDisabled() { Input::SetTouchElement(element, false); }
