#pragma once

#include "engine/physics/Body.h"

namespace engine {

/// Holds the body on its object to another, or to the world. Fields may be written at any time and count from the
/// next step; `SetEnabled` switches it.
class Joint : public Component {
 public:
  static void Describe(Type<Joint>& type);

  Body& body() const { return object().Require<Body>(); }
  /// A joint takes hold in the first physics step after it is switched on.
  bool holds() const { return native_ != nullptr; }

  Ref<Body> connectedBody;  ///< Unset for the world.
  Vec2 anchor{0};           ///< In this object's space.
  /// In the connected object's space, or in the world. Unset, it lies wherever `anchor` is when the joint is switched
  /// on; for springs and distance joints it is then the connected body's origin.
  std::optional<Vec2> connectedAnchor;
  bool collideConnected = false;

 protected:
  /// The two ends as the solver wants them: the connected body first.
  struct Ends {
    b2Body* connected;
    b2Body* own;
    Vec2 connectedAnchor;
    Vec2 ownAnchor;
  };

  b2Joint* native() const { return native_; }
  /// Wakes both bodies if the settings differ from last step's.
  void NoteSettings(std::initializer_list<float> settings);
  virtual bool anchorsMeet() const { return true; }

 private:
  friend class PhysicsWorld;

  virtual b2Joint* Make(const Ends& ends) = 0;
  virtual void Tune() = 0;

  void OnEnabled() final;
  void OnDisabled() final;
  void Update();
  void Release();

  b2Joint* native_ = nullptr;
  Ref<Body> madeWith_;
  Vec2 madeAnchor_{0};
  std::optional<Vec2> madeConnectedAnchor_;
  std::vector<float> settings_;
};

/// Drives a joint at `speed`: degrees a second anticlockwise, or units a second along the slider.
struct JointMotor {
  static void Describe(Type<JointMotor>& type);

  bool on = false;
  float speed = 0;
  float maxForce = 10000;
};

/// Keeps the anchors `distance` apart, or at most that far.
class DistanceJoint : public Joint {
 public:
  static void Describe(Type<DistanceJoint>& type);

  float distance = -1;  ///< If negative, it is measured when the joint is switched on.
  bool maxDistanceOnly = false;

 private:
  bool anchorsMeet() const override { return false; }
  b2Joint* Make(const Ends& ends) override;
  void Tune() override;
};

class SpringJoint : public Joint {
 public:
  static void Describe(Type<SpringJoint>& type);

  float distance = -1;  ///< If negative, it is measured when the joint is switched on.
  float frequency = 1;  ///< In hertz; 0 is rigid.
  float dampingRatio = 0;

 private:
  bool anchorsMeet() const override { return false; }
  b2Joint* Make(const Ends& ends) override;
  void Tune() override;
};

class HingeJoint : public Joint {
 public:
  static void Describe(Type<HingeJoint>& type);
  /// Anticlockwise from where it was switched on.
  float angle() const;

  std::optional<Vec2> limits;  ///< The lowest and highest angle.
  JointMotor motor;

 private:
  b2Joint* Make(const Ends& ends) override;
  void Tune() override;
};

class SliderJoint : public Joint {
 public:
  enum class LimitState { Inactive, Lower, Upper, Equal };

  static void Describe(Type<SliderJoint>& type);
  /// How far this body's anchor lies from the connected one, along the axis.
  float translation() const;
  LimitState limitState() const;

  float angle = 90;            ///< Of the axis, from this object's x.
  std::optional<Vec2> limits;  ///< The lowest and highest translation.
  JointMotor motor;

 private:
  b2Joint* Make(const Ends& ends) override;
  void Tune() override;
};

/// Goes on the chassis, with the wheel as its connected body.
class WheelJoint : public Joint {
 public:
  static void Describe(Type<WheelJoint>& type);

  float angle = 90;  ///< Of the suspension, from this object's x.
  float frequency = 2;
  float dampingRatio = 0.7f;
  JointMotor motor;

 private:
  b2Joint* Make(const Ends& ends) override;
  void Tune() override;
};

class FixedJoint : public Joint {
 public:
  static void Describe(Type<FixedJoint>& type);

  float frequency = 0;  ///< 0 is rigid.
  float dampingRatio = 0;

 private:
  b2Joint* Make(const Ends& ends) override;
  void Tune() override;
};

/// Pulls its body towards a pose relative to the connected body, or to the world.
class RelativeJoint : public Joint {
 public:
  static void Describe(Type<RelativeJoint>& type);

  /// This body's pose in the connected body's axes. With `measureOffset` they are taken at creation.
  Vec2 linearOffset{0};
  float angularOffset = 0;
  bool measureOffset = true;
  float maxForce = 10000;
  float maxTorque = 10000;
  float correction = 0.3f;

 private:
  void OnCreate() override;
  b2Joint* Make(const Ends& ends) override;
  void Tune() override;
};

}  // namespace engine
