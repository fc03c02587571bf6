/*
 * Forwards preference calls to the engine's shared store and keeps no values of its own. Setters
 * and deletes don't save, so a caller that needs its changes kept must call Save and look at the
 * result.
 */
#pragma once

#include "core/persistence/CustomPlayerPrefs.h"
#include "engine/platform/Store.h"

/// Keeps each entry as one of the engine's store. It serves when the save file can't.
class EnginePlayerPrefs : public PlayerPrefsInterface {
 public:
  // Clears the whole shared store, so the files that FileWebGL keeps there go along with the
  // preferences.
  void DeleteAll() override { store_.DeleteAll(); }
  void DeleteKey(const std::string& key) override { store_.DeleteKey(key); }
  float GetFloat(const std::string& key, float defaultValue) const override {
    return store_.GetFloat(key, defaultValue);
  }
  int GetInt(const std::string& key, int defaultValue) const override { return store_.GetInt(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    return store_.GetString(key, defaultValue);
  }
  bool HasKey(const std::string& key) const override { return store_.HasKey(key); }
  bool Save() override { return store_.Save(); }
  void SetFloat(const std::string& key, float value) override { store_.SetFloat(key, value); }
  void SetInt(const std::string& key, int value) override { store_.SetInt(key, value); }
  void SetString(const std::string& key, const std::string& value) override { store_.SetString(key, value); }

 private:
  // Bound once at construction; being a reference, it rules out assigning one of these objects to
  // another.
  engine::Store& store_ = engine::Store::Get();
};
