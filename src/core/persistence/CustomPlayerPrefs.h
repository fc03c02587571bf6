#pragma once

#include <memory>
#include <string>

/// A store of texts and numbers by key, which reach the disk at `Save`.
class PlayerPrefsInterface {
 public:
  virtual ~PlayerPrefsInterface() = default;

  virtual void Init() {}
  virtual void DeleteAll() = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  /// False if the disk refused, which leaves the last save whole.
  virtual bool Save() = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

/// All saved data pass through here. The store behind it is opened on first use.
class CustomPlayerPrefs {
 public:
  static void DeleteAll() { store().DeleteAll(); }
  static void DeleteKey(const std::string& key) { store().DeleteKey(key); }
  static bool HasKey(const std::string& key) { return store().HasKey(key); }
  static bool Save() { return store().Save(); }
  static float GetFloat(const std::string& key, float fallback = 0) { return store().GetFloat(key, fallback); }
  static int GetInt(const std::string& key, int fallback = 0) { return store().GetInt(key, fallback); }
  static std::string GetString(const std::string& key, const std::string& fallback = {}) {
    return store().GetString(key, fallback);
  }
  static void SetFloat(const std::string& key, float value) { store().SetFloat(key, value); }
  static void SetInt(const std::string& key, int value) { store().SetInt(key, value); }
  static void SetString(const std::string& key, const std::string& value) { store().SetString(key, value); }

  /// From now on every entry goes straight to the engine's store, in place of the save file.
  static void SwitchToPlayerPrefs();

 private:
  static PlayerPrefsInterface& store();
};
