/*
 * Keeps the state of puzzles and trophies as entries of one dictionary, saved in the global slot's
 * "Data" block. The static methods build a key and work through the instance in `S`, so they need
 * `OnCreate` to have run, and that needs the `SlotManager`.
 */
#include "core/persistence/DataManager.h"

#include "core/Tiers.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Type.h"

using namespace engine;

namespace {

// The save holds these keys, such as "_puzzle_7", so a changed prefix would lose sight of entries
// already saved.
std::string PuzzleKey(int puzzleID) { return fmt::format("_puzzle_{}", puzzleID); }
std::string TrophyKey(const std::string& trophyID) { return "_trophy_" + trophyID; }

// Moves only from exactly `from`: collecting twice returns false the second time, and a seen
// trophy cannot fall back to collected.
bool AdvanceTrophy(const std::string& trophyID, TrophyState from, TrophyState to) {
  if (DataManager::GetTrophyState(trophyID) != from) return false;
  DataManager::SetTrophy(trophyID, to);
  return true;
}

}  // namespace

void DataManager::Describe(Type<DataManager>& type) {
  // It follows the slot's manager directly, so that the other managers can use it when they are created.
  type.Order(Tier::SaveSlot).Saved("_dictionary", &DataManager::_dictionary);
}
ENGINE_COMPONENT(DataManager);

void DataManager::OnCreate() {
  Block = SlotManager::S->InstantiatePersistentBlock(Slot::Global, "Data", true);
  Block.Register(this);
  Block.Load();
  // Set last, when the block is registered and loaded.
  S = this;
}

void DataManager::Load() {
  S->Block.Load();
  S->_loaded = true;
}

Value::Map& DataManager::entries() {
  if (!S->_loaded) Load();
  return S->_dictionary;
}

void DataManager::SetPuzzle(int puzzleID, bool done) {
  if (done) return Set(PuzzleKey(puzzleID), true);
  // An unsolved puzzle has no entry, and `GetPuzzle` falls back to false. Trophies treat `None`
  // the same way.
  Remove(PuzzleKey(puzzleID));
}

bool DataManager::GetPuzzle(int puzzleID) { return Get(PuzzleKey(puzzleID), false); }

TrophyState DataManager::GetTrophyState(const std::string& trophyID) {
  return Get(TrophyKey(trophyID), TrophyState::None);
}

void DataManager::SetTrophy(const std::string& trophyID, TrophyState state) {
  if (state != TrophyState::None) return Set(TrophyKey(trophyID), state);
  Remove(TrophyKey(trophyID));
}

bool DataManager::CollectTrophy(const std::string& trophyID) {
  return AdvanceTrophy(trophyID, TrophyState::None, TrophyState::Collected);
}

bool DataManager::SeeTrophy(const std::string& trophyID) {
  return AdvanceTrophy(trophyID, TrophyState::Collected, TrophyState::CollectedAndSeen);
}
