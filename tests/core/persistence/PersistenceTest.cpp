/*
 * Drives saving from end to end in a test world whose save directory is a temporary folder. Values
 * go in through the static managers, SlotManager writes them, and Restart builds a new world on
 * the same folder to see what comes back. The damage tests go beneath that, overwriting either the
 * entry under dataKey or the whole file named by SteamPlayerPrefs::saveFileName. The later tests
 * take single pieces by themselves: blocks, slot copies, trophy states, number parsing, file moves
 * and the inventory stack. A value that should outlast Restart has to be saved first.
 */
#include <filesystem>

#include "core/GameManager.h"
#include "core/persistence/CustomPlayerPrefs.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/FileWebGL.h"
#include "core/persistence/InventoryStack.h"
#include "core/persistence/SaveBool.h"
#include "core/persistence/Serialization.h"
#include "core/persistence/Settings.h"
#include "core/persistence/ShouldIExist.h"
#include "core/persistence/SlotManager.h"
#include "core/persistence/SlotSaver.h"
#include "core/persistence/SteamPlayerPrefs.h"
#include "engine/base/Hash.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Flame starts inactive, and the two CheckBlock entries on "lit" differ only in their argument.
// Finding Flame active after a load therefore shows that the stored "lit" was read and the
// matching event was run.
constexpr std::string_view savingScene = R"(
- {name: Saves, components: {SlotManager: {}, ObjectManager: {}}, children: [{name: Data, components: {DataManager: {}}}]}
- {name: Rock, components: {ShouldIExist: {}}}
- {name: Chair, components: {ObjectTest: {}, SerializationTest: {objects: [.]}}}
- name: Lamp
  components:
    SaveBool_StateManager:
      CheckBlock:
        - {saveBool: {ID: lit}, Event: {target: Flame, action: SetActive, argument: true}}
        - {saveBool: {ID: lit}, Event: {target: Flame, action: SetActive, argument: false}}
  children: [{name: Flame, active: false}]
)";
// The entry that holds slot 0's DataManager values as text. A copy to slot "1" has the same path
// with slot_1 in it.
const std::string dataKey = "savegame/slot_0/global/Data.dat";

class PersistenceTest : public testing::Test {
 protected:
  PersistenceTest() { Restart(); }

  /// Only what reached the disk survives this.
  void Restart() {
    // The old world goes before the next one is built, so no two worlds ever use the folder at
    // once.
    world_.reset();
    world_.emplace(TestWorld::Options{.saveDir = folder_.path()});
    world_->LoadText(savingScene);
  }
  // Default parameters cover data values, object states and settings, as the first test shows,
  // where SavingParameters::None() picks no part.
  static bool SaveAll() { return SlotManager::S->Save({}); }

  // Declared before world_, so it is destroyed after it and the folder outlasts every world that
  // writes there.
  TemporaryFolder folder_;
  std::optional<TestWorld> world_;
};

TEST_F(PersistenceTest, EveryKindOfSavedValueSurvivesARestart) {
  DataManager::Set("lit", true);
  DataManager::Set("count", -3);
  DataManager::Set("score", Persistence::Vector3(1, 2.5f, 3));
  DataManager::Set<std::string>("name", "波波");
  DataManager::SetPuzzle(12, true);
  DataManager::CollectTrophy("egg");
  GameManager::CurrentSlot().MainStoryIndex = 7;
  Settings::S().resolution = {800, 600};
  world_->Get<ShouldIExist>("/Rock").IDoExist = false;
  world_->Find("/Chair").transform().SetPosition({1, 2, 3});
  ASSERT_TRUE(SaveAll());
  // Changed after the save, so Restart has to bring back -3 and not 99.
  DataManager::Set("count", 99);
  Restart();

  EXPECT_EQ(DataManager::Get<int>("count"), -3);
  EXPECT_EQ(DataManager::Get<Persistence::Vector3>("score"), Vec3(1, 2.5f, 3));
  EXPECT_EQ(DataManager::Get<std::string>("name"), "波波");
  // "name" holds text, so asking for an int gives the caller's fallback of 5 and no conversion.
  EXPECT_EQ(DataManager::Get("name", 5), 5);
  EXPECT_TRUE(DataManager::GetPuzzle(12));
  EXPECT_EQ(DataManager::GetTrophyState("egg"), TrophyState::Collected);
  EXPECT_EQ(GameManager::CurrentSlot().MainStoryIndex, 7);
  EXPECT_EQ(Settings::S().resolution, Vec2i(800, 600));
  EXPECT_FALSE(world_->Find("/Rock").active());
  EXPECT_EQ(world_->Find("/Chair").transform().position(), Vec3(1, 2, 3));
  EXPECT_TRUE(world_->Find("/Lamp/Flame").active());
}

