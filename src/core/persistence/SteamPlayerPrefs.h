#pragma once

#include <map>

#include "core/persistence/CustomPlayerPrefs.h"

/// Keeps every entry as text in memory, and writes them all as one save file.
class SteamPlayerPrefs : public PlayerPrefsInterface {
 public:
  static constexpr const char* saveFileName = "BoboluluSaveFile";

  /// Reads the save file; or, without the store platform, switches the prefs to the engine's store.
  void Init() override;
  void DeleteAll() override { saveGameData.clear(); }
  void DeleteAllSaveData();
  void DeleteKey(const std::string& key) override { saveGameData.erase(key); }
  /// A text that is no number gives the default.
  float GetFloat(const std::string& key, float defaultValue) const override;
  int GetInt(const std::string& key, int defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  bool HasKey(const std::string& key) const override { return saveGameData.contains(key); }
  bool ContainsKey(const std::string& name) const { return HasKey(name); }
  bool Save() override;
  void SetFloat(const std::string& key, float value) override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override { saveGameData[key] = value; }

 private:
  void LoadGameData();

  bool IsInitialized = false;
  std::map<std::string, std::string> saveGameData;
};
