#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Acts, in every step, on the solid colliders of the dynamic bodies inside the triggers on its object.
class Effector : public Component {
 public:
  static void Describe(Type<Effector>& type);

  LayerMask layers = LayerMask::All();

 private:
  virtual void Affect(Collider& collider, Body& body) = 0;
  void OnPhysicsStep() final;
};

class AreaEffector : public Effector {
 public:
  static void Describe(Type<AreaEffector>& type);

  float forceAngle = 90;  ///< From this object's x.
  float forceMagnitude = 0;
  float drag = 0;

 private:
  void Affect(Collider& collider, Body& body) override;
};

/// Lifts each collider by the weight of the fluid that its submerged area displaces.
class BuoyancyEffector : public Effector {
 public:
  static void Describe(Type<BuoyancyEffector>& type);

  float surfaceLevel = 0;  ///< In this object's space.
  float density = 2;
  float drag = 5;  ///< Like the other forces, for each unit of submerged area.
  float angularDrag = 5;
  Vec2 flow{0};

 private:
  void Affect(Collider& collider, Body& body) override;
};

/// Pushes the body on its object in every step.
class ConstantForce : public Component {
 public:
  static void Describe(Type<ConstantForce>& type);

  Vec2 force{0};
  Vec2 relativeForce{0};  ///< Turns with the body.
  float torque = 0;

 private:
  void OnPhysicsStep() override;
};

}  // namespace engine
