#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
}  // namespace engine

/// A lighter water around its object's position, stepped every frame, which only dents where something falls in.
/// It needs a mesh renderer, a box collider and a buoyancy effector beside it. Enabling it calms it.
class VeskWater : public engine::Component {
 public:
  struct WaterColumn {
    float currentHeight = 0;
    float baseHeight = 0;
    float velocity = 0;
    float xPosition = 0;
    int vertexIndex = 0;
  };

  static void Describe(engine::Type<VeskWater>& type);

  engine::BoxCollider& boxCollider2D() const;
  void AdjustComponentSizes();
  void RecomputeMesh();
  void SetSortingLayer();

  int pointPerUnits = 5;
  engine::Vec2 offset{0};
  engine::Vec2 size{6, 2};
  int sortingLayerID = 0;
  int sortingLayerOrder = 3;
  float dampening = 0.93f;
  float tension = 0.025f;
  float neighbourTransfer = 0.03f;

  std::vector<WaterColumn> m_Columns;

 private:
  void OnEnabled() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// False if no column lies between the two.
  bool Dent(float left, float right);

  engine::Ref<engine::MeshRenderer> m_Renderer;
};
