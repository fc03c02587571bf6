/*
 * Lets the first player push a body sideways and make it jump. Each frame stores the stick and the
 * jump button in members, and the physics step turns them into a velocity change and an impulse.
 */
#include "devtools/OrrinPhysics.h"

#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "services/input/InputWorld.h"
#include "services/util/Extensions.h"

using Physics2DExtensions::AddForce;
using Physics2DExtensions::ForceMode;

void OrrinPhysics::Describe(engine::Type<OrrinPhysics>& type) {
  type.DevelopmentOnly();

  type.Base<BodyDriver>()
      .Field("HorizontalThreashold", &OrrinPhysics::HorizontalThreashold)
      .Field("WalkingSpeed", &OrrinPhysics::WalkingSpeed)
      .Field("JumpHeight", &OrrinPhysics::JumpHeight)
      .Field("grounded", &OrrinPhysics::grounded);
}
ENGINE_COMPONENT(OrrinPhysics);

void OrrinPhysics::OnUpdate() {
  const engine::InputPlayer& player = engine::Input::player(0);
  axis_ = player.GetAxis(InputWorld::Horizontal);
  // Gathered with |= because several frames can pass between two physics steps, and a plain
  // assignment would drop an earlier press.
  wantsJump_ |= player.GetButtonDown(InputWorld::Jump);
}

void OrrinPhysics::OnPhysicsStep() {
  if (std::abs(axis_) > HorizontalThreashold)
    AddForce(*rb, engine::Sign(axis_) * WalkingSpeed, 0, ForceMode::VelocityChange);
  // The exchange uses up the press even in the air, so it isn't saved for the landing.
  if (std::exchange(wantsJump_, false) && grounded) {
    // The speed that just reaches JumpHeight, from v² = 2gh: gravity -10, scale 1 and height 5
    // give √100 = 10.
    const float speed = std::sqrt(-2 * engine::Physics::gravity.y * rb->gravityScale() * JumpHeight);
    AddForce(*rb, 0, rb->mass() * speed, ForceMode::Impulse);
  }
}
