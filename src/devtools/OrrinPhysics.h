#pragma once

#include "services/util/BodyMotion.h"

/// A bare body that the first player pushes about, for trying out physics without legs.
class OrrinPhysics : public BodyDriver {
 public:
  static void Describe(engine::Type<OrrinPhysics>& type);

  float HorizontalThreashold = 0;
  float WalkingSpeed = 0;  ///< Gained in every step.
  float JumpHeight = 5;
  bool grounded = true;

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  float axis_ = 0;
  bool wantsJump_ = false;
};
