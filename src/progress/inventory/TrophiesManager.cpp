/*
 * Keeps one record per trophy and moves it from None to Collected to CollectedAndSeen. The single
 * instance is made on first use, reads its saved states at once and outlives scene changes.
 * CatchTrophy and OnTrophySeen find the record by achievement ID, advance it by one step and pass
 * the change to DataManager; a catch also reports the new total to the AchievementManager.
 */
#include "progress/inventory/TrophiesManager.h"

#include "engine/content/Type.h"
#include "services/platform/AchievementManager.h"

ENGINE_COMPONENT(TrophiesManager);

TrophiesManager::TrophiesManager() {
  using enum Bobolulu::Achievements::Trophies;
  // Records are found by the ID, but DataManager is given the name, so a changed name would
  // address a different entry there. A trophy that isn't listed makes RecordOf fail.
  trophies = {{WALKING_BOBO, "WalkingBobo"},
              {HIDDEN_ROCK, "HiddenRock"},
              {BASKICK, "Baskick"},
              {SAM_SLIME, "SamSlime"},
              {RESISTANCE, "Resistance"},
              {GIANT_ROBOT, "GiantRobot"},
              {GIANT_TOAST, "GiantToast"},
              {BOPDUG, "BopDug"},
              {BEACH, "BoboBeach"},
              {WORMS, "Worms"},
              {ERNIE, "Ernie"},
              {ROBOT, "Robot1"},
              {MR_SUNSHINE, "MrSunshine"},
              {BOBO_LULU_1, "BoboAndLulu1"},
              {BOBO_LULU_2, "BoboAndLulu2"},
              {BOBO_LULU_3, "BoboAndLulu3"},
              {BOBO_LULU_4, "BoboAndLulu4"},
              {BOBO_LULU_5, "BoboAndLulu5"}};
}

TrophiesManager& TrophiesManager::S() {
  static engine::Ref<TrophiesManager> instance;
  if (!instance) {
    engine::Object& object = engine::Object::Create("TrophiesPersistence");
    instance = &object.Add<TrophiesManager>();
    object.KeepAcrossScenes();
    // Done before the first caller gets the instance, so nobody sees records without their saved
    // states.
    instance->RefreshPersistentStates();
  }
  return *instance;
}

void TrophiesManager::RefreshPersistentStates() {
  for (PersistentTrophy& record : trophies) record.RetrieveState();
}

// Changes only the records held here and makes no call to DataManager.
void TrophiesManager::ResetAll() {
  for (PersistentTrophy& record : trophies) record.state = TrophyState::None;
}

void TrophiesManager::CatchTrophy(const Trophy& trophy) {
  PersistentTrophy& record = RecordOf(trophy);
  // Catching a trophy again stops here, so one already seen doesn't fall back to Collected and
  // nothing is reported twice.
  if (record.state != TrophyState::None) return;
  record.state = TrophyState::Collected;
  DataManager::CollectTrophy(record.nameID);
  // The state is already set, so the count includes this trophy: the first one reports 1.
  Bobolulu::Achievements::AchievementManager::S->UpdateTrophies(TrophiesFoundCount());
}

void TrophiesManager::OnTrophySeen(const Trophy& trophy) {
  PersistentTrophy& record = RecordOf(trophy);
  // Lets only a trophy that is collected and not yet seen through; one that was never found stays
  // at None.
  if (record.state != TrophyState::Collected) return;
  record.state = TrophyState::CollectedAndSeen;
  DataManager::SeeTrophy(record.nameID);
}

// Counts whatever is not None, seen or unseen: with 18 records of which 5 are None, the result is
// 13.
int TrophiesManager::TrophiesFoundCount() const {
  return static_cast<int>(std::ssize(trophies) -
                          std::ranges::count(trophies, TrophyState::None, &PersistentTrophy::state));
}

TrophiesManager::PersistentTrophy& TrophiesManager::RecordOf(const Trophy& trophy) {
  const auto found = std::ranges::find(trophies, trophy.achievementID, &PersistentTrophy::ID);
  // Relies on Fail not returning, as the end iterator must not be dereferenced below.
  if (found == trophies.end()) engine::Fail("there is no record for the trophy '{}'", trophy.ID);
  return *found;
}
