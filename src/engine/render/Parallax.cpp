/*
 * Works out, for one camera at a time, the matrix that slides, repeats and scales a layer around
 * that camera's eye.
 */
#include "engine/render/Parallax.h"

#include "engine/content/Type.h"

namespace engine {

void Parallax::Describe(Type<Parallax>& type) {
  type.Order(Order::Engine)
      .Field("follow", &Parallax::follow)
      .Field("repeatEvery", &Parallax::repeatEvery)
      .Field("authoredSize", &Parallax::authoredSize)
      .Shorthand("follow");
}
ENGINE_COMPONENT(Parallax);

Mat4 Parallax::ShiftFor(Vec2 eye, float viewSize, int copy) const {
  const Vec2 carried = (eye - transform().position2()) * follow + right2 * (repeatEvery * static_cast<float>(copy));
  // With follow.x 0.5, authoredSize 9 and viewSize 18, zoom is 1.5, so the layer shrinks only to
  // 0.75 on the screen.
  const float zoom = authoredSize > 0 ? Lerp(1, viewSize / authoredSize, follow.x) : 1;
  Mat4 shift(1);
  shift[0].x = shift[1].y = zoom;
  shift[3] = Vec4(eye + (carried - eye) * zoom, 0, 1);
  return shift;
}

}  // namespace engine
