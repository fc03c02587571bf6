#pragma once

#include <string>
#include <vector>

#include "core/languageEnum.h"
#include "core/persistence/PersistenceVectors.h"
#include "core/persistence/PersistentBlock.h"

/// The player's settings, one record for all slots.
class Settings : public PersistentClass<> {
 public:
  static void Describe(engine::Type<Settings>& type);
  /// Loaded on first use.
  static Settings& S();

  Settings();
  Settings(const Settings&) = delete;
  std::string PersistentID() const override { return "savegame/Settings.dat"; }
  const engine::TypeInfo& savedType() const override;

  /// Into the prefs, which reach the disk with the next save of the game.
  static void Save() { S().Block.Save(); }
  static void SetSlotName(std::string newSlotName) { S().CurrentSlotName = std::move(newSlotName); }
  /// These two return whether the list changed.
  static bool RegisterSlot(const std::string& slotName);
  static bool RemoveSlot(const std::string& slotName);

  /// The game has one language, whatever is chosen.
  languageEnum Language() const { return languageEnum::SCH; }
  void SetLanguage(languageEnum) {}

  PersistentBlock Block;
  std::string CurrentSlotName = "0";
  float Volume_Music = 0.8f;
  float Volume_SFX = 1;
  bool allowScreenshake = true;
  bool allowRumble = true;
  int UnlockedMultiScenes = 7;
  bool allowVsync = true;
  bool isFullscreen = true;
  int antialiasing = 4;
  Persistence::Vector2Int resolution{0};  ///< Zero until one is chosen.
  std::vector<std::string> SlotNames;
};

/// Offers the settings the system's language on a first run.
namespace Platform_LanguageSettings {
void SaveSystemDesiredLanguage(Settings& settings);
inline void CallSaveSystemDesiredLanguage(Settings& settings) { SaveSystemDesiredLanguage(settings); }
}  // namespace Platform_LanguageSettings
