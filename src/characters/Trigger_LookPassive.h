#pragma once

#include "engine/scene/Component.h"

/// A trigger area in which players glance at a target.
class Trigger_LookPassive : public engine::Component {
 public:
  static void Describe(engine::Type<Trigger_LookPassive>& type);

  engine::Ref<engine::Transform> target;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
