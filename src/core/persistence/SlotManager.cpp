/*
 * Connects the current slot with the managers whose data lives in it. On creation it opens the
 * slot, and on start it has the managers load. A save runs in three stages: the chosen parts write
 * their data, the slot writes its record, and the prefs as a whole go to the disk.
 */
#include "core/persistence/SlotManager.h"

#include "core/Tiers.h"
#include "core/persistence/CustomPlayerPrefs.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/ObjectManager.h"
#include "core/persistence/SavingLogo.h"
#include "core/persistence/Settings.h"
#include "engine/content/Type.h"

using namespace engine;

void SlotManager::Describe(Type<SlotManager>& type) {
  type.Order(Tier::SaveSlot)
      .Field("Debug_SaveParams", &SlotManager::Debug_SaveParams)
      .Action("Debug_Save", &SlotManager::Debug_Save)
      .Action("DeleteAllPlayerPrefs", &SlotManager::DeleteAllPlayerPrefs);
}
ENGINE_COMPONENT(SlotManager);

void SlotManager::OnCreate() {
  currentSlot();
  S = this;
}

// Opens the slot on first use, under the name the settings hold at that moment. Changing that name
// later doesn't reopen it.
Slot& SlotManager::currentSlot() { return slot_ ? *slot_ : slot_.emplace(Settings::S().CurrentSlotName); }

void SlotManager::LoadAndInitialiseManagers() {
  DataManager::Load();
  sideQuests.onLoad.Raise();
  // A scene may have no ObjectManager.
  if (ObjectManager::S) ObjectManager::S->Load();
  inventory.onLoad.Raise();
}

PersistentBlock SlotManager::InstantiatePersistentBlock(const std::string& sceneName, const std::string& fileName,
                                                        bool registerAutomatically) {
  PersistentBlock block = Slot::InstantiatePersistentBlock(Settings::S().CurrentSlotName, sceneName, fileName);
  if (registerAutomatically) AddBlockToSlot(block);
  return block;
}

bool SlotManager::Save(const SavingParameters& saveParameters, bool showAnimation) {
  if (saveParameters.IsEmpty()) {
    Log::Info("SavingParameters are all false, cancelling save.");
    return false;
  }
  SaveParts(saveParameters);
  // Must follow SaveParts, which puts the last scene and Bobo's position into the slot's fields
  // and may add keys to it. The record is written whichever parts were chosen.
  currentSlot().Save();
  // The logo tells the player that their progress is safe, or that it isn't.
  if (!CustomPlayerPrefs::Save()) {
    if (SavingLogo::S) SavingLogo::S->Refuse();
    return false;
  }
  if (SavingLogo::S) {
    if (showAnimation) SavingLogo::S->Launch();
    SavingLogo::S->Stop();
  }
  return true;
}

// The last two parts only change fields of the slot, and rely on the caller to save it.
void SlotManager::SaveParts(const SavingParameters& parts) {
  if (parts.SaveGlobalSettings) Settings::Save();
  if (parts.SaveMainQuest) mainStory.onSave.Raise();
  if (parts.SaveCollected && ObjectManager::S) ObjectManager::S->Save();
  if (parts.SaveGlobalData && DataManager::S) DataManager::Save();
  if (parts.SaveInventory) inventory.onSave.Raise();
  if (parts.SaveSideQuests) sideQuests.onSave.Raise();
  if (parts.SaveLastPlayedScene) currentSlot().SetSlotLastScene();
  if (parts.SaveBoboPosition) currentSlot().SetSlotBoboPosition();
}

void SlotManager::DeleteAllPlayerPrefs() {
  DataManager::Delete();
  sideQuests.onDelete.Raise();
  inventory.onDelete.Raise();
  currentSlot().Delete();
  // Comes after the slot's deletion, because Slot::Delete saves the settings and so writes to the
  // prefs again.
  CustomPlayerPrefs::DeleteAll();
  if (CustomPlayerPrefs::Save()) Log::Info("PLAYERPREFS: DELETED!!");
}
