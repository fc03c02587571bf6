#pragma once

#include "engine/scene/Component.h"

class Bobo;

/// What objects and hats that lie in the world have in common.
namespace Pickup {

/// Bobs the holder between its parent and `depth` below it.
void Hover(engine::Transform& holder, float speed, float depth);
/// Takes the controls from the player while the card shows.
engine::Sequence _HoldFor(engine::Ref<Bobo> bobo, engine::Sequence card);

}  // namespace Pickup
