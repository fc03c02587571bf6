#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/base/Callback.h"
#include "engine/platform/Disk.h"
#include "engine/scene/System.h"

namespace engine {

/// Texts and numbers by key, kept in the save folder. Whenever a save is cut short, the store reads back wholly old or
/// wholly new. A damaged file is set aside, and the copy from before the last save is used.
class Store : public System {
 public:
  /// The run's store.
  static Store& Get() { return System::Get<Store>(); }
  Store();
  explicit Store(std::string folder, std::shared_ptr<Disk> disk = std::make_shared<Disk>());

  bool HasKey(const std::string& key) const { return entries_.contains(key); }
  /// An entry of another type counts as absent.
  std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Find(key, fallback); }
  int GetInt(const std::string& key, int fallback = 0) const { return Find(key, fallback); }
  float GetFloat(const std::string& key, float fallback = 0) const { return Find(key, fallback); }
  void SetString(const std::string& key, std::string value) { entries_[key] = std::move(value); }
  void SetInt(const std::string& key, int value) { entries_[key] = value; }
  void SetFloat(const std::string& key, float value) { entries_[key] = value; }
  void DeleteKey(const std::string& key) { entries_.erase(key); }
  void DeleteAll() { entries_.clear(); }

  /// False, with a log line, if it couldn't be written.
  bool Save();
  /// For entries that are damaged in a way that the file's checksum can't tell. If the copy from before the last save
  /// reads back whole and `accept` takes it, the current file is set aside, as a damaged one is, and that copy's
  /// entries are used in its place. False, with nothing changed, otherwise.
  bool FallBack(const Callback<bool(const Store& previous)>& accept);

  using Entries = std::map<std::string, std::variant<std::string, int, float>>;

 private:
  template <class T>
  T Find(const std::string& key, T fallback) const {
    const auto entry = entries_.find(key);
    const T* value = entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }
  /// The entries of that file alone, for a look at them: it has no folder to save in.
  Store(std::shared_ptr<Disk> disk, const std::string& file);
  /// Sets the file aside if it is damaged.
  bool Load(const std::string& file);
  /// False, with the entries as they were, if the file is missing or damaged.
  bool Read(const std::string& file);
  bool SetAside(const std::string& file);
  bool Replace(std::string_view text);

  std::string folder_;
  std::string current_, previous_;
  std::shared_ptr<Disk> disk_;
  Entries entries_;
  bool currentIsGood_ = false;
};

}  // namespace engine
