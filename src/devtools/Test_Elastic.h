#pragma once

#include "engine/scene/Component.h"

/// Draws a springy knee between its object and a target, for tuning how a leg bends.
class Test_Elastic : public engine::Component {
 public:
  static void Describe(engine::Type<Test_Elastic>& type);

  engine::Ref<engine::Transform> target;
  float k = 0.2f;
  float mass = 1;
  float damp = 0;  ///< The share of the knee's speed that is kept from frame to frame.
  bool debug = false;

 private:
  void OnStart() override;
  void OnAfterFrame() override;

  float maxLength_ = 0;
  float bend_ = 0;
  float bendSpeed_ = 0;
};
