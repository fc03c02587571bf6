/*
 * Breaks a wall for good, along one of two routes that share `Vanish`. `Explode` is the live
 * route, with particles, a camera shake, `callback` and the save; a kick gets there only after
 * `IsOnWeakSide` has accepted the kicker. `InstantSolve` is the quiet route for a wall whose
 * puzzle is already solved when it starts, and raises `callback_instant` instead.
 */
#include "world/breakables/DestroyableWall.h"

#include "characters/NPC.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/KickModule.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/ScreenEffects.h"
#include "services/util/VeskHelpers.h"

using namespace engine;

void DestroyableWall::Describe(Type<DestroyableWall>& type) {
  type.Required("km", &DestroyableWall::km)
      .Required("collido", &DestroyableWall::collido)
      .Required("meshRenderer", &DestroyableWall::meshRenderer)
      .Field("kickDirection", &DestroyableWall::kickDirection)
      .Required("particles", &DestroyableWall::particles)
      .Field("ShouldBeSaved", &DestroyableWall::ShouldBeSaved)
      .Field("callback", &DestroyableWall::callback)
      .Field("callback_instant", &DestroyableWall::callback_instant)
      .Field("overrideKick", &DestroyableWall::overrideKick)
      .Field("PuzzleID", &DestroyableWall::PuzzleID)
      .Action("Explode", &DestroyableWall::Explode)
      .Action("InstantSolve", &DestroyableWall::InstantSolve);
}
ENGINE_COMPONENT(DestroyableWall);

void DestroyableWall::OnStart() {
  if (ShouldBeSaved) isDestroyed = DataManager::GetPuzzle(PuzzleID);
  if (isDestroyed) {
    InstantSolve();
  } else if (!overrideKick) {
    // With `overrideKick` set, the wall never listens for kicks, but `Explode` can still be called
    // directly.
    km->Event_Kicked.Add(this, &DestroyableWall::OnKicked);
  }
  SetEnabled(false);
}

// The position must lie wholly beyond the wall's edge. For a wall from x = 4 to 5 and `FROM_LEFT`,
// a kicker at 3.9 passes, and one at 4 or standing above the wall doesn't.
bool DestroyableWall::IsOnWeakSide(Vec2 position) const {
  const Rect wall = collido->bounds();
  switch (kickDirection) {
    case KickDirection::FROM_LEFT:
      return position.x < wall.min.x;
    case KickDirection::FROM_RIGHT:
      return position.x > wall.max.x;
    case KickDirection::FROM_TOP:
      return position.y > wall.max.y;
    case KickDirection::FROM_UNDER:
      return position.y < wall.min.y;
  }
  return false;
}

void DestroyableWall::OnKicked(NPC* npc, Vec2 point, Vec2) {
  // Judges the side by where the kicker's body is, not by the point that the kick hit.
  if (!IsOnWeakSide(npc->bodyRb->position())) return;
  ScreenEffects::S->LaunchPuffParticle(WithZ(point));
  Explode();
}

void DestroyableWall::Vanish() {
  meshRenderer->SetEnabled(false);
  collido->SetEnabled(false);
  // Stops later kicks from reaching `Explode` and raising its callback again.
  km->SetEnabled(false);
  isDestroyed = true;
}

void DestroyableWall::Explode() {
  Vanish();
  particles->Play();
  LevelSpecific::S->BoboCam->Shake(0.2f, 2);
  callback.Raise();
  if (ShouldBeSaved) DataManager::SetPuzzle(PuzzleID, true);
}

void DestroyableWall::InstantSolve() {
  Vanish();
  callback_instant.Raise();
}

// Saved progress is looked up by this number, so a wall that gets a new one no longer finds what
// was saved under the old one.
void DestroyableWall::SetNewID() { PuzzleID = VeskHelpers::GetRandomID(); }
