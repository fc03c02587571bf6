#include <SDL.h>

#include <random>

#include "app/CommandLine.h"
#include "app/Installation.h"
#include "app/MainLoop.h"
#include "engine/scene/Scenes.h"

namespace {

int Play(const std::string& saveDir) {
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

/// A player who started the game from a menu sees no terminal. A message box needs no GL, and without a display it
/// fails at once.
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
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Bobolulu", shown.c_str(), nullptr);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): declaring the options only throws for a mistake in this file.
int main(int argc, char** argv) {
  std::string saveDir = Installation::defaultSaveDir();
  CLI::App app("Bobolulu, an adventure on two long legs", "bobolulu");
  app.set_version_flag("--version", "bobolulu " + Installation::version());
  app.add_option("--save-dir", saveDir, "Where progress and settings are kept")
      ->type_name("DIR")
      ->capture_default_str();
  if (const std::optional<int> exitCode = ParseCommandLine(app, argc, argv)) return *exitCode;
  return ExitCodeOf(app, [&] { return Play(saveDir); }, ShowFatalError);
}
