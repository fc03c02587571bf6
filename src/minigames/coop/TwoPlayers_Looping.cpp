/*
 * Chooses for each car which halves of a loop it can touch, by switching collisions between its
 * colliders and the halves. At the start, both halves let all listed cars through. Each trigger
 * then reports to HasCollided, which decides from the side the car comes from and the last trigger
 * it met.
 */
#include "minigames/coop/TwoPlayers_Looping.h"

#include "engine/content/Type.h"
#include "engine/physics/Physics.h"

using namespace engine;

void TwoPlayers_Looping::Describe(Type<TwoPlayers_Looping>& type) {
  type.Field("AllowedVehicle", &TwoPlayers_Looping::AllowedVehicle)
      .Required("LeftPart", &TwoPlayers_Looping::LeftPart)
      .Required("RightPart", &TwoPlayers_Looping::RightPart);
}
ENGINE_COMPONENT(TwoPlayers_Looping);

void TwoPlayers_Looping::OnStart() {
  for (const Ref<NewBoboCar> car : AllowedVehicle) SetSolid(*car, false, false);
}

void TwoPlayers_Looping::IgnoreCollision(const NewBoboCar& car, const Collider& collider, bool ShouldCollide) {
  Physics::IgnoreCollision(*car.carCollider, collider, !ShouldCollide);
  Physics::IgnoreCollision(*car.headCollider, collider, !ShouldCollide);
  // Wheels, head and chassis must switch together, or one of them would still catch on a half that
  // the rest passes through.
  for (const Ref<Collider> wheel : car.wheelColliders) Physics::IgnoreCollision(*wheel, collider, !ShouldCollide);
}

void TwoPlayers_Looping::SetSolid(const NewBoboCar& car, bool left, bool right) const {
  IgnoreCollision(car, *LeftPart, left);
  IgnoreCollision(car, *RightPart, right);
}

NewBoboCar* TwoPlayers_Looping::GetCar(const Collider& collider) const {
  for (const Ref<NewBoboCar> car : AllowedVehicle) {
    // Only the chassis counts, so the head and wheels do not report the same car again.
    if (car->carCollider.get() == &collider) return car.get();
  }
  return nullptr;
}

void TwoPlayers_Looping::HasCollided(const Collider& hit, const Looping_Collision& trigger) {
  NewBoboCar* car = GetCar(hit);
  if (!car) return;
  const Vec2 offset = car->rb->position() - trigger.transform().position2();
  const bool climbing = offset.y < 0;
  switch (trigger.position) {
    case TriggerPosition::UP:
      // At the top the car passes from one half to the other, so it needs both.
      SetSolid(*car, true, true);
      break;
    case TriggerPosition::LEFT:
      // A car below the trigger is on its way up and will need the right half beyond the top. One
      // above it is coming down, so the right half opens to let it out.
      SetSolid(*car, true, climbing);
      break;
    case TriggerPosition::RIGHT:
      SetSolid(*car, climbing, true);
      break;
    case TriggerPosition::DOWN: {
      // A car that comes down a half stays on it; one that drives in takes the half ahead.
      const TriggerPosition last = car->LastLoopPosition;
      // Without a side trigger just before, the position decides: a car 2 to the left of the
      // trigger has an offset of -2, so the right half becomes solid and the left one opens.
      const bool onRightHalf = last == TriggerPosition::RIGHT || (last != TriggerPosition::LEFT && offset.x < 0);
      SetSolid(*car, !onRightHalf, onRightHalf);
    }
  }
  // Stored last, because the bottom case above needs the previous trigger.
  car->LastLoopPosition = trigger.position;
}

void Looping_Collision::Describe(Type<Looping_Collision>& type) {
  type.Required("position", &Looping_Collision::position).Required("looping", &Looping_Collision::looping);
}
ENGINE_COMPONENT(Looping_Collision);
