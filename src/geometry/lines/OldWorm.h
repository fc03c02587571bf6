#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class CircleCollider;
class LineRenderer;
class PhysicsMaterial;
}  // namespace engine

namespace Bobolulu::Worm {

enum class WormMode { Loop, PingPong };

/// A way along transforms, measured once.
class WormPath : public engine::Component {
 public:
  static void Describe(engine::Type<WormPath>& type);

  void CalculateDistances();
  float MaxDistance();
  /// The first point that lies at least that far along.
  int Find(float distance);
  /// A unit vector to the left of the way from `a` to `b`.
  static engine::Vec3 Orthogonal2D(engine::Vec3 a, engine::Vec3 b);
  /// Distances wrap round. `offset` shifts the point to the left, and cuts the corners.
  engine::Vec3 GetPosition(float distance, float offset);

  std::vector<engine::Ref<engine::Transform>> Path;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override { CalculateDistances(); }
  const std::vector<float>& distances();

  std::vector<float> Distances;
};

/// A little worm, drawn as a line, that crawls along a path.
class OldWorm : public engine::Component {
 public:
  static void Describe(engine::Type<OldWorm>& type);

  void StartBody();
  void UpdateBody();
  void CreateColliders();
  void DestroyColliders();

  engine::Ref<WormPath> Path;
  engine::Ref<engine::LineRenderer> Body;
  int Segments = 4;
  float SegmentDistance = 0.1f;
  engine::Color Color;
  bool solid = false;  ///< Gives each point of the body a collider.
  float CollidersRadius = 0.25f;
  engine::AssetPtr<engine::PhysicsMaterial> PhysicsMaterial;
  float Speed = 1;
  float InitialDistance = 0;
  float Offset = 0.125f;
  WormMode Mode = WormMode::Loop;

  float CurrentDistance = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::vector<engine::Ref<engine::CircleCollider>> Colliders;
  float Z = 0;
};

}  // namespace Bobolulu::Worm
