/*
 * Plays the game on installed content with one file damaged, and expects it to refuse with a
 * BrokenContent error that names a file and line. Each entry of the table becomes one test: the
 * installed file is read, damaged in memory and handed to the engine in place of the real one. The
 * scene then runs until the refusal comes or the frames run out, which is a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "app/Installation.h"
#include "app/TemporaryFolder.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

/// One file of the installed content, damaged. Each of these once crashed the game that played on it.
struct Damage {
  std::string_view path;
  std::string_view change;  ///< "cut": the file loses its second half; else it loses `change`, or has it replaced.
  std::string_view replacement;
  std::string_view scene;  ///< Played from its start, as the game starts its first.
};

constexpr Damage damages[] = {
    {"data/main_story.yaml", "type: MainStory_SO\n", "", "01_INTRO"},
    {"data/faces/eyes.yaml", "type: EyesAsset\n", "", "01_INTRO"},
    // Once Bobo walked.
    {"prefabs/characters/legs.yaml", "legs: [Left, Right]", "legs: []", "02_VILLAGE"},
    {"data/ground.yaml", "cut", "", "02_VILLAGE"},
    {"prefabs/ground/village.yaml", "Ground: {style: ground/village}", "Ground: wrong", "SPLASH"},
    {"prefabs/ground/coop.yaml", "{style: ground/coop}", "{}", "COOP_COURSE"},
    {"prefabs/ground/cave.yaml", "cut", "", "01_INTRO"},
    {"data/hats.yaml", "cut", "", "01_INTRO"},
    {"data/inventory/hats.yaml", "type: HatsDatabase", "type: {wrong: 1}", "01_INTRO"},
    {"data/inventory/objects.yaml", "type: InventoryDatabase\n", "", "01_INTRO"},
    {"data/objects.yaml", "cut", "", "01_INTRO"},
    {"data/quests.yaml", "cut", "", "02_VILLAGE"},
    {"data/trophy_room.yaml", "type: Trophy_List\n", "", "SPLASH"},
    {"data/trophies.yaml", "cut", "", "SPLASH"},
    {"data/input/glyphs.yaml", "cut", "", "SPLASH"},
    {"prefabs/services/players.yaml", "cut", "", "SPLASH"},
    {"prefabs/npcs/talking_rock.yaml", "prefab: characters/face, ", "", "02_VILLAGE"},
};
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.path << " played from " << damage.scene; }

/// Long enough for the title to follow the splash.
constexpr int framesPlayed = 600;

// A file that can't be opened gives an empty text. Damaging that changes nothing, so the test
// stops at its check that the two texts differ.
std::string Installed(std::string_view path) {
  std::ifstream file(Installation::EngineOptions().contentDir + "/" + std::string(path));
  return {std::istreambuf_iterator<char>(file), {}};
}

// Cuts fall between lines: a file of 5 lines keeps its first 2, and a file of one line keeps
// nothing. Otherwise only the first place where the text occurs is changed.
std::string Damaged(std::string text, const Damage& damage) {
  if (damage.change == "cut") {
    const auto lines = std::ranges::count(text, '\n');
    size_t end = 0;
    for (int line = 0; line < lines / 2; ++line) end = text.find('\n', end) + 1;
    return text.substr(0, end);
  }
  const size_t at = text.find(damage.change);
  // Unchanged text tells the test that the entry and the content have drifted apart.
  if (at == std::string::npos) return text;
  return text.replace(at, damage.change.size(), damage.replacement);
}

class DamagedContent : public testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    // The errors are expected here, so they are kept out of the test's output. TearDown puts an
    // empty sink back for the tests that follow.
    Log::SetSink([](Log::Level, std::string_view) {});
  }
  void TearDown() override { Log::SetSink({}); }
};

}  // namespace

TEST_P(DamagedContent, StopsTheGameWithItsErrorsByFileAndLine) {
  const TemporaryFolder saves;
  Engine::Options options = Installation::EngineOptions();
  options.saveDir = saves.path();
  options.refuseBrokenContent = true;
  const std::string original = Installed(GetParam().path);
  const std::string damaged = Damaged(original, GetParam());
  ASSERT_NE(damaged, original) << "the damage no longer fits the file";
  // The damaged text goes in through the options, so the installed file stays as it is for the
  // other tests.
  options.extraFiles[std::string(GetParam().path)] = damaged;
  // Both the making of the engine and the frames after it are inside, as the refusal may come from
  // either.
  try {
    Engine game(std::move(options));
    game.Start(GetParam().scene);
    for (int frame = 0; frame < framesPlayed; ++frame) game.RunFrame();
    ADD_FAILURE() << "the game played on";
  } catch (const BrokenContent& refused) {
    // The place must start a line of its own after the message's first line, in the form of a
    // .yaml path, a line number and a colon.
    EXPECT_THAT(refused.what(), testing::ContainsRegex("\n[^\n:]+\\.yaml:[0-9]+: "));
  }
}

INSTANTIATE_TEST_SUITE_P(EachOnceCrashed, DamagedContent, testing::ValuesIn(damages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           // Test names may hold only letters, digits and underscores. The index
                           // keeps them unique: the first entry becomes data_main_story_0.
                           std::string name(info.param.path.substr(0, info.param.path.rfind('.')));
                           std::ranges::replace(name, '/', '_');
                           return fmt::format("{}_{}", name, info.index);
                         });
