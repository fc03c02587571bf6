/*
 * Ties a building's id, doors, events and music together. Each house enters itself in
 * LevelSpecific's table under its id when it is created. On the way in and out, the content's
 * events come first, then the NPC is told, then the music changes.
 */
#include "world/House.h"

#include "characters/NPC.h"
#include "characters/camera/CamBounds.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/scene/Scene.h"
#include "services/sound/SoundSystem.h"
#include "world/doors/Door.h"

using namespace engine;

void House::Describe(Type<House>& type) {
  type.Required("UniqueID", &House::UniqueID)
      .Field("ExtDoor", &House::ExtDoor)
      .Field("IntDoor", &House::IntDoor)
      .Field("camBounds", &House::camBounds)
      .Field("OnEnterEvents", &House::OnEnterEvents)
      .Field("OnExitEvents", &House::OnExitEvents)
      .Field("WithMusicCutoff", &House::WithMusicCutoff)
      .Action("Unlock", &House::Unlock);
}
ENGINE_COMPONENT(House);

void House::Validate(Problems& problems) const {
  if (UniqueID <= 0) problems.Add("a house's UniqueID must be above 0");
  const std::vector<House*> houses = object().scene().FindAll<House>();
  // The search finds this house too, so a count of 1 is the normal case.
  if (std::ranges::count(houses, UniqueID, &House::UniqueID) > 1) problems.Add("two houses have the id {}", UniqueID);
}

// LevelSpecific::S must exist by now. A second house with the same id would take the first one's
// place.
void House::OnCreate() { LevelSpecific::S->housesInScene[UniqueID] = this; }

void House::OnEnter(NPC* npc) {
  OnEnterEvents.Raise();
  npc->EnterHouse(this);
  // OnExit sets the cutoff back to 1, provided that WithMusicCutoff has not changed in between.
  if (WithMusicCutoff) GameManager::SoundSystem->SetMusicCutoff(0.01f, 1);
}

void House::OnExit(NPC* npc) {
  OnExitEvents.Raise();
  npc->ExitHouse(this);
  if (WithMusicCutoff) GameManager::SoundSystem->SetMusicCutoff(1, 1);
}

void House::Lock(std::optional<dialogueSegment> LockedDialogue, AssetPtr<Inventory_Object> Key) {
  if (ExtDoor) ExtDoor->Lock(std::move(LockedDialogue), std::move(Key));
}

void House::Unlock() {
  if (ExtDoor) ExtDoor->Unlock();
}
