#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Makes the camera beside it draw exactly one picture each time something switches it on.
class CameraAnim : public engine::Component {
 private:
  void OnCreate() override;
  void OnAfterFrame() override;

  engine::Ref<engine::Camera> cam;
};
