#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/util/Timer.h"

class SFX_Object;

/// A security camera that peeks out after a player who has passed it, and hides when they turn round.
class WatchCamera : public engine::Component {
 public:
  static void Describe(engine::Type<WatchCamera>& type);
  /// From 0, hidden, to 1, out.
  void UpdatePositions(float lerp);

  engine::Ref<engine::Transform> Arm1, Arm2;
  engine::Ref<engine::Transform> Cam;  ///< Looks along its z.
  engine::Vec3 Rest_Arm1{0}, Rest_Arm2{0}, Active_Arm1{0}, Active_Arm2{0};
  engine::AssetPtr<SFX_Object> SFX_CamAppears;
  Timer ShowTimer{-50, 7};  ///< The least time between two appearances.

  bool ShouldShowUp = false;
  float CurrentLerp = 0;

 private:
  void OnStart() override { ShowTimer.Start(true); }
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Whirr() const;

  int lastDirection = 1;
};
