/*
 * Answers which player, if any, a body or a collider belongs to, and sends rumble to that player's
 * controller.
 */
#include "characters/Players.h"

#include "characters/Bobo.h"
#include "characters/NPC.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/physics/Collider.h"
#include "services/input/RumbleAsset.h"
#include "services/util/Extensions.h"

using namespace engine;

Bobo* AsPlayer(const NPC* npc) {
  const LevelSpecific& level = *LevelSpecific::S;
  if (npc == level.Bobo.get()) return level.Bobo.get();
  // Outside co-op Lulu's body gives null, like that of any other character.
  return npc == level.Lulu.get() && GameManager::CurrentPlayMode == PlayMode::COOP ? level.Lulu.get() : nullptr;
}

Bobo* TouchingPlayer(Collider& collider) {
  // The test has to come first, because it is what sets lastAskedBobo.
  return Collider2DExtension::IsBobo(collider) ? LevelSpecific::S->lastAskedBobo.get() : nullptr;
}

void Vibrate(const Bobo& player, const AssetPtr<RumbleAsset>& asset, float duration) {
  if (asset) PlayerManager::S->GetPlayer(player.PlayerID).Vibrate_OneShot(asset, duration);
}
