#pragma once

#include <optional>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Joint;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

/// Two surfaces rub with the geometric mean of their frictions, and bounce like the bouncier one.
class PhysicsMaterial : public Asset {
 public:
  static void Describe(Type<PhysicsMaterial>& type);

  float friction = 0.4f;
  float bounciness = 0;
};

/// A rigid body made of the colliders on its object and on the descendants that have no body of their own.
/// A write to its transform, or to a parent's, teleports it. Angles are in degrees.
class Body : public Component {
 public:
  static void Describe(Type<Body>& type);

  BodyType type() const { return type_; }
  void SetType(BodyType type);
  /// A body that isn't simulated has no contacts, and casts pass through it.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  float mass() const { return mass_; }
  void SetMass(float mass);
  float inertia();
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool frozen);
  bool freezeX() const { return freezeX_; }
  void SetFreezeX(bool frozen);
  bool freezeY() const { return freezeY_; }
  void SetFreezeY(bool frozen);
  /// In the body's own axes. It follows the colliders unless it is set.
  Vec2 centerOfMass();
  void SetCenterOfMass(Vec2 center);
  Vec2 worldCenterOfMass();

  Vec2 position();
  /// Counts whole turns.
  float angle();
  /// These teleport, and keep z.
  void SetPosition(Vec2 position);
  void SetAngle(float degrees);
  /// These arrive in the next step, carry riders and leave no velocity.
  void MovePosition(Vec2 position);
  void MoveAngle(float degrees);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 VelocityAt(Vec2 point);
  /// A force acts during the next step; an impulse changes the velocity at once. Torque is not converted from degrees.
  void AddForce(Vec2 force);
  void AddForceAt(Vec2 force, Vec2 point);
  void AddImpulse(Vec2 impulse);
  void AddImpulseAt(Vec2 impulse, Vec2 point);
  void AddTorque(float torque);
  void AddAngularImpulse(float impulse);

  bool sleeping() const;
  void Sleep();
  void WakeUp();

  /// Those that are enabled.
  const std::vector<Collider*>& colliders();
  /// As of the last step; triggers count.
  bool IsTouching(const Collider& other);
  bool IsTouchingLayers(LayerMask layers);

  /// For the colliders that have none of their own.
  AssetPtr<PhysicsMaterial> material;

 private:
  friend class Collider;
  friend class Joint;
  friend class PhysicsWorld;

  struct Pose {
    Vec2 position{0};
    float angle = 0;
  };

  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroy() override;
  void OnTransformChanged() override;
  void OnParentChanged() override;
  void OnFieldsChanged() override { ApplySettings(); }

  /// Up to date with every write to a transform.
  b2Body& synced();
  Pose truePose() const;
  bool inWorld() const { return native_ && running_ && simulated_; }
  bool movesItself() const;
  void ApplySettings();
  void ApplyMass();
  void ApplyFreeze();
  void RefitColliders();
  void Teleport(Pose pose);
  void TakePoseFromTransform();
  void BeginMove(float dt);
  void EndMove();
  void Show(Pose pose);

  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  std::optional<Vec2> centerOfMass_;
  bool simulated_ = true;
  bool freezeRotation_ = false;
  bool freezeX_ = false;
  bool freezeY_ = false;
  bool continuous_ = false;  ///< Doesn't tunnel through other moving bodies either.
  bool canSleep_ = true;

  std::shared_ptr<b2Body> native_;
  b2Joint* freezeJoint_ = nullptr;
  std::vector<Collider*> colliders_;
  bool running_ = false;
  bool transformChanged_ = false;
  Pose shown_;      ///< What the transform read after physics last wrote to it.
  Pose shownFrom_;  ///< What physics wrote then.
  std::optional<Vec2> movePosition_;
  std::optional<float> moveAngle_;
  Pose velocityBeforeMove_;
};

}  // namespace engine
