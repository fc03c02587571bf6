/*
 * A kick calls `Explode`, which swaps the whole pot for its shards in one go: it lines the wrapper
 * up with the pot, hides the pot, shows the shards and then pushes them apart.
 */
#include "world/breakables/Ceramic.h"

#include "characters/interaction/KickModule.h"
#include "engine/content/Type.h"

using namespace engine;

void Ceramic::Describe(Type<Ceramic>& type) {
  type.Required("kickm", &Ceramic::kickm)
      .Required("fullCeramic", &Ceramic::fullCeramic)
      .Required("collido", &Ceramic::collido)
      .Field("debris", &Ceramic::debris)
      .Field("debrisRb", &Ceramic::debrisRb)
      .Required("ExplosionOrigin", &Ceramic::ExplosionOrigin)
      .Field("ExplosionForce", &Ceramic::ExplosionForce)
      .Required("ceramicRb", &Ceramic::ceramicRb)
      .Required("debrisWrapper", &Ceramic::debrisWrapper)
      .Action("Explode", &Ceramic::Explode);
}
ENGINE_COMPONENT(Ceramic);

void Ceramic::OnStart() { kickm->Event_Kicked.Add(this, &Ceramic::Explode); }

void Ceramic::Explode() {
  // The wrapper takes the pot's current position and angle before the shards are shown, since the
  // pot's body may have moved or turned since the start.
  debrisWrapper->SetPosition(WithZ(ceramicRb->position(), -2));
  debrisWrapper->SetEuler({90, 0, ceramicRb->angle()});
  fullCeramic->SetActive(false);
  collido->SetEnabled(false);
  for (const Ref<Object> shard : debris) shard->SetActive(true);
  const Vec2 origin = ExplosionOrigin->position2();
  for (const Ref<Body> shard : debrisRb) {
    // Normalizing makes the push equally strong at any distance: with a force of 5, a shard at (6,
    // 8) from the origin gets an impulse of (3, 4).
    shard->AddImpulseAt(Normalized(shard->position() - origin) * ExplosionForce, origin);
  }
}
