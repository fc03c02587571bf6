#pragma once

#include "characters/face/Expression.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class MeshRenderer;
}

class EyesAsset;
struct EyesClass;

/// A pair of eyes that change with the expression, blink, and can be hidden.
class Eyes : public engine::Component {
 public:
  static void Describe(engine::Type<Eyes>& type);

  void Act(expressionEnum expression);
  void SwitchEyes(const EyesClass& eyeClass);
  void Disappear() { ShouldDisappear = isUpdatingDisappearing = true; }
  void Appear();
  void ForceOpen();
  void ResetTimer();

  engine::AssetPtr<EyesAsset> Eyes_Object;
  engine::Ref<engine::Transform> wrapper;  ///< Squashed to blink.
  engine::Ref<engine::MeshRenderer> EyeLeft_Renderer, EyeRight_Renderer;
  float Scale = 0.065f;  ///< Of the right eye; the left one keeps the scale it was given.
  bool CanBlink = true;
  engine::Vec3 OpenScale{1, 1, 1};
  engine::Vec3 ClosedScale{1, 0, 1};
  engine::Vec3 CurrentScale{1, 1, 1};
  expressionEnum CurrentExpression = expressionEnum::none;

 private:
  void OnStart() override { ResetTimer(); }
  void OnUpdate() override;
  void UpdateHiding();
  void UpdateBlink();

  Timer BlinkTimer;
  bool isUpdatingDisappearing = false;
  bool ShouldDisappear = false;
  bool isBlinking = true;  ///< The next move of a blink is to close.
};
