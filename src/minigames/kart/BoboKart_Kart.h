#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Body3D;
}

/// The toy kart: a body in space held up by four wheels whose rays spring off the ground. The throttle pushes it along
/// the ground and, with the steering, turns it. The first player drives it, with the throttle on the up-down axis of a
/// keyboard, or on the jump and roll buttons of a controller.
class BoboKart_Kart : public engine::Component {
 public:
  /// One wheel: a ray cast from `origin` down its own axis, and the visible wheel below it that follows the ground.
  struct Wheel {
    static void Describe(engine::Type<Wheel>& type);

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Transform> origin;
    bool isTouchingGround = false;
    float suspensionRatio = 0.5f;
    float desiredPosition = -0.5f;  ///< The visible wheel's local height.
    engine::Vec3 contactPoint{0};
    engine::Vec3 contactNormal{0};
    float distanceToGround = 0;
  };

  static void Describe(engine::Type<BoboKart_Kart>& type);

  void ResetInputs();

  engine::Ref<engine::Body3D> rb;
  engine::Ref<engine::Transform> transform_body;
  /// Its local position becomes the body's centre of mass at the start.
  engine::Ref<engine::Transform> transform_centerOfMass;
  engine::LayerMask layer_ground;
  Wheel wheel_FL, wheel_FR, wheel_BL, wheel_BR;
  float maxSpeed = 6.5f;        ///< Push per unit of throttle.
  float steering_speed = 30;    ///< Torque per unit of steering and throttle.
  float wheel_maxDistance = 1;  ///< How far a wheel's ray reaches.
  float wheel_radius = 0.25f;
  float suspension_force = 1;
  float suspension_drag = 0.5f;
  float gravityForce = 15;  ///< Pulls at each wheel that is off the ground.

  float axis_horizontal = 0;
  float axis_vertical = 0;
  float wheel_currentAngle = 0;  ///< Of the front wheels, in degrees.
  bool usingGamepad = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnControllerChanged(int player);
  void ReadInputs();
  void TurnWheels();
  /// Springs the body off the ground under the wheel; true if it touches.
  bool Suspend(Wheel& wheel) const;
  void Drive(bool onGround) const;
};
