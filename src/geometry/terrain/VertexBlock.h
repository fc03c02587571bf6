#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace Bobolulu::Terrain {

/// A filled shape with a matching collider, built at creation from a closed outline of straight and curved segments.
class VertexBlock : public engine::Component {
 public:
  /// In content `[x, y]`, `[x, y, extrusion]` for a point from which a curve starts, or `{at: [x, y], round: r}` for
  /// a corner with a rounding of its own.
  struct Corner {
    engine::Vec2 point{0};
    std::optional<float> curve;
    std::optional<float> rounding;
  };

  static void Describe(engine::Type<VertexBlock>& type);

  /// From point `i` towards point `j`.
  engine::Vec2 GetTangent(int i, int j) const;
  float GetExtrusion(int i) const;
  /// Points outwards when the outline runs clockwise.
  engine::Vec2 GetNormal(int i) const;
  void CreateMesh();

  std::vector<Corner> Corners;  ///< Another way to write the points, each with its curve. Fills the three lists below.
  /// How far from each plain corner in `Corners` a curve rounds it off, at most half of either edge. A corner between
  /// two straight edges is rounded: one that starts a curve, or ends one, stays as it is.
  float Rounding = 0;
  std::vector<engine::Vec2> Points;
  std::vector<float> Extrusions;  ///< Makes the curve that starts at a point bulge more. Those left out are 0.
  std::vector<bool> Smooths;      ///< Whether a curve starts at a point. Those left out are false.
  bool FlipMesh = true;
  bool CreateCollider = true;
  float Step = 0.1f;  ///< The share of a curve between two samples.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  void TakeCorners();
  std::vector<engine::Vec2> SampleOutline() const;
};

namespace CatmullRomSpline {

int Clamp(std::span<const engine::Vec2> list, int i);
/// From `p1` at 0 to `p2` at 1.
engine::Vec2 GetPosition(float t, engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
/// `t` counts the list's points. The outer control points are pushed out by the block's extrusion.
engine::Vec2 GetPosition(std::span<const engine::Vec2> list, float t, const VertexBlock& block);

}  // namespace CatmullRomSpline
}  // namespace Bobolulu::Terrain
