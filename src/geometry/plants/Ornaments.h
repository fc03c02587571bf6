#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

class PathBase;

/// A drinking straw: its material shows a bump that runs along a path, again and again.
class Straw : public engine::Component {
 public:
  static void Describe(engine::Type<Straw>& type);

  engine::Ref<engine::LineRenderer> lr;
  engine::Ref<engine::Transform> point;  ///< Where the bump starts.
  engine::Ref<PathBase> path;
  float speed = 1;  ///< Runs a second.

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::AssetPtr<engine::Material> mat;
};

/// Has its children orbit in a ring. Curves "OverT" run over time, and those "OverI" round the ring, from 0 to 1.
class Boboverse : public engine::Component {
 public:
  static void Describe(engine::Type<Boboverse>& type);

  std::vector<engine::Ref<engine::Transform>> Spheres;
  float Speed = 1;
  float Distance = 10;
  engine::Curve DistanceOverT = engine::Curve::Constant(1), DistanceOverI = engine::Curve::Constant(1);
  engine::Curve AngleOffsetOverI, RotationSpeedOverT, RotationSpeedOverI;

 private:
  void OnStart() override;
  void OnUpdate() override;
  float ShareOf(size_t index) const { return static_cast<float>(index) / static_cast<float>(Spheres.size()); }

  std::vector<float> AngleOffsets;
};
