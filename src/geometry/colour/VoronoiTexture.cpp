/*
 * Joins colour probes into triangles, blends the three corner colours inside each, lays radial
 * probes over the result and writes it into a texture for a preview quad. Triangulate has to run
 * before any lookup, since lookups search the triangles that it stores. Bake samples that chain
 * pixel by pixel, and Show then hands the texture to the quad.
 */
#include "geometry/colour/VoronoiTexture.h"

#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "geometry/colour/Delaunay.h"

using namespace engine;

namespace Bobolulu::ColourProbe {

bool DelaunayTriangle::LineIntersectionPoint(Vec2 ps1, Vec2 pe1, Vec2 ps2, Vec2 pe2, Vec2& pInt) {
  const float determinant = Cross(pe1 - ps1, pe2 - ps2);
  // The quotient is how far along the first line the crossing lies. For (0,0)-(2,0) and
  // (1,-1)-(1,1) the determinant is 4 and the quotient 2/4, which gives (1,0).
  pInt = determinant == 0 ? Vec2(0) : ps1 + (pe1 - ps1) * Cross(ps2 - ps1, pe2 - ps2) / determinant;
  return determinant != 0;
}

Vec3 DelaunayTriangle::Weights(Vec2 point) const {
  const Vec2 a = Probe1->position(), b = Probe2->position(), c = Probe3->position();
  // With the point last, two neighbours get exactly opposite values for their shared side, so no point slips between.
  return {Sign(b, c, point), Sign(c, a, point), Sign(a, b, point)};
}

bool DelaunayTriangle::IsPointInside(Vec2 point) const {
  const Vec3 weights = Weights(point);
  // The winding doesn't matter: inside, either all three are negative or none is. Zero counts as
  // not negative.
  return (weights.x < 0) == (weights.y < 0) && (weights.y < 0) == (weights.z < 0);
}

Color DelaunayTriangle::GetColour(Vec2 point) const {
  const Vec3 weights = Weights(point);
  const float total = weights.x + weights.y + weights.z;
  // A flat triangle has no area to divide by, so its first probe decides.
  if (total == 0) return Probe1->Color.WithAlpha(1);
  const Color sum = Probe1->Color * weights.x + Probe2->Color * weights.y + Probe3->Color * weights.z;
  // Dividing by the total also cancels the minus signs of a clockwise triangle. Weights of 8, 4
  // and 4 mix a half, a quarter and a quarter.
  return (sum * (1 / total)).WithAlpha(1);
}

void VoronoiTexture::Describe(Type<VoronoiTexture>& type) {
  type.Field("RadialProbes", &VoronoiTexture::RadialProbes)
      .Field("Area", &VoronoiTexture::Area)
      .Field("Width", &VoronoiTexture::Width)
      .Field("Height", &VoronoiTexture::Height)
      .Field("PreviewQuad", &VoronoiTexture::PreviewQuad)
      .Field("PrevieqQuadZ", &VoronoiTexture::PrevieqQuadZ);
}
ENGINE_COMPONENT(VoronoiTexture);

void VoronoiTexture::OnCreate() {
  Triangulate();
  if (RadialProbes.empty()) {
    for (RadialProbe* probe : object().GetAllInChildren<RadialProbe>()) RadialProbes.push_back(probe);
  }
  if (Area == Rect{} && !Probes.empty()) {
    Area = Rect::Nothing();
    for (const Ref<ColourProbe> probe : Probes) Area.Include(probe->position());
  }
  if (!PreviewQuad) return;
  Bake();
  Show();
}

void VoronoiTexture::Triangulate() {
  Probes.clear();
  Triangles.clear();
  std::vector<Vec2> points;
  for (ColourProbe* probe : object().GetAllInChildren<ColourProbe>(Inactive::Include)) {
    Probes.push_back(probe);
    points.push_back(probe->position());
  }
  // The indices count the entries of points, which is filled in step with Probes, so they fit
  // both.
  for (const auto& [a, b, c] : DelaunayTriangles(points)) Triangles.push_back({Probes[a], Probes[b], Probes[c]});
}

// The pointer leads into Triangles, so it must not be kept across a call of Triangulate.
const DelaunayTriangle* VoronoiTexture::FindTriangle(Vec2 point) const {
  const auto found =
      std::ranges::find_if(Triangles, [&](const auto& triangle) { return triangle.IsPointInside(point); });
  return found == Triangles.end() ? nullptr : &*found;
}

Color VoronoiTexture::GetColorAtPosition(Vec2 point) const {
  const DelaunayTriangle* triangle = FindTriangle(point);
  return triangle ? triangle->GetColour(point) : Color::magenta;
}

Color VoronoiTexture::BlendRadialProbes(Color colour, Vec2 point) const {
  // Each probe gets the colour left by the one before, so their order can change the result.
  for (const Ref<RadialProbe> probe : RadialProbes) colour = probe->BlendColourAtPosition(colour, point);
  return colour;
}

void VoronoiTexture::Bake() {
  Texture = std::make_shared<engine::Texture>(Vec2i(Width, Height));
  const Vec2 pixelSize = Area.size() / Vec2(Texture->size());
  for (int y = 0; y < Texture->size().y; ++y) {
    for (int x = 0; x < Texture->size().x; ++x) {
      // Samples lie at pixel centres: an area 10 wide from 0, at 5 pixels, is read at 1, 3, 5, 7
      // and 9.
      const Vec2 point = Area.min + (Vec2(x, y) + 0.5f) * pixelSize;
      Texture->SetPixel({x, y}, BlendRadialProbes(GetColorAtPosition(point), point).WithAlpha(1));
    }
  }
}

void VoronoiTexture::Show() const {
  Transform& quad = PreviewQuad->transform();
  quad.SetParent(&transform());
  quad.SetPosition(WithZ(Area.center(), PrevieqQuadZ));
  quad.SetLocalScale(WithZ(Area.size(), 1));
  PreviewQuad->OwnMaterial()->texture = Texture;
}

}  // namespace Bobolulu::ColourProbe
