/*
 * Destroys the tile's whole object on contact with a collider in the `RigidbodyWalkable` layer,
 * and ignores other layers.
 */
#include "world/breakables/DestructibleTile.h"

#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "services/util/Layers.h"

ENGINE_COMPONENT(DestructibleTile);

void DestructibleTile::OnContactEnter(const engine::Contact& contact) {
  if (contact.other.object().layer() == Layers::Integer::RigidbodyWalkable) object().Destroy();
}
