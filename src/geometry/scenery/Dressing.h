#pragma once

#include <span>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class PaperLayers;

/// One kind of thing that is strewn about: grass, pebbles, stalactites, far trees. A drawing stands on its pivot.
struct Dressing {
  enum class Place { Floor, Wall, Ceiling, Inside };

  static void Describe(engine::Type<Dressing>& type);

  /// Along a path whose open side is on its left, wherever that side faces the way `on` asks, except within `bare`.
  void StrewAlong(std::span<const engine::Vec2> path, std::span<const engine::Rect> bare, engine::Rng& rng,
                  PaperLayers& layers) const;
  /// One piece, picked, sized, tinted and perhaps mirrored at random.
  void Put(engine::Vec2 point, float angle, engine::Rng& rng, PaperLayers& layers) const;
  bool Suits(engine::Vec2 normal) const;

  std::vector<engine::AssetPtr<engine::Mesh>> meshes;
  std::vector<engine::Color> tints;
  engine::AssetPtr<engine::Material> material;  ///< Left out, that of the ground's own mesh renderer.
  Place on = Place::Floor;
  float every = 3;          ///< The mean distance between two.
  engine::Vec2 size{1};     ///< The least and greatest scale.
  engine::Vec2 sink{0.1f};  ///< The least and greatest distance below the surface.
  float lean = 0;           ///< 0 stays as drawn, and 1 turns with the surface.
  float z = 0;
};
