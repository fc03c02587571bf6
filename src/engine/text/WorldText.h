#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// Text that stands in the world. Its font size is in world units.
class WorldText : public Renderer, public TextBlock {
 public:
  static void Describe(Type<WorldText>& type);
  WorldText() { fontSize = 0.7f; }

  Color& textColor() override { return color; }
  Bounds localBounds() const override;
  void Draw(Painter& painter, const Mat4& toWorld) const override;

  Vec2 size{12, 2};  ///< Of the area it is aligned and wrapped in, around the object.

 private:
  Rect textArea() const override { return Rect::Around(Vec2(0), size); }
};

/// How many pixels one of a transform's units covers under a camera of the usual size.
float UsualPixelsPerUnit(const Mat4& toWorld);

}  // namespace engine
