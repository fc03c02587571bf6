#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class Bobo;
class NPC;
class RumbleAsset;

/// The player whose body this is, or null. Lulu only counts in co-op.
Bobo* AsPlayer(const NPC* npc);
/// The same for a collider; that player becomes the scene's `lastAskedBobo`.
Bobo* TouchingPlayer(engine::Collider& collider);
/// Shakes that player's controller once, if there is an asset.
void Vibrate(const Bobo& player, const engine::AssetPtr<RumbleAsset>& asset, float duration);
