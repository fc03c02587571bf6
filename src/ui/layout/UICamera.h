#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Gives its camera to every root canvas of the scene that has none.
class UICamera : public engine::Component {
 public:
  static inline engine::Ref<UICamera> S;
  static void Describe(engine::Type<UICamera>& type);

  void SetCanvasCamera();

  engine::Ref<engine::Camera> selfCam;

 private:
  void OnCreate() override { S = this; }
  void OnStart() override { SetCanvasCamera(); }
};
