/*
 * Carries out the developer commands, each on an Engine built from DevOptions. Every command makes
 * its temporary save folder before the engine, so the engine is destroyed first and the folder is
 * removed after it. Results go to stdout, as JSON lines for Run, and the exit code is 1 if any
 * fault was logged along the way. Run plays frames either as fast as it can or, with a window, at
 * the pace of PlayInRealTime; both go through the same runFrame lambda.
 */
#include "app/DevCommands.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/InputScript.h"
#include "app/Installation.h"
#include "app/MainLoop.h"
#include "app/TemporaryFolder.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/LevelMap.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;

/// Without `--frames`, a run goes on this long after its last input.
constexpr int defaultExtraFrames = 120;

// The common ground of all commands: broken content is refused here, and Check alone lifts that
// again.
Engine::Options DevOptions(Engine::Display display, const std::string& saveDir) {
  Engine::Options options = Installation::EngineOptions();
  options.display = display;
  options.saveDir = saveDir;
  options.workshop = true;
  options.refuseBrokenContent = true;
  return options;
}

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The indent of -1 keeps the object on one line, and invalid UTF-8 is replaced, where the default
// handler would throw.
void PrintLine(const Json& line) { fmt::print("{}\n", line.dump(-1, ' ', false, Json::error_handler_t::replace)); }

// An empty path gives a script without lines. The stream may close on return, because the
// InputScript constructor reads it to its end.
InputScript ReadScript(const std::string& path) {
  if (path.empty()) return {};
  std::ifstream file(path);
  if (!file) Fail("can't read {}", path);
  return {file, path};
}

// Looks each path up anew in every frame, so an object may appear or vanish during the run; while
// it is missing, no line is printed for it.
void PrintWatched(const std::vector<std::string>& paths, size_t frame) {
  for (const std::string& path : paths) {
    const Object* object = Scenes::Find(path);
    if (!object) continue;
    const Vec2 position = object->transform().position2();
    PrintLine({{"frame", frame}, {"path", path}, {"x", position.x}, {"y", position.y}});
  }
}

// Takes the times by value because it sorts them. With no frames, mean and percentile are 0
// instead of a division by zero; with 200, the percentile is element 199 * 99 / 100 = 197.
void PrintSummary(double loadMs, std::vector<double> frameMs) {
  const size_t count = frameMs.size();
  std::ranges::sort(frameMs);
  PrintLine({{"scene", Scenes::active().name()},
             {"story", CurrentStoryIndex()},
             {"frames", count},
             {"faults", Log::faultCount()},
             {"hash", fmt::format("{:016x}", HashOfGameState())},
             {"load_ms", loadMs},
             {"frame_ms_mean", count ? std::reduce(frameMs.begin(), frameMs.end()) / static_cast<double>(count) : 0},
             {"frame_ms_p99", count ? frameMs[(count - 1) * 99 / 100] : 0}});
}

int ExitCode() { return Log::faultCount() > 0 ? 1 : 0; }

}  // namespace

int DevCommands::Check(const std::string& contentDir, bool listUnused) {
  // Set before the engine is built, so that faults logged while it loads are printed too.
  Log::SetSink([](Log::Level level, std::string_view text) {
    if (level == Log::Level::Fault) fmt::print("{}\n", text);
  });
  const TemporaryFolder saves;
  Engine::Options options = DevOptions(Engine::Display::None, saves.path());
  if (!contentDir.empty()) options.contentDir = contentDir;
  options.refuseBrokenContent = false;  // to list every error
  const Engine game(std::move(options));
  // The check runs whether or not the unused types are to be listed: its faults are what decide
  // the exit code.
  for (const std::string& type : CheckContent()) {
    if (listUnused) fmt::print("unused: {}\n", type);
  }
  return ExitCode();
}

int DevCommands::Map(const StartPoint& start, const std::string& pngFile) {
  const TemporaryFolder saves;
  Engine game(DevOptions(Engine::Display::Offscreen, saves.path()));
  start.Enter(game);
  game.RunFrame();
  SaveLevelMap(pngFile);
  return ExitCode();
}

int DevCommands::Benchmark(const BenchmarkOptions& options) {
  const TemporaryFolder saves;
  RunBenchmark(DevOptions(options.drawing ? Engine::Display::Offscreen : Engine::Display::None, saves.path()), options);
  return ExitCode();
}

int DevCommands::Run(const RunOptions& options) {
  using enum Engine::Display;
  const TemporaryFolder freshSaves;
  // A window wins over a shot: with both, the shot is taken from the windowed run. Without either,
  // nothing needs a picture and no display is made.
  Engine::Options engineOptions = DevOptions(options.window             ? Window
                                             : options.shotFile.empty() ? None
                                                                        : Offscreen,
                                             options.saveDir.empty() ? freshSaves.path() : options.saveDir);
  engineOptions.seed = options.seed;
  if (!options.contentDir.empty()) engineOptions.contentDir = options.contentDir;
  // Taken before the engine can touch the saves, and declared before it, so the lock is held until
  // the engine is gone. It reads saveDir, so it must also come before the options are moved away.
  const FolderLock saves = Installation::LockSaveDir(engineOptions.saveDir);
  Engine game(std::move(engineOptions));
  InputScript script = ReadScript(options.inputFile);
  DebugDraw::SetShown(options.start.scene.starts_with("workshop/"));
  const double loadMs = MillisecondsOf([&] { options.start.Enter(game); });

  const int unlimited = std::numeric_limits<int>::max();
  // If the last input is at frame 300, a run without a window plays 420 frames, numbered 0 to 419.
  // A window stays open until the game quits, unless a count is given.
  const size_t frames = options.frames.value_or(options.window ? unlimited : script.lastFrame() + defaultExtraFrames);
  std::vector<double> frameMs;
  const auto runFrame = [&] {
    // The number of recorded times doubles as the number of the next frame. The test comes first,
    // so a count of 0 plays nothing, and returning false also ends PlayInRealTime.
    if (frameMs.size() == frames || game.quitRequested()) return false;
    script.Apply(static_cast<int>(frameMs.size()));
    frameMs.push_back(MillisecondsOf([&] { game.RunFrame(); }));
    // The frame just played has already been recorded, hence the minus one.
    PrintWatched(options.watched, frameMs.size() - 1);
    return true;
  };
  if (options.window) PlayInRealTime(game, runFrame);
  while (!options.window && runFrame()) continue;

  if (!options.shotFile.empty()) Graphics::SaveScreenshot(options.shotFile);
  PrintSummary(loadMs, std::move(frameMs));
  return ExitCode();
}
