#pragma once

#include <vector>

#include "progress/inventory/Trophy.h"

/// Which trophies are found and seen. It reads the data store once, and from then on writes to both.
class TrophiesManager : public engine::Component {
 public:
  struct PersistentTrophy {
    void RetrieveState() { state = DataManager::GetTrophyState(nameID); }

    Bobolulu::Achievements::Trophies ID;
    const char* nameID;  ///< Saves know it by this.
    TrophyState state = TrophyState::None;
  };

  /// Made on first use, and kept for the run.
  static TrophiesManager& S();
  TrophiesManager();

  void RefreshPersistentStates();
  /// Forgets them all, without touching the data store.
  void ResetAll();
  TrophyState GetTrophyState(const Trophy& trophy) { return RecordOf(trophy).state; }
  void CatchTrophy(const Trophy& trophy);
  void OnTrophySeen(const Trophy& trophy);
  int TrophiesFoundCount() const;
  bool HasFoundEveryTrophy() const { return TrophiesFoundCount() == std::ssize(trophies); }

  std::vector<PersistentTrophy> trophies;

 private:
  PersistentTrophy& RecordOf(const Trophy& trophy);
};
