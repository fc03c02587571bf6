/*
 * Declares a block that a button slides between two places.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Body;
}
class GroundButton;

/// A block that slides aside while a plate is pressed.
class OpenableObstacle : public engine::Component {
 public:
  static void Describe(engine::Type<OpenableObstacle>& type);

  void Open(bool /*instant*/) { Send(true); }
  void Close(bool /*instant*/) { Send(false); }

  engine::Ref<GroundButton> GrBut;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::Body> rb;
  engine::Vec2 offsetWhenOpen{0};
  float speed = 10;
  bool isOpen = false;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void Send(bool open);

  // Both are worked out once, when the component starts, so a later change to offsetWhenOpen does
  // not shift the ends of the slide.
  engine::Vec2 closedPos{0}, openedPos{0};
};
