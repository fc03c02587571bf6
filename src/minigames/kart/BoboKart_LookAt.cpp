/*
 * Turns an object to face its target each frame, and lets the optional detector switch those
 * updates on and off.
 */
#include "minigames/kart/BoboKart_LookAt.h"

#include "engine/content/Type.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

void BoboKart_LookAt::Describe(Type<BoboKart_LookAt>& type) {
  type.Required("selfTransform", &BoboKart_LookAt::selfTransform)
      .Required("target", &BoboKart_LookAt::target)
      .Field("vd", &BoboKart_LookAt::vd);
}
ENGINE_COMPONENT(BoboKart_LookAt);

void BoboKart_LookAt::OnStart() {
  if (!vd) return;
  vd->Event_OnVisibilityChange.Add(this, &BoboKart_LookAt::OnVisibilityChanged);
  // The event only tells of changes, so the present state is taken here.
  SetEnabled(vd->isVisible);
}

void BoboKart_LookAt::OnUpdate() {
  Vec3 sight = target->position() - selfTransform->position();
  // Dropping the height keeps the object upright.
  sight.y = 0;
  if (SqrLength(sight) > 0) selfTransform->SetRotation(LookRotation(sight));
}
