/*
 * Draws one sprite, mirrored if asked: `Flip` feeds both the bounds and the drawing, so culling
 * and picture agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Type.h"
#include "engine/render/Painter.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Shorthand("sprite");
}
ENGINE_COMPONENT(SpriteRenderer);

Mat4 SpriteRenderer::Flip() const {
  Mat4 flip(1);
  flip[0].x = flipX ? -1 : 1;
  flip[1].y = flipY ? -1 : 1;
  return flip;
}

Bounds SpriteRenderer::localBounds() const { return sprite ? sprite->bounds().Transformed(Flip()) : Bounds{}; }

void SpriteRenderer::Draw(Painter& painter, const Mat4& toWorld) const {
  // The flip is applied first, in the sprite's own space, so it mirrors about the sprite's origin
  // wherever `toWorld` puts it.
  if (sprite) painter.DrawMesh(*sprite, toWorld * Flip(), {color, material.get()});
}

}  // namespace engine
