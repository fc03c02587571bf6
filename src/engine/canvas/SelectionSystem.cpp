/*
 * Once a frame, reads both players' interface actions and the pointer, and turns them into calls
 * on selectables and scroll views. Keys and pads act on the current selection, while the pointer
 * acts on the nearest widget beneath it. A press remembers both its selectable and the scroll view
 * under it; dragging then decides which of them gets the movement, and release decides whether it
 * was a click. Code elsewhere reaches the same state through the Selection functions at the end.
 */
#include "engine/canvas/SelectionSystem.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/ScrollView.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

constexpr float repeatDelay = 0.4f, repeatInterval = 0.12f;
constexpr float moveThreshold = 0.5f;
constexpr float unitsPerWheelNotch = 60;
/// Pixels that a finger may slip before a tap becomes a drag.
constexpr float dragThreshold = 12;

SelectionSystem& State() { return System::Get<SelectionSystem>(); }

// Opposite pushes by the two players cancel out. An action that isn't defined counts as no push.
float AxisOfBoth(std::string_view name) {
  const std::optional<int> action = Input::FindAction(name);
  return action ? Input::player(0).GetAxis(*action) + Input::player(1).GetAxis(*action) : 0;
}

bool SubmitPressed() {
  const std::optional<int> action = Input::FindAction("UI_Submit");
  return action && (Input::player(0).GetButtonDown(*action) || Input::player(1).GetButtonDown(*action));
}

template <class T>
std::vector<T*> OnScreen() {
  std::vector<T*> all;
  for (const Canvas* canvas : System::Get<CanvasSystem>().ScreenCanvases()) {
    std::ranges::copy(canvas->object().GetAllInChildren<T>(), std::back_inserter(all));
  }
  return all;
}

// Anything from the widget up to the root can rule it out: a canvas or group that takes no
// pointer, or an enabled clip area that doesn't contain the point. So the part of a list that is
// scrolled out of its window can't be hit.
bool IsUnderPointer(const Widget& widget, Vec2 pixels) {
  for (const Object* holder = &widget.object(); holder; holder = holder->parent()) {
    const Canvas* canvas = holder->Get<Canvas>();
    const CanvasGroup* group = holder->Get<CanvasGroup>();
    const ClipArea* clip = holder->Get<ClipArea>();
    if ((canvas && !canvas->receivesPointer) || (group && !(group->receivesPointer && group->interactable)))
      return false;
    if (clip && clip->enabled() && !clip->ScreenRect().Contains(pixels)) return false;
  }
  return CanvasSystem::IsShown(widget.object()) && widget.box().ContainsScreenPoint(pixels);
}

template <class T>
T* NearestAt(const std::vector<T*>& widgets, Vec2 pixels) {
  const auto hit =
      std::find_if(widgets.rbegin(), widgets.rend(), [&](T* widget) { return IsUnderPointer(*widget, pixels); });
  return hit == widgets.rend() ? nullptr : *hit;
}

}  // namespace

ENGINE_SYSTEM(SelectionSystem);

std::vector<Selectable*> SelectionSystem::Candidates() {
  std::vector<Selectable*> all = OnScreen<Selectable>();
  std::erase_if(all, [](const Selectable* selectable) { return !selectable->IsInteractable(); });
  return all;
}

void SelectionSystem::Select(Object* object) {
  // Listeners run while the flag is set, so a Select called from onSelect or onDeselect does
  // nothing. The new selection is already in place when onDeselect is raised.
  if (isChanging || object == current.get()) return;
  isChanging = true;
  const Object* before = std::exchange(current, object).get();
  if (Selectable* left = before ? before->Get<Selectable>() : nullptr) left->onDeselect.Raise();
  if (Selectable* entered = object ? object->Get<Selectable>() : nullptr) entered->onSelect.Raise();
  isChanging = false;
}

void SelectionSystem::AfterSteps() {
  // Read even while navigation is off, so that the held direction and its repeat time stay up to
  // date.
  const Vec2i move = ReadMove();
  if (navigationEnabled) Navigate(move);
  if (pointerEnabled) FollowPointer();
}

Vec2i SelectionSystem::ReadMove() {
  const Vec2 push{AxisOfBoth("UI_Horizontal"), AxisOfBoth("UI_Vertical")};
  // Only the stronger axis counts, so a move is never diagonal; a tie goes to the vertical.
  const int axis = std::abs(push.x) > std::abs(push.y) ? 0 : 1;
  Vec2i direction{0};
  if (std::abs(push[axis]) > moveThreshold) direction[axis] = push[axis] > 0 ? 1 : -1;

  const bool isNew = std::exchange(heldDirection_, direction) != direction;
  // A push held from time 0 moves at once, then at about 0.4, 0.52 and 0.64 seconds. A change of
  // direction starts the long delay again.
  if (!isNew && Time::unscaledNow() < nextRepeat_) return Vec2i(0);
  nextRepeat_ = Time::unscaledNow() + (isNew ? repeatDelay : repeatInterval);
  return direction;
}