TEST_F(PersistenceTest, ASaveWritesOnlyTheChosenPartsAndTheSlot) {
  DataManager::Set("count", 1);
  GameManager::CurrentSlot().CurrentHat = 4;
  // With no part chosen Save returns false and creates no slot. One part is enough to make it
  // write, and the slot's own fields such as CurrentHat go along, while "count" belongs to a part
  // left out and reads as 0 afterwards.
  SavingParameters parts = SavingParameters::None();
  EXPECT_FALSE(SlotManager::S->Save(parts));
  EXPECT_TRUE(Slot::GetAvailableSlots().empty());

  parts.SaveBoboPosition = true;
  EXPECT_TRUE(SlotManager::S->Save(parts));
  Restart();
  EXPECT_EQ(GameManager::CurrentSlot().CurrentHat, 4);
  EXPECT_EQ(DataManager::Get<int>("count"), 0);
}

TEST_F(PersistenceTest, ASaveThatTheDiskRefusesSaysSo) {
  // A directory cannot be opened as a file for writing, so one that sits on the name of the new
  // store file makes the write fail.
  std::filesystem::create_directory(folder_.path() + "/store.json.new");
  EXPECT_FALSE(SaveAll());
  EXPECT_TRUE(world_->Logged("Could not save"));
}

// This serializes without trouble but names a class "Bobo", so the fault shows only once the
// decoded text is turned into objects.
const Value unknownClass{Value::Map{{"Data", {Value::List{{std::string("Bobo")}, {Value::Map{}}}}}}};

TEST_F(PersistenceTest, ADamagedBlockGivesDefaultsAndOutlivesTheNextSave) {
  DataManager::Set("count", 1);
  SaveAll();
  const std::string good = CustomPlayerPrefs::GetString(dataKey);
  // Three depths of damage: text cut eight characters short, text that is no block at all, and a
  // sound block with a class that cannot be found.
  for (const std::string& damaged :
       {good.substr(0, good.size() - 8), std::string("?"), *Serialization::Serialize(unknownClass)}) {
    CustomPlayerPrefs::SetString(dataKey, damaged);
    CustomPlayerPrefs::Save();
    // With no good save before it to go back to.
    std::filesystem::remove(folder_.path() + "/store.previous.json");
    Restart();
    EXPECT_EQ(DataManager::Get<int>("count"), 0);
    SaveAll();
    Restart();
    // The key carries a hash of the damaged text, so each of the three gets an entry of its own.
    // It is looked up after a further save and restart, which must not have replaced it.
    EXPECT_EQ(CustomPlayerPrefs::GetString(fmt::format("{}.damaged-{:08x}", dataKey, StableHash(damaged))), damaged);
  }
}

