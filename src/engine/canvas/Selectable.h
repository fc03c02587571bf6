#pragma once

#include "engine/canvas/Widget.h"

namespace engine {

class Graphic;

/// Something in a menu that keys, pads and the pointer can select. It works at any time scale.
class Selectable : public Widget {
 public:
  /// Along which axes the selection may leave it for the nearest other selectable. Vertically it wraps round.
  enum class Navigation { Both, Vertical, Horizontal, None };

  static void Describe(Type<Selectable>& type);

  /// Also needs it to be shown, and every canvas group above it to be interactable.
  bool IsInteractable() const;
  bool isSelected() const;
  void Select();
  /// Takes the hover highlight off until the pointer enters again.
  void ClearHover() { hovered_ = false; }
  /// Where a move in that direction leads; null if nowhere.
  Selectable* Neighbour(Vec2i direction) const;

  bool interactable = true;
  Navigation navigation = Navigation::Both;
  Ref<Selectable> above, below, toLeft, toRight;  ///< Each takes the place of the search in its direction.
  /// Takes the tints. Unset: the first graphic on this object.
  Ref<Graphic> graphic;
  Color normalTint, selectedTint, pressedTint{0.9f, 0.9f, 0.9f, 1}, disabledTint{1, 1, 1, 0.5f};
  Signal<> onSelect, onDeselect, onPointerEnter;
  /// With -1 or 1 for a push to the left or right, which then doesn't move the selection if anything listens.
  Signal<int> onMoveSideways;

 protected:
  void OnCreate() override;
  void OnDisabled() override;

  virtual void OnSubmit() {}
  /// Returns true if it used the move itself.
  virtual bool OnMove(Vec2i direction);
  /// Every frame while the pointer that went down on it is held. Returns true if it uses the drag itself.
  virtual bool OnDrag(Vec2 /*pixels*/) { return false; }

 private:
  friend class SelectionSystem;

  void OnAfterFrame() override;
  Color StateTint() const;
  Selectable* Search(Vec2 direction, bool farthestBehind) const;

  bool hovered_ = false;
  bool pressed_ = false;
};

class Button : public Selectable {
 public:
  static void Describe(Type<Button>& type);

  Signal<> onClick;

 private:
  void OnSubmit() override { onClick.Raise(); }
};

/// A value that left and right, or the pointer, move along `track`.
class Slider : public Selectable {
 public:
  static void Describe(Type<Slider>& type);

  float value() const { return value_; }
  /// Raises `onValueChanged` if it changes.
  void SetValue(float value);
  /// By that many steps, as left and right do.
  void Nudge(int steps) { SetSnapped(value_ + static_cast<float>(steps) * step); }

  float minValue = 0, maxValue = 1;
  float step = 0.1f;
  Ref<Box> track;  ///< Unset: its own box.
  Signal<float> onValueChanged;

 private:
  bool OnMove(Vec2i direction) override;
  bool OnDrag(Vec2 pixels) override;
  /// To the nearest step.
  void SetSnapped(float value);

  float value_ = 0;
};

/// The one selected thing of the interface, which the actions UI_Horizontal, UI_Vertical and UI_Submit of either player
/// work on. A click on nothing leaves it as it is.
namespace Selection {

Object* current();
/// Null clears it. Ignored while the selection is already changing.
void Select(Object* object);
bool isChanging();
/// What a move selects when nothing is selected.
void SetFirst(Object* object);
/// Whether keys and pads move and submit; true at first.
bool navigationEnabled();
void SetNavigationEnabled(bool enabled);
/// Whether the mouse and fingers do; true at first.
void SetPointerEnabled(bool enabled);

}  // namespace Selection
}  // namespace engine
