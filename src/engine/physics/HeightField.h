#pragma once

#include <optional>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

class Mesh;

/// Ground in space, such as a landscape to drive over: heights over a square grid in its object's x-z plane, centred
/// on the object. The heights are the sum of its hills and of smooth noise, and the surface is flat between the
/// grid's points, two triangles to a cell. It is built at creation, and fills the mesh of a `MeshRenderer` on its
/// object, adding one: each facet takes its colour from `colors` by its height and is darker the more it turns away
/// from `light`, so that the ground reads as folded paper. Casts (`Space::Raycast`) meet the surface as it is drawn,
/// wherever the object is placed, turned or scaled.
class HeightField : public Component {
 public:
  /// A round rise, or a hollow, whose slopes ease out to nothing at its radius.
  struct Hill {
    static void Describe(Type<Hill>& type);

    Vec2 at{0};  ///< Its top, as local x and z.
    float radius = 5;
    float height = 1;
  };

  static void Describe(Type<HeightField>& type);

  /// Whether the grid reaches over a local x and z.
  bool Covers(Vec2 local) const;
  /// The local height at a local x and z; 0 off the grid.
  float HeightAt(Vec2 local) const;
  /// The up-facing unit normal of the facet there, in local axes.
  Vec3 NormalAt(Vec2 local) const;
  /// How far along a local ray of unit `direction` from above the surface it meets the surface, within `length`.
  /// Off the grid there is no ground, so a ray may come in through the field's side.
  std::optional<float> CastLocal(Vec3 origin, Vec3 direction, float length) const;
  const AssetPtr<Mesh>& mesh() const { return mesh_; }

  Vec2 size{32};   ///< Along x and z.
  int cells = 32;  ///< Along each side.
  std::vector<Hill> hills;
  float noise = 0;  ///< How far the noise lifts or lowers the ground.
  float noiseScale = 0.1f;
  Gradient colors;  ///< From the lowest point to the highest.
  Vec3 light{-0.4f, 1, -0.3f};
  float shade = 0.35f;  ///< How much darker a facet that faces away from the light is.

 private:
  void Validate(Problems& problems) const override;
  void OnCreate() override;
  float Lift(Vec2 local) const;
  float CellSize() const { return size.x / static_cast<float>(cells); }
  /// The part of a local ray that lies over the grid and between its lowest and highest points.
  std::optional<std::pair<float, float>> SpanOver(Vec3 origin, Vec3 direction, float length) const;
  void BuildMesh();

  std::vector<float> heights_;  ///< (cells + 1)² of them, row by row along z.
  float lowest_ = 0, highest_ = 0;
  AssetPtr<Mesh> mesh_;
};

}  // namespace engine

namespace engine {

/// Sets its object down on the ground of those layers straight below or above it when it starts, `lift` over the
/// surface, so that what stands in a landscape can be placed by its x and z alone. Off the ground it stays put.
class OnGround : public Component {
 public:
  static void Describe(Type<OnGround>& type);

  float lift = 0;
  LayerMask layers = LayerMask::All();

 private:
  void OnStart() override;
};

}  // namespace engine
