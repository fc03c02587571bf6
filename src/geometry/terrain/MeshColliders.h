#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class PolygonCollider;
}  // namespace engine

namespace Bobolulu::Terrain {

/// Gives its object a polygon collider in the outline of its flat mesh, at creation.
/// The mesh's outlines must be numbered one after the other, the first through vertex 0.
class PolygonColliderForMeshes : public engine::Component {
 public:
  static void Describe(engine::Type<PolygonColliderForMeshes>& type);
  /// An outline that would take the collider beyond `max` + 1 points is logged and left out, with those after it.
  static void CreateFromMesh(const engine::Mesh& mesh, engine::PolygonCollider& collider, int max);
  static void MakeCollider(const engine::Mesh& mesh, engine::PolygonCollider& collider);

  void Make();

 private:
  void OnCreate() override { Make(); }
};

/// The same for one outline, as an open edge.
class EdgeColliderForMeshes : public engine::Component {
 public:
  static void Describe(engine::Type<EdgeColliderForMeshes>& type);

  void Make();

  int PathIndex = 0;

 private:
  void OnCreate() override { Make(); }
};

/// Drops the points of its object's polygon collider that hardly change its shape, at creation.
class PolygonColliderOptimizer : public engine::Component {
 public:
  static void Describe(engine::Type<PolygonColliderOptimizer>& type);
  static void Optimize(engine::PolygonCollider& collider, float tolerance);

  void DOIT();

  float pathTolerance = 0;

 private:
  void OnCreate() override { DOIT(); }
};

/// The outlines of a flat mesh, numbered as `PolygonColliderForMeshes` needs them, in the mesh's own space.
std::vector<std::vector<engine::Vec2>> OutlinesOf(const engine::Mesh& mesh, const engine::Object& owner);

/// Gives `object` the filled outline as its mesh, and as its collider too if asked.
/// Throws if the outline crosses itself.
void FillOutline(engine::Object& object, std::span<const engine::Vec2> outline, bool flip, bool withCollider,
                 int maxColliderPoints);

}  // namespace Bobolulu::Terrain
