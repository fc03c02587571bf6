/*
 * Turns points between the world, the viewport and the screen for a camera that looks along +z,
 * and builds its projection. `WorldToViewport` and `ViewportToWorld` undo each other through the
 * half view at the point's distance; the screen versions only add the pixel rectangle. The shape
 * comes from the target's size, or the window's without one, and is worked out afresh at each
 * call. On creation a camera joins the stage, whose list `main` searches.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/content/Type.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

/// An orthographic camera also sees what is behind it, so that no foreground is cut off.
constexpr float orthographicNear = -100;
constexpr float perspectiveNear = 0.3f;

// Half the width and height seen at `distance`, which an orthographic camera ignores. A field of
// view of 60 at distance 10 gives tan(30°) * 10, or about 5.77, for the height.
Vec2 HalfView(const Camera& camera, float distance) {
  const float height =
      camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView / 2 * degToRad) * distance;
  return {height * camera.aspect(), height};
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Order(Order::Engine)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("farClip", &Camera::farClip)
      .Field("fixedAspect", &Camera::fixedAspect)
      .Field("viewport", &Camera::viewport)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clears", &Camera::clears)
      .Field("background", &Camera::background)
      .Field("depth", &Camera::depth)
      .Field("target", &Camera::target)
      .Action("Render", &Camera::Render);
}
ENGINE_COMPONENT(Camera);

void Camera::OnCreate() {
  Smoothed::OnCreate();
  Smoothed::OnEnabled();
  shownSize_ = shownSizeBefore_ = orthographicSize;
  System::Get<Stage>().Add(*this);
}

Camera* Camera::main() {
  const std::vector<Camera*> cameras = System::Get<Stage>().cameras();
  const auto found = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
  return found == cameras.end() ? nullptr : *found;
}

float Camera::aspect() const {
  // At least one pixel a side, so that an empty viewport can't divide by zero.
  const Vec2 size = glm::max(pixelRect().size(), Vec2(1));
  return fixedAspect > 0 ? fixedAspect : size.x / size.y;
}

Rect Camera::pixelRect() const {
  const Vec2 size = target ? target->size() : Window::Get().size();
  return {viewport.min * size, viewport.max * size};
}

Rect Camera::ViewRect(float z) const {
  return Rect::Around(transform().position2(), HalfView(*this, z - transform().position().z) * 2.f);
}

Mat4 Camera::Projection() const { return ProjectionAt(orthographicSize); }

Mat4 Camera::ProjectionAt(float size) const {
  if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * degToRad, aspect(), perspectiveNear, farClip);
  return glm::orthoLH_NO(-size * aspect(), size * aspect(), -size, size, orthographicNear, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  // Perspective divides by the distance ahead, so such a camera needs a point off its own plane.
  // With an orthographic size of 9, a point 4.5 above the axis lands at 4.5 / 9 * 0.5 + 0.5 =
  // 0.75.
  const Vec3 local = transform().DirectionToLocal(world - transform().position());
  return WithZ(XY(local) / HalfView(*this, local.z) * 0.5f + 0.5f, local.z);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local = WithZ((XY(point) * 2.f - 1.f) * HalfView(*this, point.z), point.z);
  return transform().position() + transform().DirectionToWorld(local);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 point = WorldToViewport(world);
  return WithZ(pixelRect().min + XY(point) * pixelRect().size(), point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ViewportToWorld(WithZ((XY(point) - pixelRect().min) / pixelRect().size(), point.z));
}

void Camera::Render() {
  if (target) System::Get<Screen>().DrawCamera(*this, *target);
}

}  // namespace engine
