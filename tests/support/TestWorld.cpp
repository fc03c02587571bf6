/*
 * Wraps one engine run so that a test can load scenes, press actions and step frames by hand. The
 * log sink sorts what the engine reports into faults and other lines, and the faults that nobody
 * took become test failures in the destructor.
 */
#include "support/TestWorld.h"

#include <cstdlib>

#include "app/Installation.h"
#include "engine/content/ContentStore.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneDirector.h"

using namespace engine;

int TestWorld::Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

TestWorld::TestWorld(Options options) {
  // In place before the engine is built, so that faults during its start are gathered too.
  Log::SetSink([this, echo = std::getenv("BOBOLULU_LOG") != nullptr](Log::Level level, std::string_view text) {
    (level == Log::Level::Fault ? faults_ : log_).emplace_back(text);
    if (echo) fmt::print(stderr, "{}\n", text);
  });
  Engine::Options run = Installation::EngineOptions();
  run.saveDir = options.saveDir.empty() ? freshSaveDir_.path() : options.saveDir;
  run.seed = options.seed;
  run.display = options.drawing ? Engine::Display::Offscreen : Engine::Display::None;
  run.workshop = true;
  run.extraFiles = std::move(options.files);
  try {
    engine_.emplace(std::move(run));
  } catch (...) {
    // The destructor doesn't run when a constructor throws, so the sink, which holds `this`, has
    // to be removed here.
    Log::SetSink({});
    throw;
  }
}

TestWorld::~TestWorld() {
  // The engine goes first, while the sink still listens, so faults at shutdown count as well. The
  // sink goes next, before the lists it writes to.
  engine_.reset();
  Log::SetSink({});
  constexpr size_t shown = 8;
  for (size_t i = 0; i < std::min(faults_.size(), shown); ++i) ADD_FAILURE() << "Unexpected fault: " << faults_[i];
}

void TestWorld::Load(std::string_view sceneName) { engine_->Start(sceneName); }

void TestWorld::LoadText(std::string_view yaml) {
  // The counter gives each text a name of its own, "workshop/text1", then "workshop/text2", so a
  // later one doesn't replace an earlier one.
  const std::string name = fmt::format("workshop/text{}", ++textScenes_);
  System::Get<ContentStore>().AddFile(SceneDirector::FileOf(name), std::string(yaml));
  System::Get<SceneDirector>().List(name);
  Load(name);
}

void TestWorld::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_->PumpEvents();
    engine_->RunFrame();
  }
}

bool TestWorld::RunUntil(const Callback<bool()>& condition, float seconds) {
  for (int framesLeft = CeilToInt(seconds / Time::frameLength); !condition(); --framesLeft) {
    if (framesLeft == 0) return false;
    Run();
  }
  return true;
}

void TestWorld::Hold(std::string_view action, float value, int player) { Input::Script(action, value, player); }

void TestWorld::Tap(std::string_view action, float value, int player) {
  Hold(action, value, player);
  Run();
  Hold(action, 0, player);
  // The frame after the release lets the game see the button up, so a second tap is a new press.
  Run();
}

void TestWorld::Shoot(const std::string& pngPath) { Graphics::SaveScreenshot(pngPath); }

Object& TestWorld::Find(std::string_view path) const {
  Object* found = Scenes::Find(path);
  if (!found) Fail("there is no {}", path);
  return *found;
}

// Leaves the list empty, so the destructor has nothing to report for these.
std::vector<std::string> TestWorld::TakeFaults() { return std::exchange(faults_, {}); }

bool TestWorld::Logged(std::string_view part) const {
  return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}
