/*
 * Kills a player on touch, with an optional sound and an optional place to come back to. Teleport
 * is a separate action that moves the player and leaves them alive.
 */
#include "world/hazards/KillTrigger.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "geometry/ScreenEffects.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

void KillTrigger::Describe(Type<KillTrigger>& type) {
  type.Field("ShouldTeleport", &KillTrigger::ShouldTeleport)
      .Field("teleportPoint", &KillTrigger::teleportPoint)
      .Field("ForceGround", &KillTrigger::ForceGround)
      .Field("WithSFX", &KillTrigger::WithSFX)
      .Field("SFX_OnKill", &KillTrigger::SFX_OnKill)
      .Action("Teleport", &KillTrigger::Teleport);
}
ENGINE_COMPONENT(KillTrigger);

void KillTrigger::OnTriggerEnter(Collider& other) {
  if (Bobo* player = TouchingPlayer(other)) Kill(player);
}

void KillTrigger::Kill(Bobo* player) {
  // Played at the body's position as it is before the kill.
  if (WithSFX) GameManager::SoundSystem->PlayW_SFX(SFX_OnKill, player->bodyRb->position());
  ShouldTeleport ? player->Kill(teleportPoint) : player->Kill();
}

void KillTrigger::Teleport(Ref<Bobo> player) {
  // The point isn't a required field; without one there is neither smoke nor a move.
  if (!teleportPoint) return;
  // Launched before the move, so the puff marks the place the player leaves.
  ScreenEffects::S->LaunchPuffParticle(player->bodyTransform->position());
  player->Teleport(teleportPoint->position2(), ForceGround, true);
}
