#include <iostream>
#include <random>

#include "app/CommandLine.h"
#include "app/Installation.h"
#include "app/MainLoop.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Scenes.h"

namespace {

/// A second game on the same saves would overwrite the first one's. The player may have started it from a menu, with
/// no terminal to read, so it says so in a box too.
std::optional<engine::FolderLock> LockSaves(const std::string& saveDir) {
  try {
    return Installation::LockSaveDir(saveDir);
  } catch (const engine::GameError& error) {
    std::cerr << "bobolulu: " << error.what() << '\n';
    engine::ShowErrorBox(
        "波波露露 Bobolulu",
        fmt::format("波波露露已经开着了，请先关掉那一个。\nBobolulu is already running: close it first.\n\n{}",
                    saveDir));
    return std::nullopt;
  }
}

int Play(const std::string& saveDir) {
  const std::optional<engine::FolderLock> saves = LockSaves(saveDir);
  if (!saves) return 1;
  engine::Engine::Options options = Installation::EngineOptions();
  options.saveDir = saveDir;
  options.display = engine::Engine::Display::Window;
  options.seed = std::random_device()();
  options.refuseBrokenContent = true;
  engine::Engine game(std::move(options));
  if (engine::Scenes::names().empty()) engine::Fail("the content lists no scene");
  game.Start(engine::Scenes::names().front());
  PlayInRealTime(game, [&] {
    game.RunFrame();
    return true;
  });
  return 0;
}

/// What ends the game goes in a box too, for a player with no terminal. A box needs no GL.
void ShowFatalError(const std::string& message) {
  constexpr int mostLines = 12;
  std::string shown;
  int lines = 0;
  for (const char c : message) {
    if (c == '\n' && ++lines == mostLines) break;
    shown += c;
  }
  if (lines == mostLines) shown += fmt::format("\n… and {} more", std::ranges::count(message, '\n') - mostLines + 1);
  if (!shown.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
  engine::ShowErrorBox("波波露露 Bobolulu", shown);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): declaring the options only throws for a mistake in this file.
int main(int argc, char** argv) {
  std::string saveDir;
  CLI::App app("Bobolulu, an adventure on two long legs", "bobolulu");
  app.set_version_flag("--version", "bobolulu " + Installation::version());
  app.add_option("--save-dir", saveDir, "Where progress and settings are kept")
      ->type_name("DIR")
      ->default_str("$XDG_DATA_HOME/bobolulu");
  if (const std::optional<int> exitCode = ParseCommandLine(app, argc, argv)) return *exitCode;
  return ExitCodeOf(
      app, [&] { return Play(saveDir.empty() ? Installation::defaultSaveDir() : saveDir); }, ShowFatalError);
}