TEST_F(PersistenceTest, ASaveFileDamagedInsideGivesWayToTheSaveBeforeIt) {
  SaveAll();
  const std::string file = FileWebGL::ReadAllText(SteamPlayerPrefs::saveFileName);
  const std::string damagedFile[] = {"AAAA", file.substr(0, file.size() - 8)};
  int count = 0;
  for (const std::string& damaged : damagedFile) {
    // The count rises each round, so the value found must come from this round's save and not from
    // an older one.
    DataManager::Set("count", ++count);
    SaveAll();
    FileWebGL::WriteAllText(SteamPlayerPrefs::saveFileName, damaged);
    Restart();
    EXPECT_EQ(DataManager::Get<int>("count"), count) << damaged;
    // Saving again after the recovery shows that the recovered state can be written and read like
    // any other.
    SaveAll();
    Restart();
    EXPECT_EQ(DataManager::Get<int>("count"), count) << damaged;
  }
  DataManager::Set("count", ++count);
  SaveAll();
  // Here the file itself is intact and only one block in it is bad, yet the load must still go
  // back to the save before.
  CustomPlayerPrefs::SetString(dataKey, *Serialization::Serialize(unknownClass));
  CustomPlayerPrefs::Save();
  Restart();
  EXPECT_EQ(DataManager::Get<int>("count"), count) << "a block damaged inside counts too";
  // Two damaged files from the loop and one damaged block make three copies, numbered from 1.
  for (int kept = 1; kept <= 3; ++kept) {
    EXPECT_TRUE(std::filesystem::exists(fmt::format("{}/store.damaged-{}.json", folder_.path(), kept))) << kept;
  }
}

TEST_F(PersistenceTest, ADamagedSaveFileOutlivesTheNextSave) {
  // No SaveAll comes before the damage here, so the test is about keeping the unreadable text,
  // under a name made from its hash.
  FileWebGL::WriteAllText(SteamPlayerPrefs::saveFileName, "AAAA");
  Restart();
  SaveAll();
  Restart();
  EXPECT_EQ(FileWebGL::ReadAllText(fmt::format("BoboluluSaveFile.damaged-{:08x}", StableHash("AAAA"))), "AAAA");
}

TEST_F(PersistenceTest, AStoredFieldOfAnotherNameOrTypeIsSkipped) {
  PersistentAttributes state;
  // "Gone" matches no field and is logged, HouseID gets text where it needs a number and stays at
  // -1, and CurrentHat fits and becomes 2. One bad entry does not keep the others from loading.
  state.Fields = {{"Gone", {true}}, {"HouseID", {std::string("seven")}}, {"CurrentHat", {int64_t{2}}}};
  Slot slot;
  slot.SetPersistentState(state);
  EXPECT_EQ(slot.HouseID, -1);
  EXPECT_EQ(slot.CurrentHat, 2);
  EXPECT_TRUE(world_->Logged("Gone"));
}

TEST_F(PersistenceTest, ABlockKeepsTheFirstOfAnIdAndDropsStatesThatNobodyRegistered) {
  ShouldIExist& rock = world_->Get<ShouldIExist>("/Rock");
  PersistentBlock block("block");
  EXPECT_TRUE(block.Register(&rock));
  EXPECT_FALSE(block.Register(&rock));
  block.Save();
  EXPECT_EQ(PersistentBlock::Debug_Print("block"), "'Rock' =>\n\t{ [IDoExist] => {True}| }\n");
  // The brace moves to its own line, its content is indented, and the closing bar turns into a
  // comma and a line break.
  EXPECT_EQ(StringFormatter::Prettify("[a] => {1}|"), "[a] => \n{\n|   1\n},\n");

  // Nobody registers with this second block of the same name. Load still succeeds, but Rock's
  // state finds no taker, so the next Save leaves it out.
  PersistentBlock emptier("block");
  EXPECT_TRUE(emptier.Load());
  emptier.Save();
  EXPECT_TRUE(PersistentBlock::Enumerate("block").empty());
}

TEST_F(PersistenceTest, SlotsAreCopiedDeletedAndRestoredWithTheirBlocks) {
  Slot& slot = GameManager::CurrentSlot();
  slot.MainStoryIndex = 3;
  SaveAll();
  const std::string data = CustomPlayerPrefs::GetString(dataKey);
  // Taken before Delete, the snapshot must hold the slot's blocks as well as its fields, since
  // ToSlot brings back the entry under dataKey.
  const SerializableSlot snapshot = SerializableSlot::From(slot);

  // The copy gets the data block but a MainStoryIndex of -1, not the 3 of its source. Only the
  // snapshot restores the 3.
  EXPECT_EQ(slot.CopyTo("1")->MainStoryIndex, -1);
  EXPECT_EQ(CustomPlayerPrefs::GetString("savegame/slot_1/global/Data.dat"), data);
  slot.Delete();
  EXPECT_FALSE(CustomPlayerPrefs::HasKey(dataKey));
  EXPECT_THAT(Settings::S().SlotNames, testing::ElementsAre("1"));
  EXPECT_EQ(snapshot.ToSlot()->MainStoryIndex, 3);
  EXPECT_EQ(CustomPlayerPrefs::GetString(dataKey), data);
  EXPECT_EQ(Slot::GetAvailableSlots().size(), 2);
}

