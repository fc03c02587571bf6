#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Box;
class Camera;
class Image;
}  // namespace engine

class CamBounds;

/// A round inset that hangs over a point of the world and shows another part of it.
class ZoomManager : public engine::Component {
 public:
  static void Describe(engine::Type<ZoomManager>& type);
  static inline engine::Ref<ZoomManager> S;

  void Launch(engine::Ref<CamBounds> view, engine::Ref<engine::Transform> over, engine::Ref<engine::Transform> looker);
  /// Shrinks it, then closes it.
  void Stop() { isActive = false; }
  void Close();
  /// From the canvas's centre, as the first player's camera sees it.
  engine::Vec2 GetCanvasPosition(engine::Vec3 worldPosition) const;

  engine::Ref<engine::Box> canvas, rect_circle, rect_arrow;
  engine::Ref<engine::Image> img_text;
  engine::Ref<engine::Camera> cam;
  float speed_open = 10;
  float offsetPercentage = 1;  ///< How many of its own heights the inset sits above the point.

  engine::Ref<CamBounds> viewTarget;
  engine::Ref<engine::Transform> worldTarget;
  bool isActive = false;
  float CurrentLerp = 0;

 private:
  void OnCreate() override { S = this; }
  void OnAfterFrame() override;
  void Place();
};
