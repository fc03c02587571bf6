#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"

class b2Fixture;

namespace engine {

class ShapeSink;

/// The gap between two colliders; negative where they overlap.
struct ColliderDistance {
  bool overlapped() const { return distance < 0; }

  bool valid = false;  ///< False when either has no shape in the world.
  float distance = 0;
  Vec2 pointA{0}, pointB{0};  ///< On the collider that was asked, and on the other.
  Vec2 normal{0};             ///< `pointA + normal * distance` is `pointB`.
};

/// A solid or trigger shape. It belongs to the nearest body on or above its object, and may have none.
/// A trigger meets other colliders, triggers too, as long as one of the two has a body.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  /// Null without one.
  Body* body() const;
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  /// Tight, in the world; a point at the object while it is disabled.
  Rect bounds() const;
  bool Contains(Vec2 point) const;
  /// The point itself if it is inside.
  Vec2 ClosestPoint(Vec2 point) const;
  ColliderDistance DistanceTo(const Collider& other) const;
  /// As of the last step; triggers count.
  bool IsTouching(const Collider& other) const;
  bool IsTouchingLayers(LayerMask layers) const;
  std::vector<Collider*> touching() const;
  /// The convex pieces it is made of, in the world, with circles as polygons; two points make an edge.
  std::vector<std::vector<Vec2>> outlines() const;

  AssetPtr<PhysicsMaterial> material;
  /// Solid only for what comes down on it from above.
  bool oneWay = false;

 protected:
  void Reshape();

 private:
  friend class Body;
  friend class ContactTracker;
  friend class PhysicsWorld;
  friend class TriggerTree;

  /// Describes the shape around the origin, in the object's own space.
  virtual void AddShapes(ShapeSink& sink) const = 0;

  void OnCreate() final { WatchTransform(); }
  void OnEnabled() final;
  void OnDisabled() final;
  void OnTransformChanged() final;
  void OnParentChanged() final { Reshape(); }
  void OnLayerChanged() final;
  void OnFieldsChanged() final { Reshape(); }

  bool inWorld() const { return !fixtures_.empty() && (!body_ || body_->inWorld()); }
  const std::vector<b2Fixture*>& syncedFixtures() const;
  void Refit();
  void Detach();

  bool isTrigger_ = false;
  Vec2 offset_{0};

  Body* body_ = nullptr;
  std::shared_ptr<b2Body> native_;  ///< Its body's, or a static one of its own.
  std::vector<b2Fixture*> fixtures_;
  glm::mat3x2 toBody_{0};
  bool running_ = false;
  bool queued_ = false;
  bool reshaped_ = false;
};

/// Takes the larger of its object's x and y scales.
class CircleCollider : public Collider {
 public:
  static void Describe(Type<CircleCollider>& type);
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void AddShapes(ShapeSink& sink) const override;

  float radius_ = 0.5f;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  void AddShapes(ShapeSink& sink) const override;

  Vec2 size_{1};
};

/// Rounded at the ends of its longer side.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  void AddShapes(ShapeSink& sink) const override;

  Vec2 size_{0.5f, 1};
};

/// Any outline, concave too. Further outlines add islands or cut holes.
class PolygonCollider : public Collider {
 public:
  static void Describe(Type<PolygonCollider>& type);
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  std::vector<std::vector<Vec2>> paths() const;
  void SetPaths(std::vector<std::vector<Vec2>> paths);

 private:
  void AddShapes(ShapeSink& sink) const override;

  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> morePaths_;
};

/// An open line that is solid from both sides.
class EdgeCollider : public Collider {
 public:
  static void Describe(Type<EdgeCollider>& type);
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void AddShapes(ShapeSink& sink) const override;

  std::vector<Vec2> points_;
  float radius_ = 0;
};

}  // namespace engine
