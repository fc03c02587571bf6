#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/Box.h"

namespace engine {

/// What something asks of a layout along one axis.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  ///< Its share of the room that is left over.
};

/// A component that lives in its object's box; without a `Box` the object gets one that fills its parent.
/// While enabled it takes part in layout, which runs every frame for x (axis 0) and then for y, from the top down. What
/// is scaled to nothing is left out until it grows.
class Widget : public Component {
 public:
  Box& box() const;

  virtual std::optional<LayoutSize> Measure(int /*axis*/) const { return std::nullopt; }
  /// Sizes its own box. It comes before any `Arrange` on the same object.
  virtual void Fit(int /*axis*/) {}
  /// Places its children.
  virtual void Arrange(int /*axis*/) {}

 protected:
  // An override calls this.
  void OnCreate() override { box(); }

 private:
  mutable Ref<Box> box_;
};

namespace Layout {

/// The most that the object's widgets ask for; its box's size if none asks for anything.
LayoutSize Measure(const Box& box, int axis);
/// Lays out the box and all that is active below it now, rather than at the frame's end. What is scaled to nothing
/// waits, and is added to `hidden` if one is given.
void Rebuild(Box& box, std::vector<Ref<Transform>>* hidden = nullptr);
/// The same for an object that was scaled to nothing.
void Rebuild(const Object& object, std::vector<Ref<Transform>>* hidden);
/// Neither laid out nor painted.
bool ScaledToNothing(const Object& object);

}  // namespace Layout
}  // namespace engine
