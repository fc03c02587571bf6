#pragma once

#include "engine/content/Asset.h"
#include "world/switches/BaseButton.h"

namespace engine {
class Body;
class Collider;
class SliderJoint;
}  // namespace engine
class SFX_Object;

/// A plate on a slider: on once weight has pressed it to the bottom, off once it is back at the top.
class GroundButton : public BaseButton {
 public:
  static void Describe(engine::Type<GroundButton>& type);

  engine::Ref<engine::Body> buttonRb;
  engine::Ref<engine::Transform> buttonTransform;
  engine::Ref<engine::Collider> buttonCollider;
  engine::Ref<engine::SliderJoint> joint;
  bool ignoreColliders = false;
  std::vector<engine::Ref<engine::Collider>> ignoredColliders;
  float interval = 0.5f;  ///< Between the nudges that keep a pressed plate from sleeping.
  engine::AssetPtr<SFX_Object> SFX_ButtonPushed;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Press();

  float nextCheck = 0;
};
