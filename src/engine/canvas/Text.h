#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// Text in a box on a canvas, in ink colour unless it is given another.
class Text : public Graphic, public TextBlock {
 public:
  static void Describe(Type<Text>& type);
  Text() { color = {0.17f, 0.15f, 0.25f, 1}; }

  Color& textColor() override { return color; }
  std::optional<LayoutSize> Measure(int axis) const override;

 private:
  Rect textArea() const override { return box().rect(); }
  void Draw(const Brush& brush) const override { DrawText(brush, color); }
};

}  // namespace engine
