#pragma once

#include "engine/render/Smoothed.h"
#include "engine/render/Texture.h"

namespace engine {

/// For a component beside a camera that reworks its picture while enabled. It is only called when there is a display,
/// and as often as that draws: it must not change the game.
class CameraEffect {
 public:
  virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
  /// False while it would only copy the picture as it stands. When no effect of a camera reworks it, the camera draws
  /// straight to its target, with no picture of its own to copy: at the window's size that is two whole-screen passes
  /// and tens of megabytes fewer.
  virtual bool ReworksPicture() const { return true; }

 protected:
  ~CameraEffect() = default;
};

/// Looks along its +z. Every enabled camera draws every frame, those with a `target` first, then by `depth`.
/// A camera with a `target` draws before the others in the same frame, so that a mesh or image whose texture is that
/// target shows the picture of this very frame. Give it a `cullingMask` of its own when it looks at a little world kept
/// apart from the scene: whatever follows every view, such as a parallax sky, is drawn in its view too.
/// Screen points are pixels from the bottom left; viewport points run from 0 to 1. Their z is the distance ahead.
class Camera : public Smoothed {
 public:
  static void Describe(Type<Camera>& type);
  /// The first enabled camera that draws to the screen; null if there is none.
  static Camera* main();

  /// Width over height.
  float aspect() const;
  /// The pixels of the screen or target that it draws to.
  Rect pixelRect() const;
  /// What it sees of the plane at `z`, when it looks straight ahead.
  Rect ViewRect(float z = 0) const;
  Mat4 Projection() const;

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 point) const;

  /// Draws into `target` now, enabled or not. Does nothing without a display.
  void Render();

  bool orthographic = true;
  float orthographicSize = 9;  ///< Half the height seen.
  float fieldOfView = 60;      ///< Vertical.
  float farClip = 1000;
  float fixedAspect = 0;  ///< 0 follows the pixels.
  Rect viewport{{0, 0}, {1, 1}};
  LayerMask cullingMask = LayerMask::All();
  bool clears = true;
  Color background = Color::black;
  int depth = 0;
  AssetPtr<RenderTexture> target;

 private:
  friend class Stage;

  void OnCreate() override;
  Mat4 ProjectionAt(float size) const;

  float shownSize_ = 0;
  float shownSizeBefore_ = 0;
};

}  // namespace engine
