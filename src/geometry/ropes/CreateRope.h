#pragma once

#include <vector>

#include "engine/content/Prefab.h"
#include "engine/scene/Component.h"
#include "services/util/Interpolator.h"
#include "services/util/Timer.h"

namespace engine {
class Body;
class DistanceJoint;
class EdgeCollider;
class LineRenderer;
}  // namespace engine

namespace Bobolulu::Rope {

class RopeSegment : public engine::Component {
 public:
  static void Describe(engine::Type<RopeSegment>& type);

  engine::Ref<engine::Body> Rigidbody;
  engine::Ref<engine::DistanceJoint> Joint;  ///< To the previous body.
};

/// A light rope that tethers two bodies, built at load. It gets thinner as it stretches.
class CreateRope : public engine::Component {
 public:
  static void Describe(engine::Type<CreateRope>& type);

  void Create();
  void Delete();

  engine::Ref<engine::Body> TargetA, TargetB;  ///< From left to right.
  engine::Prefab SegmentPrefab;
  float RopeLength = 5;
  float SegmentDistance = 1;
  float Mass = 0.01f;
  float GravityScale = 1;
  engine::Ref<engine::LineRenderer> Line;
  Interpolator Thickness{0, 0, 1, 1};  ///< From its length to a factor of its width.
  Timer ThicknessTimer;
  engine::Ref<engine::EdgeCollider> Collider;
  float MaxDistanceMultiplier = 2;  ///< An end that is that many spacings from the rope is pulled back.
  float MaxForce = 10;

  std::vector<engine::Ref<RopeSegment>> Segments;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override { Create(); }
  void OnUpdate() override;
  int segmentCount() const { return engine::RoundToInt(RopeLength / SegmentDistance); }
  void Tether(engine::Body& end, const RopeSegment& segment);
  void Pull(engine::Body& end, const RopeSegment& segment) const;
  void Draw();

  std::vector<engine::Ref<engine::DistanceJoint>> tethers_;
  float StartThickness = 0;
};

}  // namespace Bobolulu::Rope
