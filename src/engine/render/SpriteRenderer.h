/*
 * A renderer that shows one sprite, mirrored if asked, and draws nothing without one.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Bounds localBounds() const override;
  // Lets a survey leave it out while it lies far from the cameras.
  bool hasSteadyBounds() const override { return true; }
  void Draw(Painter& painter, const Mat4& toWorld) const override;

  AssetPtr<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;

 private:
  Mat4 Flip() const;
};

}  // namespace engine
