/*
 * Declares a wheat field that is set up from a list of layers, each of which becomes one row of
 * stalks. A trigger box tells it when a player is inside, and a timer spaces the rustling while he
 * walks.
 */
#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class BoxCollider;
class Material;
class Mesh;
class ParticleSystem;
}  // namespace engine

class SFX_Object;

/// A field, from its object's position to the right, that is sown at load and throws chaff around a walking player.
class WheatFieldMaker : public engine::Component {
 public:
  struct WheatLayer {
    static void Describe(engine::Type<WheatLayer>& type);

    engine::Vec2 offset{0};
    // Becomes the local z of the row.
    float zIndex = 0;
    // Must be above 0 and not above `maxSpace`.
    float minSpace = 0.15f;
    float maxSpace = 0.25f;
    engine::Color tint;
  };

  static void Describe(engine::Type<WheatFieldMaker>& type);

  // `x` is in world space, and `particleSys` must be set.
  void EmitAtPosition(float x);
  /// Removes the stalks.
  void DestroyChildren();

  std::vector<engine::AssetPtr<engine::Mesh>> stalks;
  engine::AssetPtr<engine::Material> material;
  std::vector<WheatLayer> layers;
  float length = 10;
  float minScale = 0.75f;
  float maxScale = 1;
  engine::Ref<engine::BoxCollider> boxCollider;
  // Optional: without it the field is sown but does not react to a player.
  engine::Ref<engine::ParticleSystem> particleSys;
  engine::AssetPtr<SFX_Object> SFX_OnStep;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Sow(const WheatLayer& layer);
  void Rustle(engine::Vec2 position);

  // In sowing order; the count also seeds the next row.
  std::vector<engine::Ref<engine::Object>> rows_;
  Timer particleTimer{0, 0.5f};
};
