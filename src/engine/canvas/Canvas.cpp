/*
 * Sizes root canvases to the window and maps their units to pixels, or shows them in the world
 * instead. A canvas registers with the canvas system when it is created; the system then paints
 * the screen ones, while a `WorldCanvas` paints the same tree from its own draw call. Groups and
 * clip areas hold settings that the system reads on its way down the tree.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/content/Type.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/text/Brush.h"
#include "engine/text/WorldText.h"

namespace engine {

void Canvas::Describe(Type<Canvas>& type) {
  type.Order(Order::Engine)
      .Shorthand("sortingOrder")
      .Field("referenceSize", &Canvas::referenceSize)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("receivesPointer", &Canvas::receivesPointer)
      .Field("camera", &Canvas::camera);
}
ENGINE_COMPONENT(Canvas);

void Canvas::OnCreate() {
  System::Get<CanvasSystem>().Add(*this);
  Fit(0);
}

bool Canvas::coversScreen() const { return isRoot() && !object().Get<WorldCanvas>(); }

float Canvas::pixelsPerUnit() const {
  // The smaller ratio keeps the whole reference size visible. A 1600 by 720 window with a
  // reference of 1280 by 720 has ratios 1.25 and 1, so a unit is one pixel and the canvas becomes
  // 1600 units wide.
  const Vec2 ratio = Vec2(Window::Get().size()) / referenceSize;
  return std::min(ratio.x, ratio.y);
}

Mat4 Canvas::WorldToScreen() const {
  Mat4 toScreen(pixelsPerUnit());
  // Moves the origin to the middle of the window, and sets the corner of the matrix back to 1
  // after the scale filled the whole diagonal.
  toScreen[3] = Vec4(Vec2(Window::Get().size()) / 2.f, 0, 1);
  return toScreen * glm::inverse(transform().localToWorld());
}

void Canvas::Fit(int axis) {
  // Both axes are set in the call for axis 0, so the other has nothing to do.
  if (axis == 0 && coversScreen()) box().SetSize(Vec2(Window::Get().size()) / pixelsPerUnit());
}

void WorldCanvas::Describe(Type<WorldCanvas>& type) { type.Base<Renderer>(); }
ENGINE_COMPONENT(WorldCanvas);

Bounds WorldCanvas::localBounds() const {
  const Box* box = object().Get<Box>();
  return box ? Bounds{WithZ(box->rect().min), WithZ(box->rect().max)} : Bounds{};
}

void WorldCanvas::Draw(Painter& painter, const Mat4& toWorld) const {
  // Painting applies each object's full world matrix, so the canvas's own is undone first and
  // `toWorld` takes its place.
  const Mat4 toShown = toWorld * glm::inverse(transform().localToWorld());
  CanvasSystem::PaintTree(
      object(), {.painter = &painter, .matrix = toShown, .pixelsPerUnit = UsualPixelsPerUnit(toWorld), .tint = color});
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Order(Order::Engine)
      .Shorthand("alpha")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("receivesPointer", &CanvasGroup::receivesPointer)
      .Action("SetInteractable", &CanvasGroup::SetInteractable);
}
ENGINE_COMPONENT(CanvasGroup);

void ClipArea::Describe(Type<ClipArea>& type) { type.Order(Order::Engine); }
ENGINE_COMPONENT(ClipArea);

Rect ClipArea::ScreenRect() const {
  const Rect area = box().rect();
  Rect pixels = Rect::Nothing();
  // All four corners count, because the box may be turned on the screen.
  for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    pixels.Include(box().ToScreen(corner));
  }
  return pixels;
}

}  // namespace engine
