/*
 * Runs the built programs as a player or developer would, from a shell, and judges them by their
 * exit code, output and files. The developer's program is tried for repeatable runs, for what it
 * reports and for its content check. The game is tried where it can't start: with no display, or
 * on saves already in use. The last tests cover the choice of the save folder and an installation
 * into a temporary prefix.
 */
#include <filesystem>

#include "app/Installation.h"
#include "engine/platform/FolderLock.h"
#include "support/Programs.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

/// Not even for a message box, which would wait for a click. A game that played on unseen is ended after a while. The
/// runtime folder spares a line from the library that looks for a Wayland display.
constexpr const char* noDisplayAtAll = "timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=\"$PWD\"";

class ProgramsTest : public testing::Test, protected Programs {
 protected:
  using Programs::Run;
};

TEST_F(ProgramsTest, TheSameSeedAndInputGiveTheSameGameWithAndWithoutDrawing) {
  // Each line gives a frame, an action and its new value, so a press needs a second line to let
  // go. What follows a # is ignored.
  Write("keys", "60 Horizontal 1  # past the villagers\n100 Action 1\n101 Action 0\n150 Jump 1\n151 Jump 0\n");
  const std::string run = "bobolulu-dev run --scene workshop/folk --input keys --frames 500";
  const json blind = Run(run).summary();
  EXPECT_EQ(blind["frames"], 500);
  // Saving a picture makes the game draw, which must not change its course.
  EXPECT_EQ(blind["hash"], Run(run + " --shot last.png").summary()["hash"]);
  // Without this a hash that never changed would pass the line above.
  EXPECT_NE(blind["hash"], Run(run + " --seed 2").summary()["hash"]);
  // These are the first four bytes of any PNG file.
  EXPECT_THAT(Read("last.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(ProgramsTest, ARunStartsWhereItIsToldAndReportsWhatItWatches) {
  const Outcome outcome = Run("bobolulu-dev run --scene workshop/folk --story 7 --at -20,1.5 --frames 3 --watch /Bobo");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.summary()["story"], 7);
  // What is watched comes out as one JSON object a line, ahead of the summary, so the first line
  // shows Bobo near the place given by --at.
  const json first = json::parse(outcome.out.substr(0, outcome.out.find('\n')));
  EXPECT_EQ(first["path"], "/Bobo");
  EXPECT_NEAR(first["x"].get<double>(), -20, 0.01);
}

TEST_F(ProgramsTest, TheCheckPrintsEveryErrorWithItsPlace) {
  const std::filesystem::path content = std::filesystem::canonical(Installation::EngineOptions().contentDir);
  // The check wants a whole content folder, so the two bad files are added to a copy and the
  // installed content stays clear of them.
  std::filesystem::copy(content, PathOf("content"), std::filesystem::copy_options::recursive);
  Write("content/prefabs/bad.yaml", "name: Bad\ncomponents:\n  Body: {mas: 1}\n");
  Write("content/art/bad.svg", "<svg viewBox='0 0 1 1'>\n<blob/>\n</svg>");
  const Outcome outcome = Run("bobolulu-dev check --content content");
  EXPECT_EQ(outcome.exitCode, 1);
  // Both must be listed, so the first error can't end the check. The numbers point at the misspelt
  // 'mas' in the third line and the unknown 'blob' in the second.
  EXPECT_THAT(outcome.out, testing::AllOf(HasSubstr("prefabs/bad.yaml:3: "), HasSubstr("art/bad.svg:2: ")));
}

TEST_F(ProgramsTest, WhatCannotWorkEndsWithOneClearMessage) {
  // The comment line counts too, which is why the error is expected at keys:2.
  Write("keys", "# a comment\n5 Fly 1\n");
  // A command line that is itself wrong ends with 2, and one that is well formed but can't be
  // carried out ends with 1.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"bobolulu --no-such-option", 2, "Usage:"},
      {"bobolulu-dev run --frames 1", 2, "--scene"},
      {"bobolulu-dev run --scene ../layers", 1, "there is no scene"},
      {"bobolulu-dev run --scene SPLASH --input keys", 1, "keys:2: there is no action 'Fly'"},
      {"bobolulu-dev check --content nowhere", 1, "no game content"},
  };
  for (const auto& [command, exitCode, message] : cases) {
    const Outcome outcome = Run(command);
    EXPECT_EQ(outcome.exitCode, exitCode) << command;
    EXPECT_THAT(outcome.err, HasSubstr(message)) << command;
  }
  // SDL would fall back on a driver that shows nothing, and the game would play unseen for ever.
  const Outcome noDisplay = Run("bobolulu --save-dir saves", noDisplayAtAll);
  // This also tells a refusal from a game that played on, since timeout ends with 124 when it has
  // to stop the program.
  EXPECT_EQ(noDisplay.exitCode, 1);
  EXPECT_THAT(noDisplay.err, HasSubstr("no display"));
  // One line in all: neither a library's own complaint nor a second message may come with it.
  EXPECT_EQ(std::ranges::count(noDisplay.err, '\n'), 1) << noDisplay.err;
}