TEST_F(PersistenceTest, ATrophyMovesOnOneStateAtATime) {
  // Seeing needs a collected trophy, and collecting fails once it has been seen. Setting None
  // leaves no entry behind, so Remove finds nothing to take away.
  EXPECT_FALSE(DataManager::SeeTrophy("egg"));
  EXPECT_TRUE(DataManager::CollectTrophy("egg"));
  EXPECT_TRUE(DataManager::SeeTrophy("egg"));
  EXPECT_FALSE(DataManager::CollectTrophy("egg"));
  DataManager::SetTrophy("egg", TrophyState::None);
  EXPECT_FALSE(DataManager::Remove("_trophy_egg"));
}

TEST_F(PersistenceTest, NumbersAreStoredAsTextAndReadLeniently) {
  CustomPlayerPrefs::SetFloat("n", 0.8f);
  EXPECT_EQ(CustomPlayerPrefs::GetString("n"), "0.8");
  // Spaces, a plus sign, thousands commas, exponents and brackets for a negative number are
  // accepted. A fraction, a value beyond int such as 3000000000, "nan", other text and empty text
  // give the fallback of 9.
  const std::pair<const char*, int> cases[] = {{"-3", -3},    {" +1,200 ", 1200}, {"(5)", -5},
                                               {"2e3", 2000}, {"1.5", 9},         {"3000000000", 9},
                                               {"nan", 9},    {"x", 9},           {"", 9}};
  for (const auto& [text, number] : cases) {
    CustomPlayerPrefs::SetString("n", text);
    EXPECT_EQ(CustomPlayerPrefs::GetInt("n", 9), number) << text;
  }
}

TEST_F(PersistenceTest, MovingAndCopyingFilesNeverLosesOne) {
  FileWebGL::WriteAllText("a", "first");
  FileWebGL::OpenWrite("b") << "second";
  // A move onto itself and the three refused calls after it must all leave "a" as it was. Copy
  // with false refuses to replace a file, whereas Move further down does replace "a".
  FileWebGL::Move("a", "a");
  EXPECT_THROW(FileWebGL::Move("missing", "a"), GameError);
  EXPECT_THROW(FileWebGL::Copy("missing", "a", true), GameError);
  EXPECT_THROW(FileWebGL::Copy("b", "a", false), GameError);
  EXPECT_EQ(FileWebGL::ReadAllText("a"), "first");

  FileWebGL::Move("b", "a");
  EXPECT_EQ(FileWebGL::OpenRead("a").str(), "second");
  EXPECT_FALSE(FileWebGL::Exists("b"));
}

// Saves are found by the key made from the file name, so a different result here would leave
// existing saves unfound.
TEST(SaveFileKey, NeverChanges) {
  EXPECT_EQ(FileWebGL::ReformatKey(SteamPlayerPrefs::saveFileName), "00000010-b0a0-1020-4c6e-80524ceed2e1");
}

TEST(InventoryStack, GivesBackTheLatestNameFirst) {
  InventoryStack<> stack;
  stack.Add("egg", "a");
  stack.Add("egg", "b");
  // A repeated name is refused and not counted, so the count stays at 2. When the last name goes,
  // the item's entry goes with it, and a further Remove returns an empty result.
  EXPECT_FALSE(stack.Add("egg", "a"));
  EXPECT_EQ(stack.Count("egg"), 2);
  EXPECT_EQ(stack.Remove("egg"), "b");
  EXPECT_EQ(stack.Remove("egg"), "a");
  EXPECT_TRUE(stack.Entries().empty());
  EXPECT_FALSE(stack.Remove("egg"));
}

}  // namespace
