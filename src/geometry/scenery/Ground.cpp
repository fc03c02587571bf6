/*
 * Collects the outlines of this object and of its built children, joins them into solids and has a
 * painter cut them out of paper, which ends up in child objects. The outlines are read once, from
 * whatever colliders and meshes exist at that moment, and the plain meshes are taken away in the
 * same pass.
 */
#include "geometry/scenery/Ground.h"

#include "engine/base/Polygon.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/scenery/GroundPainter.h"
#include "geometry/terrain/MeshColliders.h"
#include "geometry/terrain/Terrain.h"
#include "geometry/terrain/VertexBlock.h"

using namespace engine;

namespace {

bool Builds(const Object& piece) {
  return piece.Get<Bobolulu::Terrain::VertexBlock>() || piece.Get<Bobolulu::Terrain::Terrain>();
}

}  // namespace

void Ground::Describe(Type<Ground>& type) {
  type.Required("style", &Ground::style).Field("bare", &Ground::bare).Field("seed", &Ground::seed);
}
ENGINE_COMPONENT(Ground);

void Ground::OnCreate() {
  std::vector<Path> paths = BuiltOutlines();
  // Fewer than three points enclose nothing, and the seed below reads the first point of the first
  // path.
  std::erase_if(paths, [](const Path& path) { return path.size() < 3; });
  if (paths.empty()) Fail("{} has nothing built to dress", object().path());

  // The place goes into the seed, so that two slabs of one shape are not dressed alike.
  Rng rng(seed + RoundToInt(glm::dot(transform().position2() + paths[0][0], {31, 17})));
  PaperLayers layers;
  GroundPainter(paths, *style, layers).Paint(bare, rng);
  layers.AttachTo(object());
}

std::vector<Ground::Path> Ground::BuiltOutlines() const {
  std::vector<Path> pieces;
  const auto gather = [&](Object& built) {
    // From the built object's space to the world, and from there into this ground's.
    const Mat4 toGround = glm::inverse(transform().localToWorld()) * built.transform().localToWorld();
    MeshRenderer* undressed = built.Get<MeshRenderer>();
    std::vector<Path> outlines;
    if (const PolygonCollider* collider = built.Get<PolygonCollider>()) {
      outlines = collider->paths();
    } else if (undressed && undressed->mesh) {
      outlines = Bobolulu::Terrain::OutlinesOf(*undressed->mesh, built);
    }
    // The paper replaces the plain mesh, even where a collider gave the outline. This has to
    // follow the tracing, which reads that mesh.
    if (undressed) undressed->mesh = nullptr;
    for (Path& outline : outlines) {
      for (Vec2& point : outline) point = Vec2(toGround * Vec4(point, 0, 1));
      // An anticlockwise outline has its inside on the left, so it is turned round: (0,0), (1,0),
      // (1,1), (0,1) has area +1 and is reversed. This follows the transform because a mirrored
      // child changes the winding.
      if (SignedArea(outline) > 0) std::ranges::reverse(outline);
      pieces.push_back(std::move(outline));
    }
  };
  gather(object());
  for (Transform* child : transform().children()) {
    if (Builds(child->object())) gather(child->object());
  }
  return JoinedSolids(pieces);
}
