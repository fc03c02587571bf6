#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Body;
class ConstantForce;
class DistanceJoint;
class SliderJoint;
class SpringJoint;
}  // namespace engine

/// A crane that the first player's input steers directly: sideways, up and down, and gripping while action is held.
class MechanicalClaw : public engine::Component {
 public:
  struct Claw {
    static void Describe(engine::Type<Claw>& type);
    void CatchIt();
    void Uncatch();
    void IgnoreCollision(const engine::Collider& otherCollider) const;

    engine::Ref<engine::ConstantForce> constantForce;  ///< Closes it.
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool isCatching = false;
  };

  static void Describe(engine::Type<MechanicalClaw>& type);

  void SetSegmentsLength(float length);
  /// These lay the rope out at once.
  void SetSegmentsToMax() { LayRope(MaxSegmentLength, 0); }
  void SetSegmentsToMin() { LayRope(MinSegmentLength, 0.5f); }

  Claw Claw_Left, Claw_Right;
  engine::Ref<engine::Body> Claw_Base, Rope_Base;
  float horizontalForce = 5;  ///< The carriage's speed.
  engine::Ref<engine::SliderJoint> sliderJoint;
  std::vector<engine::Ref<engine::DistanceJoint>> RopeJoints;
  std::vector<engine::Ref<engine::SpringJoint>> springJoints;
  float CurrentSegmentLength = 3;
  float MaxSegmentLength = 3;
  float MinSegmentLength = 0;
  float AscendSpeed = 5;

  bool isCatching = false;
  float axisHorizontal = 0, axisVertical = 0;
  int SliderCurrentDirection = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void LayRope(float length, float headDrop);
};
