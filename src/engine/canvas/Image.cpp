/*
 * Draws sprites, textures and plain sheets as lists of triangles, and meshes at a chosen size. An
 * image first gets the triangles for its full area, from the sprite or from a cached rounded
 * rectangle. A partial fill then cuts them along one or two lines, with colours and texture
 * coordinates interpolated at the cuts, and the brush paints what is left.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Canvas.h"
#include "engine/content/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/text/Brush.h"

namespace engine {
namespace {

using Triangles = std::vector<Vertex>;

constexpr float solidDepth = 5000;  ///< In pixels.

// The outline must be convex. Four points give the triangles 0-1-2 and 0-2-3; fewer than three
// give none.
void AddFan(Triangles& triangles, std::span<const Vertex> outline) {
  for (size_t i = 2; i < outline.size(); ++i)
    triangles.insert(triangles.end(), {outline[0], outline[i - 1], outline[i]});
}

Triangles RoundedRectangle(const Rect& area, float radius) {
  // At most half the shorter side, or the corner centres would pass each other: an area of 100 by
  // 40 allows 20.
  radius = Clamp(radius, 0, std::min(area.width(), area.height()) / 2);
  // A radius of 20 gives 10 steps for each corner; without a radius each corner is a single point.
  const int steps = radius > 0 ? std::clamp(CeilToInt(radius / 2), 4, 24) : 0;
  const Rect inner = area.Grown(-radius);
  // Counterclockwise from the top right, matching the quarter turns below: corner 1 at half its
  // steps is at 1.5 quarters, or 135 degrees.
  const Vec2 centers[]{inner.max, {inner.min.x, inner.max.y}, inner.min, {inner.max.x, inner.min.y}};
  std::vector<Vertex> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const float quarters = corner + static_cast<float>(step) / std::max(steps, 1);
      const Vec2 point = centers[corner] + Rotated(right2, 90 * quarters) * radius;
      outline.push_back({WithZ(point), Color::white, (point - area.min) / area.size()});
    }
  }
  Triangles triangles;
  AddFan(triangles, outline);
  return triangles;
}

/// What lies on the side of the line through `origin` that `inward` points to.
Triangles Cut(const Triangles& triangles, Vec2 origin, Vec2 inward) {
  const auto depth = [&](const Vertex& vertex) { return glm::dot(Vec2(vertex.position) - origin, inward); };
  Triangles kept;
  for (size_t first = 0; first < triangles.size(); first += 3) {
    std::vector<Vertex> outline;
    for (size_t corner = 0; corner < 3; ++corner) {
      const Vertex &from = triangles[first + corner], &to = triangles[first + (corner + 1) % 3];
      if (depth(from) >= 0) outline.push_back(from);
      // An edge that crosses the line adds the crossing point, so a triangle may keep up to four
      // corners, which the fan splits again.
      if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
      // The two depths lie on different sides here, so the divisor isn't zero. Depths of 3 and -1
      // give 0.75.
      const float t = depth(from) / (depth(from) - depth(to));
      outline.push_back({Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)});
    }
    AddFan(kept, outline);
  }
  return kept;
}

Triangles CutSector(const Triangles& triangles, Vec2 center, float share) {
  // The sector runs clockwise from the top. A share of 0.25 turns this direction from left to up,
  // which leaves the upper right quarter.
  const Vec2 behindHand = Rotated(-right2, -360 * share);
  const Triangles rightHalf = Cut(triangles, center, right2);
  if (share <= 0.5f) return Cut(rightHalf, center, behindHand);
  // Beyond a half, the sector is no longer the overlap of two half planes, so it is put together
  // from the right half and a part of the left.
  Triangles sector = Cut(Cut(triangles, center, -right2), center, behindHand);
  sector.insert(sector.end(), rightHalf.begin(), rightHalf.end());
  return sector;
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Shorthand("sprite")
      .Field("sprite", &Image::sprite)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("texture", &Image::texture)
      .Field("cornerRadius", &Image::cornerRadius)
      .Field("paper", &Image::paper)
      .Field("fill", &Image::fill)
      .Field("fillAmount", &Image::fillAmount);
}
ENGINE_COMPONENT(Image);

Rect Image::DrawnArea() const {
  const Rect area = box().rect();
  if (!sprite || !preserveAspect) return area;
  // The smaller ratio fits the sprite inside: 100 by 50 in an area of 200 by 200 becomes 200 by
  // 100, centred.
  const Vec2 ratio = area.size() / sprite->frame.size();
  return Rect::Around(area.center(), sprite->frame.size() * std::min(ratio.x, ratio.y));
}

void Image::Draw(const Brush& brush) const {
  const Rect area = DrawnArea();
  if (!(sprite || texture || paper) || fillAmount <= 0 || !(area.width() > 0 && area.height() > 0)) return;
  // A copy, so cutting leaves the cached sheet whole.
  Triangles triangles = sprite ? Brush::TrianglesOf(*sprite, area) : SheetFor(area);
  if (fillAmount < 1) {
    const Vec2 edge = area.min + area.size() * fillAmount;
    // Horizontal fills keep the left part and vertical ones the bottom.
    triangles = fill == Fill::Radial ? CutSector(triangles, area.center(), fillAmount)
                                     : Cut(triangles, edge, fill == Fill::Horizontal ? -right2 : -up2);
  }
  brush.Tinted(color).Triangles(std::move(triangles), texture.get());
}

const Triangles& Image::SheetFor(const Rect& area) const {
  // The sheet is kept uncut, so a changing `fillAmount` doesn't rebuild it.
  if (sheet_.area != area || sheet_.cornerRadius != cornerRadius) {
    sheet_ = {area, cornerRadius, RoundedRectangle(area, cornerRadius)};
  }
  return sheet_.triangles;
}

void MeshImage::Describe(Type<MeshImage>& type) {
  type.Base<Graphic>()
      .Shorthand("mesh")
      .Field("mesh", &MeshImage::mesh)
      .Field("otherMaterials", &MeshImage::otherMaterials)
      .Field("unitSize", &MeshImage::unitSize);
}
ENGINE_COMPONENT(MeshImage);

void MeshImage::Draw(const Brush& brush) const {
  if (!mesh) return;
  Mat4 scale(unitSize);
  // The constructor fills the whole diagonal; left at `unitSize`, this entry would cancel the
  // scale.
  scale[3][3] = 1;
  Mat4 matrix = brush.matrix * scale;
  // A solid writes depth, so it stands far back, where it can't hide what is painted after it.
  if (mesh->solid && box().rootCanvas()->coversScreen()) matrix[3].z += solidDepth;
  brush.painter->DrawMesh(*mesh, matrix,
                          {.tint = brush.Shade(color), .material = brush.material, .otherMaterials = otherMaterials});
}

}  // namespace engine
