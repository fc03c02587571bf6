#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "geometry/colour/Probes.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace Bobolulu::ColourProbe {

struct DelaunayTriangle {
  /// Positive when the three points turn anticlockwise.
  static float Sign(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3) { return engine::Cross(p1 - p3, p2 - p3); }
  /// Of two endless lines; false, and the origin, if they are parallel.
  static bool LineIntersectionPoint(engine::Vec2 ps1, engine::Vec2 pe1, engine::Vec2 ps2, engine::Vec2 pe2,
                                    engine::Vec2& pInt);

  bool IsPointInside(engine::Vec2 point) const;
  /// Opaque.
  engine::Color GetColour(engine::Vec2 point) const;

  engine::Ref<ColourProbe> Probe1, Probe2, Probe3;

 private:
  /// For each corner, twice the area between the point and the opposite side.
  engine::Vec3 Weights(engine::Vec2 point) const;
};

/// A smooth field of colour between the probes below it, baked into a texture at load.
class VoronoiTexture : public engine::Component {
 public:
  static void Describe(engine::Type<VoronoiTexture>& type);

  void Triangulate();
  const DelaunayTriangle* FindTriangle(engine::Vec2 point) const;
  /// Magenta outside the triangles.
  engine::Color GetColorAtPosition(engine::Vec2 point) const;
  engine::Color BlendRadialProbes(engine::Color colour, engine::Vec2 point) const;
  void Bake();

  std::vector<engine::Ref<RadialProbe>> RadialProbes;  ///< In this order; unless given, all below it.
  engine::Rect Area;                                   ///< In the world; unless given, around the colour probes.
  int Width = 1024, Height = 1024;
  engine::Ref<engine::MeshRenderer> PreviewQuad;  ///< One unit across; it is stretched over the area and textured.
  float PrevieqQuadZ = 0;

  std::vector<engine::Ref<ColourProbe>> Probes;
  std::vector<DelaunayTriangle> Triangles;
  engine::AssetPtr<engine::Texture> Texture;

 private:
  void OnCreate() override;
  void Show() const;
};

}  // namespace Bobolulu::ColourProbe