void SelectionSystem::Navigate(Vec2i move) {
  Selectable* selected = current && current->active() ? current->Get<Selectable>() : nullptr;
  if (!selected) {
    const Selectable* fallback = first ? first->Get<Selectable>() : nullptr;
    // With nothing selected, the first push only selects the fallback and moves no further.
    if (move != Vec2i(0) && fallback && fallback->IsInteractable()) Select(first.get());
    return;
  }
  // One that was switched off while selected can still be left.
  const bool usable = selected->IsInteractable();
  if (usable && SubmitPressed()) return selected->OnSubmit();
  // An unusable selection holds on to the move while its own flag is still on, as when its group
  // is locked for a moment. Only its own flag being off lets the move through.
  if (move == Vec2i(0) || (usable ? selected->OnMove(move) : selected->interactable)) return;
  if (Selectable* next = selected->Neighbour(move)) next->Select();
}

void SelectionSystem::FollowPointer() {
  const Pointer& pointer = Input::pointer();
  // A pointer at rest changes nothing, so hover isn't worked out again while only keys are used.
  if (!pointer.moved && !pointer.Held() && !pointer.Down() && !pointer.Up() && pointer.scroll == 0) return;
  const Vec2 pixels = pointer.position * Vec2(Window::Get().size());
  Selectable* target = NearestAt(Candidates(), pixels);
  ScrollView* view = NearestAt(OnScreen<ScrollView>(), pixels);

  Hover(isScrolling_ ? nullptr : target);
  if (view) view->ScrollBy(-pointer.scroll * unitsPerWheelNotch);
  if (pointer.Down()) {
    // Ends a press that is still open, without a click, before the new one is stored.
    Release(false);
    pressed_ = target;
    dragged_ = view;
    dragPoint_ = pixels;
    if (target) target->pressed_ = true;
    if (target && target->navigation != Selectable::Navigation::None) target->Select();
  }
  if (pointer.Held() || pointer.Down()) Drag(pixels);
  // It is a click only if the pointer comes up over the same selectable it went down on.
  if (pointer.Up()) Release(pressed_.get() == target);
  // A finger that has left the screen points at nothing.
  if (pointer.Up() && pointer.isTouch) Hover(nullptr);
}

void SelectionSystem::Hover(Selectable* target) {
  // This compares with the remembered target, not its flag, so after ClearHover the highlight
  // stays off until the pointer has left and come back.
  if (target == hovered_.get()) return;
  if (hovered_) hovered_->hovered_ = false;
  hovered_ = target;
  if (!target) return;
  target->hovered_ = true;
  target->onPointerEnter.Raise();
}

void SelectionSystem::Drag(Vec2 pixels) {
  // A widget that uses the drag, such as a slider, takes it from the scroll view for the rest of
  // the press.
  if (pressed_ && pressed_->IsInteractable() && pressed_->OnDrag(pixels)) dragged_ = nullptr;
  if (!dragged_ || !dragged_->canScroll()) return;
  // The start point stays put below the threshold, so when a slip of 5 pixels grows to 13, the
  // content catches up by all 13.
  if (!isScrolling_ && std::abs(pixels.y - dragPoint_.y) < dragThreshold) return;
  isScrolling_ = true;
  // Both points are converted to the view's own units, so the content keeps up with the pointer at
  // any canvas scale.
  dragged_->ScrollBy(dragged_->box().FromScreen(pixels).y - dragged_->box().FromScreen(dragPoint_).y);
  dragPoint_ = pixels;
}

void SelectionSystem::Release(bool click) {
  // The press is cleared before OnSubmit, so whatever the click sets off finds no press in
  // progress. A press that turned into scrolling doesn't click.
  Selectable* released = std::exchange(pressed_, nullptr).get();
  const bool scrolled = std::exchange(isScrolling_, false);
  dragged_ = nullptr;
  if (!released) return;
  released->pressed_ = false;
  if (click && !scrolled) released->OnSubmit();
}

Object* Selection::current() { return State().current.get(); }
void Selection::Select(Object* object) { State().Select(object); }
bool Selection::isChanging() { return State().isChanging; }
void Selection::SetFirst(Object* object) { State().first = object; }
bool Selection::navigationEnabled() { return State().navigationEnabled; }
void Selection::SetNavigationEnabled(bool enabled) { State().navigationEnabled = enabled; }
void Selection::SetPointerEnabled(bool enabled) { State().pointerEnabled = enabled; }

}  // namespace engine
