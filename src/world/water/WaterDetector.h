#pragma once

#include "engine/scene/Component.h"

/// Makes the players inside its trigger swim, once that is deep enough.
class WaterDetector : public engine::Component {
 public:
  static void Describe(engine::Type<WaterDetector>& type);
  engine::Collider& trueCollido() const;
  void CheckForAddWater();

  engine::Ref<engine::Collider> collido;  ///< Its own unless set.
  bool BoboInHere = false, LuluInHere = false;
  bool AddedBoboToWater = false, AddedLuluToWater = false;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnUpdate() override { CheckForAddWater(); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
