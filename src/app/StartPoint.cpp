/*
 * Brings the game to a chosen starting point and sums up its state in one number.
 */
#include "app/StartPoint.h"

#include <span>

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LaunchSettings.h"
#include "core/LevelSpecific.h"
#include "core/persistence/Settings.h"
#include "core/persistence/SlotManager.h"
#include "engine/scene/Scenes.h"

namespace {

/// FNV-1a.
template <class T>
void Mix(uint64_t& hash, const T& value) {
  // Hashes the raw bytes, so a type with padding won't do, and 0.0 and -0.0 give different
  // results.
  for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
    hash = (hash ^ static_cast<uint64_t>(byte)) * 0x100000001b3;
  }
}

}  // namespace

void StartPoint::Enter(engine::Engine& game) const {
  // Written to the current save slot before the scene starts, so the save folder is changed by
  // this.
  if (story) {
    Slot slot(Settings::S().CurrentSlotName);
    slot.MainStoryIndex = *story;
    slot.Save();
  }
  for (const auto& [name, value] : settings) LaunchSettings::Set(name, value);
  game.Start(scene);
  if (!at) return;
  const engine::Ref<LevelSpecific> level = LevelSpecific::S;
  if (!level || !level->Bobo) engine::Fail("{} has no player to place", scene);
  level->Bobo->Teleport(*at, false, false);
  // The camera is moved along with the player, in one jump.
  level->BoboCam->InstantMove(*at);
}

// Gives -1 while there is no SlotManager.
int CurrentStoryIndex() { return SlotManager::S ? GameManager::CurrentSlot().MainStoryIndex : -1; }

// Each step depends on the one before, so equal hashes also need the objects in the same order.
uint64_t HashOfGameState() {
  uint64_t hash = 0xcbf29ce484222325;
  for (const engine::Scene* scene : engine::Scenes::loaded()) {
    for (const engine::Object* object : scene->AllObjects()) {
      Mix(hash, object->transform().localPosition());
      Mix(hash, object->transform().localRotation());
      Mix(hash, object->transform().localScale());
    }
  }
  Mix(hash, CurrentStoryIndex());
  return hash;
}
