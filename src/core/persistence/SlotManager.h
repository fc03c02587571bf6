#pragma once

#include <optional>
#include <string>

#include "core/persistence/SavingParameters.h"
#include "core/persistence/Slot.h"

/// Opens the current slot for a scene, has the managers load from it, and saves the game.
class SlotManager : public engine::Component {
 public:
  /// A part of the game that is built on top of the saves. Its manager subscribes when it is created.
  struct Part {
    engine::Signal<> onLoad, onSave, onDelete;
  };

  static inline engine::Ref<SlotManager> S;
  static void Describe(engine::Type<SlotManager>& type);

  Slot& currentSlot();
  void LoadAndInitialiseManagers();
  /// With `registerAutomatically` the block is copied and deleted with the slot.
  PersistentBlock InstantiatePersistentBlock(const std::string& sceneName, const std::string& fileName,
                                             bool registerAutomatically);
  void AddBlockToSlot(const PersistentBlock& block) { currentSlot().AddFile(block); }

  /// Writes the chosen parts and the slot's record to the disk. False if nothing was chosen or the disk refused.
  bool Save(const SavingParameters& saveParameters, bool showAnimation = true);
  void Debug_Save() { Save(Debug_SaveParams); }
  void DeleteAllPlayerPrefs();

  SavingParameters Debug_SaveParams;
  Part mainStory, sideQuests, inventory;

 private:
  void OnCreate() override;
  void OnStart() override { LoadAndInitialiseManagers(); }
  void SaveParts(const SavingParameters& parts);

  std::optional<Slot> slot_;
};
