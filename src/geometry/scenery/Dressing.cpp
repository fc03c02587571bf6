/*
 * Walks a path from end to end, puts randomly spaced points on it and stands a drawing at each
 * point whose surface suits. StrewAlong settles place and angle, then Put rolls the mesh, tint,
 * scale and mirroring and hands a cutout to the layers. Both draw from the caller's generator, so
 * one more or one fewer draw shifts all that is placed afterwards.
 */
#include "geometry/scenery/Dressing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Type.h"
#include "geometry/scenery/PaperLayers.h"

using namespace engine;

namespace {

// Without this floor an `every` of 0 would never move the walk on, and its loop would not end.
constexpr float shortestGap = 0.1f;
/// The normal's y from which a surface counts as floor, and below whose opposite it counts as ceiling.
constexpr float levelEnough = 0.75f;

// The choices must not be empty; Put checks both of its lists first.
template <class T>
const T& Pick(const std::vector<T>& choices, Rng& rng) {
  return choices[rng.Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void Dressing::Describe(Type<Dressing>& type) {
  type.Required("meshes", &Dressing::meshes)
      .Field("tints", &Dressing::tints)
      .Field("material", &Dressing::material)
      .Field("on", &Dressing::on)
      .Field("every", &Dressing::every)
      .Field("size", &Dressing::size)
      .Field("sink", &Dressing::sink)
      .Field("lean", &Dressing::lean)
      .Field("z", &Dressing::z);
}

bool Dressing::Suits(Vec2 normal) const {
  // A slope of 40 degrees has a normal y of about 0.77 and is floor; one of 45 degrees has 0.71
  // and is wall.
  const Place facing = normal.y > levelEnough ? Place::Floor : normal.y < -levelEnough ? Place::Ceiling : Place::Wall;
  return on == facing || on == Place::Inside;
}

void Dressing::StrewAlong(std::span<const Vec2> path, std::span<const Rect> bare, Rng& rng, PaperLayers& layers) const {
  // Ceiling pieces are drawn hanging, so a level ceiling turns them by nothing.
  const Vec2 drawnFacing = on == Place::Ceiling ? -up2 : up2;
  float untilNext = every * rng.Value();
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 along = Normalized(path[i + 1] - path[i]), normal = Perpendicular(along);
    const float length = glm::distance(path[i], path[i + 1]);
    // The factors centre on 1, so an `every` of 3 gives gaps from 0.9 to 5.1.
    for (; untilNext < length; untilNext += std::max(shortestGap, every * rng.Range(0.3f, 1.7f))) {
      const Vec2 point = path[i] + along * untilNext;
      if (!Suits(normal) || std::ranges::any_of(bare, [&](const Rect& area) { return area.Contains(point); })) continue;
      const float depth = rng.Range(sink.x, sink.y);
      Put(point - normal * depth, SignedAngle(drawnFacing, normal) * lean, rng, layers);
    }
    // The rest of a gap carries on round the corner: with the next piece due at 2.5 on an edge 2
    // long, it comes 0.5 into the next edge.
    untilNext -= length;
  }
}

void Dressing::Put(Vec2 point, float angle, Rng& rng, PaperLayers& layers) const {
  if (meshes.empty()) return;
  const AssetPtr<Mesh>& mesh = Pick(meshes, rng);
  const Color tint = tints.empty() ? Color::white : Pick(tints, rng);
  const float scale = rng.Range(size.x, size.y);
  const float side = rng.Value() < 0.5f ? -1 : 1;
  const Mat4 placed = glm::translate(Mat4(1), WithZ(point)) * glm::mat4_cast(AboutZ(angle));
  // Scaled and mirrored about the pivot first, then turned, then moved. A null mesh is skipped
  // only here, after the draws, so it leaves a gap without disturbing later pieces.
  if (mesh) layers.AddCutout({mesh, glm::scale(placed, {scale * side, scale, 1}), tint, material}, z);
}
