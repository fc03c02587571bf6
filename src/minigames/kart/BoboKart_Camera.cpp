/*
 * Each physics step eases the camera towards a place measured along the target's own axes, so it
 * tilts and turns with the target, then eases its rotation towards the point looked at.
 */
#include "minigames/kart/BoboKart_Camera.h"

#include "engine/content/Type.h"

using namespace engine;

void BoboKart_Camera::Describe(Type<BoboKart_Camera>& type) {
  type.Required("target", &BoboKart_Camera::target)
      .Field("offset_position", &BoboKart_Camera::offset_position)
      .Field("offset_rotation", &BoboKart_Camera::offset_rotation)
      .Required("selfTransform", &BoboKart_Camera::selfTransform)
      .Field("pos_speed", &BoboKart_Camera::pos_speed)
      .Field("rot_speed", &BoboKart_Camera::rot_speed);
}
ENGINE_COMPONENT(BoboKart_Camera);

void BoboKart_Camera::OnPhysicsStep() {
  const Vec3 followed = target->position();
  const Vec3 desired = followed + target->up() * offset_position.y - target->forward() * offset_position.x;
  const float seconds = Time::delta();
  // The clamp stops a long step from overshooting: at speed 15, a 0.02 s step covers 0.3 of the
  // gap.
  selfTransform->SetPosition(Lerp(selfTransform->position(), desired, Clamp01(seconds * pos_speed)));
  const Vec3 sight = followed + offset_rotation - desired;
  // A zero vector has no direction to look along, so the rotation stays as it was.
  if (SqrLength(sight) == 0) return;
  selfTransform->SetRotation(Slerp(selfTransform->rotation(), LookRotation(sight), seconds * rot_speed));
}
