/*
 * Manages one saved game as a record plus a list of the prefs keys that belong to it. Constructing
 * a slot loads its record and lists its name in the settings; saving, copying and deleting then
 * work on the prefs entries. The list of keys drives both Delete and CopyTo, so a block that was
 * never added is passed over by them.
 */
#include "core/persistence/Slot.h"

#include <ctime>

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/persistence/CustomPlayerPrefs.h"
#include "core/persistence/Settings.h"
#include "engine/content/Type.h"
#include "world/House.h"

using namespace engine;

void Slot::Describe(Type<Slot>& type) {
  type.Saved("FilePaths", &Slot::FilePaths)
      .Saved("DateTime", &Slot::DateTime)
      .Saved("BoboPosition", &Slot::BoboPosition)
      .Saved("HouseID", &Slot::HouseID)
      .Saved("CurrentHat", &Slot::CurrentHat)
      .Saved("LastScene", &Slot::LastScene)
      .Saved("CoopUnlocked", &Slot::CoopUnlocked)
      .Saved("MainStoryIndex", &Slot::MainStoryIndex);
}

const TypeInfo& Slot::savedType() const { return TypeOf<Slot>(); }

// Block is declared before SlotName and so is initialised first, while slotName still has its
// text. With the members the other way round, the file name would be built from a moved-from
// string.
Slot::Slot(std::string slotName) : Block(GetSlotFileName(slotName)), SlotName(std::move(slotName)) {
  Block.Register(this);
  Block.Load();
  Settings::RegisterSlot(SlotName);
  Settings::Save();
}

std::string Slot::GetSlotFileName(const std::string& slot) { return fmt::format("savegame/slot_{}/Slot.dat", slot); }

// Slot "0", scene "global" and file "Data" give "savegame/slot_0/global/Data.dat".
std::string Slot::GetSavegameFileName(const std::string& slotName, const std::string& sceneName,
                                      const std::string& fileName) {
  return fmt::format("savegame/slot_{}/{}/{}.dat", slotName, sceneName, fileName);
}

PersistentBlock Slot::InstantiatePersistentBlock(const std::string& slotName, const std::string& sceneName,
                                                 const std::string& fileName) {
  return PersistentBlock(GetSavegameFileName(slotName, sceneName, fileName));
}

std::string Slot::ReplaceSlotNameInFileName(std::string fileName, const std::string& oldSlotName,
                                            const std::string& newSlotName) {
  // The slashes on both sides keep slot 1 from matching inside "/slot_10/". Renaming 1 to 2 turns
  // "savegame/slot_1/global/Data.dat" into "savegame/slot_2/global/Data.dat".
  const std::string from = "/slot_" + oldSlotName + "/", to = "/slot_" + newSlotName + "/";
  // The search resumes behind the inserted text, so a replacement is never replaced again.
  for (size_t at = fileName.find(from); at != fileName.npos; at = fileName.find(from, at + to.size())) {
    fileName.replace(at, from.size(), to);
  }
  return fileName;
}

const std::string& Slot::Local() { return GameManager::CurrentSceneName(); }

std::vector<std::unique_ptr<Slot>> Slot::GetAvailableSlots() {
  std::vector<std::unique_ptr<Slot>> slots;
  for (const std::string& name : Settings::S().SlotNames) {
    // The constructor calls RegisterSlot on the very list this loop walks. That is harmless to the
    // iteration because the name is already listed, so nothing is appended.
    if (CustomPlayerPrefs::HasKey(GetSlotFileName(name))) slots.push_back(std::make_unique<Slot>(name));
  }
  return slots;
}

bool Slot::AddFile(const PersistentBlock& block) {
  if (std::ranges::find(FilePaths, block.FileName) != FilePaths.end()) return false;
  FilePaths.push_back(block.FileName);
  return true;
}

// The time is set first so that the stored record includes it.
void Slot::Save() {
  DateTime = std::time(nullptr);
  Block.Save();
}

void Slot::Delete() {
  Log::Info("<color=red>Deleting slot: [{}]...</color>", SlotName);
  for (const std::string& key : FilePaths) {
    CustomPlayerPrefs::DeleteKey(key);
    Log::Info("<color=red>\t{}\t...deleted!</color>", key);
  }
  Log::Info("<color=red>\t{}\t...block deleted!</color>", Block.FileName);
  CustomPlayerPrefs::DeleteKey(Block.FileName);
  Settings::RemoveSlot(SlotName);
  Settings::Save();
}

// Copies the stored texts, so changes that haven't been saved to the prefs are not in the copy. If
// the new name already has a record, the constructor loads it, and AddFile adds to its list of
// keys without duplicates.
std::unique_ptr<Slot> Slot::CopyTo(const std::string& newSlotName) const {
  auto copy = std::make_unique<Slot>(newSlotName);
  Log::Info("<color=yellow>Copying slot: [{}] to [{}]...</color>", SlotName, newSlotName);
  for (const std::string& key : FilePaths) {
    const std::string newKey = ReplaceSlotNameInFileName(key, SlotName, newSlotName);
    copy->AddFile(PersistentBlock(newKey));
    Log::Info("<color=yellow>\t{}\tto:\t{}</color>", key, newKey);
    CustomPlayerPrefs::SetString(newKey, CustomPlayerPrefs::GetString(key));
  }
  // AddFile changed the list in memory only; this stores it.
  copy->Save();
  return copy;
}

void Slot::SetSlotLastScene() {
  // Without a level or its scene asset, the earlier name stays.
  if (LevelSpecific::S && LevelSpecific::S->SceneAsset) LastScene = LevelSpecific::S->SceneAsset->SceneName;
}

void Slot::SetSlotBoboPosition() {
  const Ref<LevelSpecific> level = LevelSpecific::S;
  if (!level)
    return Log::Info("Can't get save position for Bobo because LevelSpecific doesn't exist for some reason...");
  if (!level->Bobo) return;
  // -1 stands for being outside any house.
  SetSlotBoboPosition(level->GetSavePosition(), level->IsBoboInHouse() ? level->Bobo->CurrentHouse->UniqueID : -1);
}

void Slot::SetSlotBoboPosition(Persistence::Vector2 position, int houseID) {
  BoboPosition = position;
  HouseID = houseID;
}
