#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class CircleCollider;
class Mesh;
class MeshRenderer;
}  // namespace engine

/// Jelly: small bodies on springs around the one on this object, which bend a mesh with them.
class SoftBody : public engine::Component {
 public:
  struct Point {
    engine::Ref<engine::Body> body;
    engine::Ref<engine::CircleCollider> collider;
    engine::Vec2 rest{0};  ///< From the centre.
  };

  static void Describe(engine::Type<SoftBody>& type);

  const Point& center() const { return center_; }
  const std::vector<Point>& referencePoints() const { return points_; }
  const engine::AssetPtr<engine::Mesh>& sourceMesh() const { return source_; }

  engine::Ref<engine::MeshRenderer> renderer;  ///< Centred on this object.
  std::vector<engine::Vec2> outline;           ///< Where the small bodies rest, in order.
  float pointRadius = 0.4f;
  float pointMass = 0.3f;
  float frequency = 4;
  float dampingRatio = 0.3f;

 private:
  void OnCreate() override;
  void OnAfterFrame() override;
  Point MakePoint(engine::Vec2 rest);
  void Connect(const Point& point, const Point& to) const;
  void WeighVertices();

  Point center_;
  std::vector<Point> points_;
  engine::AssetPtr<engine::Mesh> source_;
  std::vector<float> weights_;  ///< For each vertex, how far it follows each point.
};
