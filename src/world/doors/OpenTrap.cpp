/*
 * Drops a hatch for a player who comes in from below, then lifts it shut. The trigger notes the
 * player and the floor's height and switches the physics step on; that step turns the leaf down,
 * then back up, and switches itself off at angle 0.
 */
#include "world/doors/OpenTrap.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

using namespace engine;

void OpenTrap::Describe(Type<OpenTrap>& type) {
  type.Required("rb", &OpenTrap::rb)
      .Required("collido", &OpenTrap::collido)
      .Required("tileCollido", &OpenTrap::tileCollido)
      .Field("speed", &OpenTrap::speed);
}
ENGINE_COMPONENT(OpenTrap);

void OpenTrap::OnTriggerEnter(Collider& other) {
  if (!collido->enabled()) return;
  const Ref<Bobo> player = TouchingPlayer(other);
  if (!player) return;
  // A body already above the area's top is ignored, so coming from above doesn't open it.
  if (player->bodyRb->position().y > collido->bounds().max.y) return;
  boboToTrack = player;
  floorTop_ = tileCollido->bounds().max.y;
  SetShut(false);
  shouldOpen = true;
  timer.Start(true);
}

void OpenTrap::OnPhysicsStep() {
  const float turn = speed * Time::step();
  if (shouldOpen) {
    rb->SetAngle(std::max(rb->angle() - turn, -160.f));
    // Turns to closing once the player's legs are above the floor, or when the timer runs out.
    shouldOpen = boboToTrack->BoundsWithLegs().min.y <= floorTop_ && !timer.IsDone();
    return;
  }
  const float angle = std::min(rb->angle() + turn, 0.f);
  rb->SetAngle(angle);
  // The clamp above gives exactly 0, so the equality is reached.
  if (angle == 0) SetShut(true);
}

void OpenTrap::SetShut(bool shut) {
  SetEnabled(!shut);
  collido->SetEnabled(shut);
  tileCollido->SetEnabled(shut);
}
