#pragma once

#include "engine/canvas/Widget.h"
#include "engine/input/InputActions.h"

/// An on-screen button that holds an element of the touch controller while a finger is on it.
/// It shows once the screen has been touched.
class TouchButton : public engine::Widget {
 public:
  static void Describe(engine::Type<TouchButton>& type);

  engine::PadElement element = engine::PadElement::South;
  bool visible = true;

 private:
  void OnUpdate() override;
  void OnDisabled() override;
};
