/*
 * Plays the game for a test by pressing input actions and letting frames pass, and writes a
 * replay: a first line of start options, then one line for each change of a held action. Waiting
 * goes through Step, which runs the world and fails on a fault. Inside Together or BreakOffAfter
 * the test's code runs on a Script thread, and there Step only hands the turn back, so that the
 * test's own thread runs the frame.
 */
#include "support/Playthrough.h"

#include <semaphore>
#include <thread>

#include "app/Installation.h"
#include "core/PlayerManager.h"
#include "core/TransitionModule.h"
#include "services/input/WaitForInput.h"

using namespace engine;

/// A function on a thread of its own, which only runs while the test's thread waits for it.
class Playthrough::Script {
 public:
  explicit Script(const std::function<void()>& body) : thread_([this, &body] { Run(body); }) {}

  // A body that isn't over is parked in AwaitTurn. Waking it with abandoned_ set makes that call
  // throw, which unwinds the body's stack and lets the thread end; otherwise join would wait
  // forever.
  ~Script() {
    abandoned_ = true;
    if (!done_) Resume();
    thread_.join();
  }

  bool done() const { return done_; }

  /// Lets it run until it wants a frame to pass, and throws what it threw.
  void Advance() {
    if (!done_) Resume();
    if (error_) std::rethrow_exception(error_);
  }

  void AwaitFrame() {
    paused_.release();
    AwaitTurn();
  }

 private:
  struct Abandoned {};

  // Both semaphores start at 0 and the turn passes to and fro, so just one of the two threads runs
  // at a time. That is why the plain fields need no lock.
  void Resume() {
    turn_.release();
    paused_.acquire();
  }

  void AwaitTurn() {
    turn_.acquire();
    if (abandoned_) throw Abandoned{};
  }

  void Run(const std::function<void()>& body) {
    try {
      AwaitTurn();
      body();
    } catch (...) {
      error_ = std::current_exception();
    }
    // Set before the release, so that the test's thread sees it as soon as it wakes.
    done_ = true;
    paused_.release();
  }

  std::binary_semaphore turn_{0}, paused_{0};
  std::exception_ptr error_;
  bool done_ = false;
  bool abandoned_ = false;
  // Declared last, because the thread starts at once and uses the fields above.
  std::thread thread_;
};

Playthrough::Playthrough(const std::string& name, const StartPoint& start, TestWorld::Options options)
    : world(options) {
  const std::filesystem::path folder = Installation::programDir() / "replays";
  std::filesystem::create_directories(folder);
  replay_.open(folder / (name + ".input"));
  replay_ << "# --scene " << start.scene;
  if (start.story) replay_ << " --story " << *start.story;
  if (start.at) replay_ << fmt::format(" --at {},{}", start.at->x, start.at->y);
  if (const auto phase = start.settings.find("phase"); phase != start.settings.end()) {
    replay_ << " --phase " << phase->second;
  }
  replay_ << " --seed " << options.seed << std::endl;
  start.Enter(world.engine());
}

void Playthrough::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (running_) {
      running_->AwaitFrame();
      continue;
    }
    world.Run();
    ++frame_;
    if (world.hasFaults()) Fail("a fault: " + world.TakeFaults().front());
  }
}

void Playthrough::WaitUntil(std::string_view what, const Condition& condition, float seconds) {
  // The condition is checked before each frame and once after the last: a budget of 3 frames gives
  // four checks, and a condition that holds already costs no frame.
  for (int framesLeft = CeilToInt(seconds / Time::frameLength); !condition(); --framesLeft) {
    if (framesLeft == 0) Fail(fmt::format("waited {} s for: {}", seconds, what));
    Step();
  }
}

void Playthrough::WaitForScene(std::string_view name, float seconds) {
  const auto uncovered = [] { return !TransitionModule::S || !TransitionModule::S->isPlaying; };
  WaitUntil(fmt::format("the scene {}", name), [&] { return Scenes::active().name() == name && uncovered(); }, seconds);
}

void Playthrough::Together(const std::function<void()>& first, const std::function<void()>& second) {
  std::array<Script, 2> scripts{Script(first), Script(second)};
  while (true) {
    for (Script& script : scripts) {
      running_ = &script;
      script.Advance();
    }
    // With this cleared, the Step below runs the world for both scripts at once.
    running_ = nullptr;
    if (std::ranges::all_of(scripts, &Script::done)) return;
    Step();
  }
}

void Playthrough::BreakOffAfter(int frames, const std::function<void()>& script) {
  // The script lives in the loop's header, so its thread has ended before the buttons are let go
  // below.
  for (Script played(script); frames > 0 && !played.done(); --frames) {
    running_ = &played;
    played.Advance();
    running_ = nullptr;
    Step();
  }
  for (const int player : {0, 1}) {
    for (const auto& held : held_[player]) Hold(held.first, 0, player);
  }
}

void Playthrough::TakeSeats() {
  const auto isAsking = [] { return PlayerManager::S->wfi->isRunning; };
  WaitUntil("the controller window", isAsking);
  lulu.Tap("Roll");  // The first touch plugs the second player's controller in.
  Wait(1);
  bobo.Tap("Jump");
  Wait(1);
  lulu.Tap("Jump");
  Wait(0.5f);
  bobo.Tap("UI_Submit");
  WaitUntil("the controller window closes", [&] { return !isAsking() && bobo.hasControl(); });
}

void Playthrough::Hold(std::string_view action, float value, int player) {
  float& held = held_.at(player)[std::string(action)];
  // An unchanged value is neither sent nor written. Jump held from frame 12 to 17 by player 0
  // gives "12 Jump 1 0" and "17 Jump 0 0".
  if (std::exchange(held, value) == value) return;
  world.Hold(action, value, player);
  replay_ << fmt::format("{} {} {} {}", frame_, action, value, player) << std::endl;
}

void Playthrough::Fail(std::string_view what) const {
  engine::Fail("{}\n  in {} at frame {}, story {}{}{}", what, Scenes::active().name(), frame_, CurrentStoryIndex(),
               bobo.Status(), lulu.Status());
}
