#pragma once

#include "engine/canvas/Widget.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

/// The outermost canvas of a tree covers the screen, over everything the cameras draw. Its origin is the screen's
/// centre, and it is `referenceSize` units large, or more along one axis on a screen of another shape. Children are
/// drawn over their parents and earlier siblings. Disabling any canvas hides what is below it, without deactivating it.
class Canvas : public Widget {
 public:
  static void Describe(Type<Canvas>& type);

  bool isRoot() const { return box().rootCanvas() == this; }
  /// A root without a `WorldCanvas`.
  bool coversScreen() const;
  /// For a root.
  float pixelsPerUnit() const;
  Mat4 WorldToScreen() const;
  void Fit(int axis) override;

  Vec2 referenceSize{1280, 720};
  int sortingOrder = 0;  ///< Among roots, higher is nearer.
  bool receivesPointer = true;
  Ref<Camera> camera;  ///< Kept for the game; a canvas draws without one.

 private:
  void OnCreate() override;
};

/// Beside a root canvas: puts it in the world, at the size of its box, instead of on the screen.
class WorldCanvas : public Renderer {
 public:
  static void Describe(Type<WorldCanvas>& type);

  Bounds localBounds() const override;
  void Draw(Painter& painter, const Mat4& toWorld) const override;
};

/// Fades or locks everything on and below its object.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);
  void SetInteractable(bool value) { interactable = value; }

  float alpha = 1;
  bool interactable = true;
  bool receivesPointer = true;
};

/// Cuts what is below it off at the upright rectangle around its box. Only on the screen.
class ClipArea : public Widget {
 public:
  static void Describe(Type<ClipArea>& type);

  Rect ScreenRect() const;
};

}  // namespace engine
