#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
class PolygonCollider;
}  // namespace engine

namespace Bobolulu::Terrain {

class TerrainNode;

/// A strip of ground whose top is the sum of the nodes below it. Its position is the middle of its width, at height 0.
/// It builds itself at creation.
class Terrain : public engine::Component {
 public:
  static void Describe(engine::Type<Terrain>& type);

  /// The height above the terrain's own, at a world x.
  float GetValue(float x) const;
  /// The surface in the world, from left to right.
  std::vector<engine::Vec2> GetPoints(float step) const;
  std::vector<engine::Vec2> GetPointsList(float step) const { return GetPoints(step); }
  /// The same with each flat run cut to its ends.
  std::vector<engine::Vec2> GetOptimisedPoints(float step) const;

  void Create();
  void CreateMesh(float step);
  engine::PolygonCollider& CreateCollider(float step);
  /// Shows the surface in debug lines.
  void DrawCurve() const;

  engine::Vec2 Size{0};
  bool GenerateMesh = true;
  float MeshStep = 0.1f;
  engine::Ref<engine::MeshRenderer> MeshFilter;
  engine::AssetPtr<engine::Mesh> Mesh;
  bool GenerateCollider = true;
  float ColliderStep = 0.1f;
  engine::Ref<engine::PolygonCollider> Collider;
  std::vector<engine::Ref<TerrainNode>> Nodes;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override { Create(); }
  void RequirePositive(float step) const;
};

enum class TerrainNodeType { None, Square, TriangleRight, TriangleLeft, Circle, Sine, Gauss };

/// Raises or lowers its terrain to its own height, within `Radius` to either side.
class TerrainNode : public engine::Component {
 public:
  static void Describe(engine::Type<TerrainNode>& type);
  /// The normal density with mean `m` and variance `s2`.
  static float Gauss(float x, float m, float s2);

  float GetValue(float x) const;

  engine::Ref<Bobolulu::Terrain::Terrain> Terrain;
  TerrainNodeType Type = TerrainNodeType::None;
  float Radius = 1;
};

}  // namespace Bobolulu::Terrain
