#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// Follows a scene's load, fills up when that is done, then flattens. It serves one load.
class UI_LoadingBar : public engine::Component {
 public:
  enum class loadingState { LOADING, TO_DONE, DONE };

  static void Describe(engine::Type<UI_LoadingBar>& type);

  void Launch();
  void SetCompletion(float t) { completion = t; }
  void SetAsComplete();
  void Close();

  engine::Ref<engine::Object> wrapper;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Transform> imgRect;  ///< Its x scale is the fill.
  float close_duration = 0.4f;

  float completion = 0;
  bool isFullyDone = false;
  loadingState currentState = loadingState::LOADING;

 private:
  void OnUpdate() override;
  void Flatten();

  float lerpedCompletion = 0;
  float close_currentTime = 0;
};
