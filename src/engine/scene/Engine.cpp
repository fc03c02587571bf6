/*
 * Makes the registered systems, drives them through each frame and destroys them in the reverse of
 * the order they were made in. Registration fills two tables by name, from which the constructor
 * makes the systems and runs the hooks. RunFrame alternates the phases of the systems with the
 * component callbacks of Lifecycle, so moving a line there changes what the later phases see.
 * `running` is the engine that System::Make works for.
 */
#include "engine/scene/Engine.h"

#include <SDL.h>

#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/content/ContentStore.h"
#include "engine/content/TypeInfo.h"
#include "engine/platform/Window.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Sequencer.h"

namespace engine {
namespace {

Engine* running = nullptr;

/// Both lists are by name, since the order of registration is the linker's.
std::map<std::string, System::Kind>& SystemKinds() {
  // Built on first use, so registration during static initialisation works whichever source file
  // comes first.
  static std::map<std::string, System::Kind> kinds;
  return kinds;
}

// Hooks of the same name are all kept, and run in the order they were added.
std::multimap<std::string_view, void (*)()>& StartupHooks() {
  static std::multimap<std::string_view, void (*)()> hooks;
  return hooks;
}

}  // namespace

struct Engine::OwnedSystem {
  std::unique_ptr<System> system;
  const System::Kind* kind;
};

// Gives false and keeps the first kind when the name is taken.
bool System::Register(Kind kind) { return SystemKinds().emplace(Types::NameOf(kind.type), kind).second; }

// Returns the system if it exists, else makes it. One that is made inside another's constructor is
// stored first, and so is destroyed after the system that asked for it.
System& System::Make(const std::type_info& type) {
  const auto found = SystemKinds().find(Types::NameOf(type));
  if (found == SystemKinds().end()) Fail("{} lacks its ENGINE_SYSTEM", Types::NameOf(type));
  Engine& engine = Engine::current();
  const Kind& kind = found->second;
  const auto made = std::ranges::find(engine.systems_, &kind, &Engine::OwnedSystem::kind);
  if (made != engine.systems_.end()) return *made->system;
  std::unique_ptr<System> system(kind.make());
  return *engine.systems_.emplace_back(Engine::OwnedSystem{std::move(system), &kind}).system;
}

bool RegisterStartupHook(const char* name, void (*hook)()) {
  StartupHooks().emplace(name, hook);
  return true;
}

Engine::Engine(Options options) : options_(std::move(options)) {
  // Stands before the `try`, so that refusing a second engine doesn't shut down the first.
  if (running) Fail("an engine is already running");
  running = this;
  try {
    Window::LimitSoftwareRasteriserThreads();
    Random().Seed(options_.seed);
    // Without either there is no game, and nothing else should have spoken before that is said.
    System::Get<ContentStore>();
    System::Get<Window>();
    // Systems that exist by now are found again, not made twice, so frameOrder_ goes by name while
    // systems_ goes by making.
    for (const auto& [name, kind] : SystemKinds()) frameOrder_.push_back(&System::Make(kind.type));
    for (const auto& [name, hook] : StartupHooks()) Guarded({}, hook);
    Content::RefuseIfBroken();
  } catch (...) {
    // The destructor doesn't run when the constructor throws.
    ShutDown();
    throw;
  }
}

Engine::~Engine() {
  shuttingDown_ = true;
  // The scenes go while all systems still stand, since destroying components calls on Lifecycle
  // and Sequencer.
  System::Get<SceneDirector>().Clear();
  ShutDown();
}

void Engine::ShutDown() {
  while (!systems_.empty()) {
    OwnedSystem last = std::move(systems_.back());
    systems_.pop_back();
    last.system.reset();
    last.kind->forget();
  }
  running = nullptr;
}

Engine& Engine::current() {
  if (!running) Fail("no engine is running");
  return *running;
}

bool Engine::exists() { return running != nullptr; }

void Engine::Start(std::string_view sceneName) { System::Get<SceneDirector>().Replace(sceneName); }

void Engine::RunFrame() {
  Lifecycle& lifecycle = System::Get<Lifecycle>();
  Sequencer& sequencer = System::Get<Sequencer>();

  System::Get<Clock>().AdvanceFrame();
  RunSystems(&System::BeginFrame);
  RunPhysicsSteps();
  lifecycle.CallUpdate();
  sequencer.ResumeAfterUpdates();
  RunSystems(&System::Animate);
  lifecycle.CallAfterFrame();
  RunSystems(&System::Settle);
  RunSystems(&System::UpdateVisibility);
  // Comes after the callbacks and before Present, so the systems present what is left once
  // destruction and scene changes are done.
  lifecycle.DestroyDue();
  System::Get<SceneDirector>().ApplyRequests();
  RunSystems(&System::Present);
  sequencer.ResumeAtEndOfFrame();
  Content::RefuseIfBroken();
}

void Engine::RunPhysicsSteps() {
  Clock& clock = System::Get<Clock>();
  Lifecycle& lifecycle = System::Get<Lifecycle>();
  // Lets `OnStart` come before the first physics step. The loop may run several times in a frame,
  // or not at all.
  lifecycle.StartDue();
  while (clock.TryEnterStep()) {
    RunSystems(&System::BeginStep);
    lifecycle.CallPhysicsStep();
    RunSystems(&System::Step);
    System::Get<Sequencer>().ResumeAfterStep();
    clock.LeaveStep();
  }
  RunSystems(&System::AfterSteps);
}

void Engine::RunSystems(void (System::*phase)()) {
  for (System* system : frameOrder_) Guarded({}, [&] { (system->*phase)(); });
}

void Engine::PumpEvents() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Quit();
    onPlatformEvent.Raise(event);
  }
}

}  // namespace engine
