#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/PersistenceVectors.h"
#include "core/persistence/PersistentBlock.h"

/// One saved game: where the player stands in it, and the keys of its blocks.
class Slot : public PersistentClass<> {
 public:
  /// In place of a scene's name, for the blocks that follow the player everywhere.
  static constexpr const char* Global = "global";

  static void Describe(engine::Type<Slot>& type);

  Slot() = default;
  /// Loads the stored record, if there is one, and lists the slot in the settings.
  explicit Slot(std::string slotName);
  Slot(const Slot&) = delete;
  std::string PersistentID() const override { return GetSlotFileName(); }
  const engine::TypeInfo& savedType() const override;

  static std::string GetSlotFileName(const std::string& slot);
  std::string GetSlotFileName() const { return GetSlotFileName(SlotName); }
  static std::string GetSavegameFileName(const std::string& slotName, const std::string& sceneName,
                                         const std::string& fileName);
  static PersistentBlock InstantiatePersistentBlock(const std::string& slotName, const std::string& sceneName,
                                                    const std::string& fileName);
  static std::string ReplaceSlotNameInFileName(std::string fileName, const std::string& oldSlotName,
                                               const std::string& newSlotName);
  /// The active scene's name.
  static const std::string& Local();
  /// The listed slots that have a stored record.
  static std::vector<std::unique_ptr<Slot>> GetAvailableSlots();

  /// False if it was listed already.
  bool AddFile(const PersistentBlock& block);
  void Load() { Block.Load(); }
  void Save();
  /// Removes the record and its blocks from the prefs. This object keeps its values.
  void Delete();
  /// Copies the blocks, and not the record's own values.
  std::unique_ptr<Slot> CopyTo(const std::string& newSlotName) const;

  /// These two take their values from the running scene, where it has them.
  void SetSlotLastScene();
  void SetSlotBoboPosition();
  void SetSlotBoboPosition(Persistence::Vector2 position) { BoboPosition = position; }
  void SetSlotBoboPosition(Persistence::Vector2 position, int houseID);

  PersistentBlock Block;
  std::vector<std::string> FilePaths;
  int64_t DateTime = 0;  ///< Of the last save, in seconds since 1970.
  Persistence::Vector2 BoboPosition{0};
  int HouseID = -1;
  int CurrentHat = -1;
  std::string LastScene;
  int CoopUnlocked = 1;
  int MainStoryIndex = -1;  ///< -1 before the story starts.
  std::string SlotName;
};