TEST_F(ProgramsTest, ASecondGameOnTheSameSavesSaysSoAndTouchesNothing) {
  std::filesystem::create_directory(PathOf("saves"));
  Write("saves/store.json", "as the first game left it");
  // The test itself holds the lock in place of a first game, for as long as this object lives.
  const engine::FolderLock first(PathOf("saves"));
  ASSERT_TRUE(first.held());
  // With no desktop to show its box on, it says so on the terminal alone.
  for (const char* command : {"bobolulu --save-dir saves", "bobolulu-dev run --scene SPLASH --save-dir saves"}) {
    const Outcome second = Run(command, "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(second.exitCode, 1) << command;
    EXPECT_THAT(second.err, HasSubstr("another Bobolulu is already playing on the saves in saves")) << command;
  }
  EXPECT_EQ(Read("saves/store.json"), "as the first game left it");
  // Still the store alone: neither the lock nor the refused programs leave a file in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PathOf("saves")), {}), 1);
}

// The first absolute path wins, and an empty or relative one is passed over. With "data" and
// "/home/bo" the data home is skipped, and the folder becomes .local/share/bobolulu under
// /home/bo. If none of the three is absolute there is no folder at all.
TEST(SaveDir, FollowsTheDataHomeThenTheHomeFolderAndNeverAFolderRelativeToWhereTheGameStarted) {
  const std::tuple<const char*, const char*, const char*, std::optional<std::string>> cases[] = {
      {"/data", "/home/bo", "/home/lu", "/data/bobolulu"},
      {"data", "/home/bo", "/home/lu", "/home/bo/.local/share/bobolulu"},
      {"", "", "/home/lu", "/home/lu/.local/share/bobolulu"},
      {"", "home", "/home/lu", "/home/lu/.local/share/bobolulu"},
      {"data", "home", "", std::nullopt},
      {"", "", "", std::nullopt},
  };
  for (const auto& [dataHome, home, userHome, folder] : cases) {
    const std::optional<std::filesystem::path> chosen = Installation::SaveDirFrom(dataHome, home, userHome);
    // Turned into text first, so that a missing folder can be compared with a missing expectation.
    EXPECT_EQ(chosen ? std::optional(chosen->string()) : std::nullopt, folder) << dataHome << " " << home;
  }
}

TEST_F(ProgramsTest, AnInstalledGameFindsItsContentFromAnywhereAndBringsItsDesktopEntryAndManual) {
  const std::string prefix = PathOf("usr");
  const std::string install = fmt::format("cmake --install '{}' --prefix '{}' >'{}' 2>&1",
                                          Installation::programDir().string(), prefix, PathOf("install.log"));
  // The output went to a log, which is shown here if the installation fails.
  ASSERT_EQ(std::system(install.c_str()), 0) << Read("install.log");
  const std::string entry = Read("usr/share/applications/bobolulu.desktop");
  EXPECT_THAT(entry, testing::AllOf(HasSubstr("\nExec=bobolulu\n"), HasSubstr("\nIcon=bobolulu\n")));
  EXPECT_THAT(Read("usr/share/icons/hicolor/scalable/apps/bobolulu.svg"), testing::StartsWith("<svg"));
  EXPECT_THAT(Read("usr/share/metainfo/org.bobolulu.bobolulu.metainfo.xml"),
              HasSubstr("<launchable type=\"desktop-id\">bobolulu.desktop</launchable>"));
  EXPECT_THAT(Read("usr/share/man/man6/bobolulu.6"), HasSubstr("\"Bobolulu " + Installation::version() + "\""));
  // The sounds' sources stay behind: the game reads only what was rendered from them.
  for (const auto& file : std::filesystem::recursive_directory_iterator(PathOf("usr/share/bobolulu"))) {
    EXPECT_THAT(file.path().extension().string(), testing::Not(testing::AnyOf(".abc", ".sox"))) << file.path();
  }
  EXPECT_TRUE(std::filesystem::exists(PathOf("usr/share/bobolulu/audio/music/title.ogg")));

  // Without a display it gets as far as the window, which it opens once the content is read.
  const std::string game = fmt::format("cd / && {} '{}/bin/bobolulu' --save-dir '{}' 2>'{}'", noDisplayAtAll, prefix,
                                       PathOf("saves"), PathOf("err"));
  // Started from the root folder, the program can't find its content by a path relative to where
  // it stands. It must fail for want of a display, without a word about content.
  EXPECT_NE(std::system(game.c_str()), 0);
  EXPECT_THAT(Read("err"), testing::AllOf(HasSubstr("no display"), testing::Not(HasSubstr("content"))));
}

}  // namespace
