#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class SFX_Object;

/// Pairs of leaves that flap one after another at a player's touch. It is enabled only while they do.
class FlappingPlant : public engine::Component {
 public:
  static void Describe(engine::Type<FlappingPlant>& type);

  void UpdateLeaves(float timeStep);
  virtual void Launch() = 0;

  engine::Curve curve;  ///< The turn of one pair over its `duration`.
  float duration = 0.65f;
  float offset = 0.05f;  ///< Seconds from one pair to the next.
  engine::AssetPtr<SFX_Object> SFX_OnShake;

 protected:
  void Begin(engine::Vec2 soundPosition);
  virtual size_t groupCount() const = 0;
  virtual void Turn(size_t group, float amount) = 0;

 private:
  void OnUpdate() override { UpdateLeaves(engine::Time::delta()); }
  void OnTriggerEnter(engine::Collider& other) override;

  float currentTime = 0;
};

/// Both leaves of a pair turn the same way.
class WingPlant : public FlappingPlant {
 public:
  struct LeaveGroup {
    static void Describe(engine::Type<LeaveGroup>& type);
    void SetRotation(float degree) const;

    engine::Ref<engine::Transform> wingL, wingR;
  };

  static void Describe(engine::Type<WingPlant>& type);

  void Launch() override { Begin(transform().position2()); }

  std::vector<LeaveGroup> leaves;
  float maxAngle = 30;

 private:
  size_t groupCount() const override { return leaves.size(); }
  void Turn(size_t group, float amount) override { leaves[group].SetRotation(amount * maxAngle); }
};

/// The leaves of a pair open mirrored, a little differently each time.
class Palmtree : public FlappingPlant {
 public:
  struct LeavesGroup {
    static void Describe(engine::Type<LeavesGroup>& type);
    void SetRotation(float lerp) const;
    void SetRandom();

    engine::Ref<engine::Transform> leaves_L, leaves_R;
    float maxAngle = 10;
    float maxAngle_random = 10;
  };

  static void Describe(engine::Type<Palmtree>& type);

  void Launch() override;

  std::vector<LeavesGroup> leaves;

 private:
  size_t groupCount() const override { return leaves.size(); }
  void Turn(size_t group, float amount) override { leaves[group].SetRotation(amount); }
};
