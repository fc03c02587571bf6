#pragma once

namespace engine {
template <class T>
class Type;
}

/// Which parts of the game one save writes. In content: the flags that differ, or a list of the only ones that are set.
struct SavingParameters {
  static void Describe(engine::Type<SavingParameters>& type);
  static constexpr SavingParameters None() { return {false, false, false, false, false, false, false, false}; }

  bool IsEmpty() const { return *this == None(); }
  friend bool operator==(const SavingParameters&, const SavingParameters&) = default;

  bool SaveGlobalSettings = true;
  bool SaveGlobalData = true;
  bool SaveInventory = true;
  bool SaveCollected = true;
  bool SaveMainQuest = true;
  bool SaveSideQuests = true;
  bool SaveLastPlayedScene = true;
  bool SaveBoboPosition = true;
};
