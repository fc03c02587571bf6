#pragma once

#include <string>

#include "core/persistence/PersistentBlock.h"
#include "engine/content/Saver.h"

enum class TrophyState { None, Collected, CollectedAndSeen };

/// The slot's flags, counters and small records by key. The static operations act on the scene's store.
class DataManager : public PersistentComponent<> {
 public:
  static inline engine::Ref<DataManager> S;
  static void Describe(engine::Type<DataManager>& type);

  static void Load();
  static void Save() { S->Block.Save(); }
  static void Delete() { S->_dictionary.clear(); }

  /// A value that is absent, or was stored as another type, gives the default.
  template <class T>
  static T Get(const std::string& key, T defaultValue = {}) {
    const auto found = entries().find(key);
    T value{};
    return found != entries().end() && engine::Saver<T>::Restore(value, found->second) ? value : defaultValue;
  }
  template <class T>
  static void Set(const std::string& key, const T& value) {
    entries()[key] = engine::Saver<T>::Save(value);
  }
  /// False if there was no such key.
  static bool Remove(const std::string& key) { return entries().erase(key) > 0; }

  static void SetPuzzle(int puzzleID, bool done);
  static bool GetPuzzle(int puzzleID);
  static TrophyState GetTrophyState(const std::string& trophyID);
  static void SetTrophy(const std::string& trophyID, TrophyState state);
  /// Each of these moves a trophy on from one state only, and returns whether it did.
  static bool CollectTrophy(const std::string& trophyID);
  static bool SeeTrophy(const std::string& trophyID);

  PersistentBlock Block;

 private:
  static engine::Value::Map& entries();
  void OnCreate() override;

  bool _loaded = false;
  engine::Value::Map _dictionary;
};
