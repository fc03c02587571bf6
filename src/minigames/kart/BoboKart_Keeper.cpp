/*
 * Remembers the kart's pose at the start and checks every physics step whether it has strayed,
 * restoring that pose if so.
 */
#include "minigames/kart/BoboKart_Keeper.h"

#include "engine/content/Type.h"
#include "engine/physics/Body3D.h"

using namespace engine;

void BoboKart_Keeper::Describe(Type<BoboKart_Keeper>& type) {
  type.Required("kart", &BoboKart_Keeper::kart)
      .Field("reach", &BoboKart_Keeper::reach)
      .Field("lowest", &BoboKart_Keeper::lowest);
}
ENGINE_COMPONENT(BoboKart_Keeper);

void BoboKart_Keeper::OnStart() {
  startPosition_ = kart->transform().position();
  startRotation_ = kart->transform().rotation();
}

void BoboKart_Keeper::OnPhysicsStep() {
  if (IsLost()) PutBack();
}

bool BoboKart_Keeper::IsLost() const {
  const Vec3 place = kart->transform().position(), home = transform().position();
  // Height is left out, so the bound is an upright cylinder around this object: 30 by 40 across is
  // 50, beyond a reach of 44.
  const float across = glm::length(Vec2(place.x - home.x, place.z - home.z));
  return across > reach || place.y < lowest;
}

void BoboKart_Keeper::PutBack() {
  kart->transform().SetPosition(startPosition_);
  kart->transform().SetRotation(startRotation_);
  // Without this the kart would keep its falling speed after the move.
  kart->SetVelocity(Vec3(0));
  kart->SetAngularVelocity(Vec3(0));
}
