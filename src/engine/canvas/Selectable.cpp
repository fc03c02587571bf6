/*
 * Gives menu items their state, their tint and their way to a neighbour, and builds buttons and
 * sliders on that. SelectionSystem sets the hover and press flags and offers moves and drags to
 * the virtual handlers; a handler that returns true has used the input up. The tint is worked out
 * from those flags and the current selection, then faded in after each frame.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/SelectionSystem.h"
#include "engine/content/Type.h"

namespace engine {
namespace {

constexpr float tintSpeed = 20;

Vec2 ScreenCenter(const Widget& widget) { return widget.box().ToScreen(widget.box().rect().center()); }

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
  type.Order(Order::Engine)
      .Field("interactable", &Selectable::interactable)
      .Field("navigation", &Selectable::navigation)
      .Field("above", &Selectable::above)
      .Field("below", &Selectable::below)
      .Field("toLeft", &Selectable::toLeft)
      .Field("toRight", &Selectable::toRight)
      .Field("graphic", &Selectable::graphic)
      .Field("normalTint", &Selectable::normalTint)
      .Field("selectedTint", &Selectable::selectedTint)
      .Field("pressedTint", &Selectable::pressedTint)
      .Field("disabledTint", &Selectable::disabledTint)
      .Field("onSelect", &Selectable::onSelect)
      .Field("onDeselect", &Selectable::onDeselect)
      .Field("onPointerEnter", &Selectable::onPointerEnter)
      .Action("Select", &Selectable::Select);
}
ENGINE_COMPONENT(Selectable);

void Selectable::OnCreate() {
  Widget::OnCreate();
  if (!graphic) graphic = object().Get<Graphic>();
  // Set at once, so the graphic starts in its proper tint instead of fading to it.
  if (graphic) graphic->stateTint = StateTint();
}

// Without this, it would still look hovered or pressed when enabled again.
void Selectable::OnDisabled() { hovered_ = pressed_ = false; }

bool Selectable::IsInteractable() const {
  // The walk starts at the object itself, so a group on the same object counts too. Disabled
  // groups lock nothing.
  for (const Object* holder = &object(); holder; holder = holder->parent()) {
    const CanvasGroup* group = holder->Get<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return interactable && activeAndEnabled() && CanvasSystem::IsShown(object());
}

bool Selectable::isSelected() const { return Selection::current() == &object(); }

void Selectable::Select() { Selection::Select(&object()); }

bool Selectable::OnMove(Vec2i direction) {
  if (direction.x == 0 || onMoveSideways.empty()) return false;
  onMoveSideways.Raise(direction.x);
  return true;
}

Color Selectable::StateTint() const {
  // A locked group doesn't grey its buttons: every panel is locked while it slides.
  if (!interactable) return disabledTint;
  if (pressed_) return selectedTint * pressedTint;
  return isSelected() || hovered_ ? selectedTint : normalTint;
}

void Selectable::OnAfterFrame() {
  // Unscaled time keeps the fade going while the game is paused. A frame of 0.01 seconds covers a
  // fifth of the remaining difference.
  if (graphic) graphic->stateTint = Lerp(graphic->stateTint, StateTint(), tintSpeed * Time::unscaledDelta());
}

Selectable* Selectable::Neighbour(Vec2i direction) const {
  const bool vertical = direction.y != 0;
  // A named neighbour is tried before the navigation mode is looked at, so it works even with
  // None. If it can't be used, the search takes over.
  const Ref<Selectable> named = vertical ? (direction.y > 0 ? above : below) : (direction.x > 0 ? toRight : toLeft);
  if (named && named->IsInteractable()) return named.get();
  if (navigation != Navigation::Both && navigation != (vertical ? Navigation::Vertical : Navigation::Horizontal)) {
    return nullptr;
  }
  Selectable* nearest = Search(direction, false);
  // Only vertical moves wrap round, and only when nothing lies ahead.
  return nearest || !vertical ? nearest : Search(direction, true);
}

Selectable* Selectable::Search(Vec2 direction, bool farthestBehind) const {
  constexpr float leastPixels = 4;
  const Vec2 from = ScreenCenter(*this);
  Selectable* best = nullptr;
  float bestCost = infinity;
  for (Selectable* other : SelectionSystem::Candidates()) {
    if (other->navigation == Navigation::None) continue;
    const Vec2 offset = ScreenCenter(*other) - from;
    const float ahead = glm::dot(offset, direction);
    // Distance to the side counts double: 100 ahead and 10 aside costs 120 and beats 60 ahead and
    // 40 aside, at 140. When wrapping, ahead is negative, so the lowest cost favours the farthest
    // one behind.
    const float cost = ahead + 2 * std::abs(Cross(direction, offset));
    // The least distance also rules out this selectable itself, whose offset is 0.
    if ((farthestBehind ? -ahead : ahead) < leastPixels || cost >= bestCost) continue;
    best = other;
    bestCost = cost;
  }
  return best;
}

void Button::Describe(Type<Button>& type) { type.Base<Selectable>().Field("onClick", &Button::onClick); }
ENGINE_COMPONENT(Button);

void Slider::Describe(Type<Slider>& type) {
  type.Base<Selectable>()
      .Field("value", &Slider::value_)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("step", &Slider::step)
      .Field("track", &Slider::track)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Action("Nudge", &Slider::Nudge);
}
ENGINE_COMPONENT(Slider);

void Slider::SetValue(float value) {
  value = Clamp(value, minValue, maxValue);
  // The new value is stored before the signal, so a listener that reads it back gets the new one.
  if (std::exchange(value_, value) != value) onValueChanged.Raise(value);
}

void Slider::SetSnapped(float value) {
  // Dividing by the number of steps gives exactly 0.9 where nine steps of 0.1 don't.
  const float stepsPerUnit = 1 / step;
  // Steps are counted from minValue. With a step of 0.1 from 0, 0.87 becomes Round(8.7) / 10 =
  // 0.9. A step of 0 turns snapping off, and the infinite quotient above goes unused.
  SetValue(step > 0 ? minValue + Round((value - minValue) * stepsPerUnit) / stepsPerUnit : value);
}

// Sideways moves are used up even at the ends of the range, so they don't carry the selection off
// the slider.
bool Slider::OnMove(Vec2i direction) {
  if (direction.x != 0) Nudge(direction.x);
  return direction.x != 0;
}

bool Slider::OnDrag(Vec2 pixels) {
  constexpr float reach = 24;
  const Box& along = track ? *track : box();
  const Rect area = along.rect();
  const float x = along.FromScreen(pixels).x;
  // Too far past either end the drag is refused, which leaves it to a scroll view around the
  // slider. Height isn't checked.
  if (x < area.min.x - reach || x > area.max.x + reach) return false;
  SetSnapped(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, x)));
  return true;
}

}  // namespace engine
