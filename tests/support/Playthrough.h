#pragma once

#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/StartPoint.h"
#include "support/Pilot.h"
#include "support/TestWorld.h"

/// A test that plays the game through the input layer alone, and writes what it pressed to build/replays/NAME.input.
///
///     Playthrough play("cave", {.scene = "01_INTRO"});
///     play.bobo.WalkTo("/Gate");
///     play.bobo.Kick("/Gate/Lever");
///     play.WaitUntil("the gate opens", [&] { return gate.isOpen; });
///
/// Whatever can't be done throws, with the players' places and states, and so fails the test.
class Playthrough {
 public:
  using Condition = std::function<bool()>;

  /// Keep to `seed`, `saveDir` and `drawing` among the options: a replay knows no extra files.
  Playthrough(const std::string& name, const StartPoint& start, TestWorld::Options options = {});

  /// Lets frames pass with the buttons as they are.
  void Step(int frames = 1);
  void Wait(float seconds) { Step(engine::CeilToInt(seconds / engine::Time::frameLength)); }
  /// `what` completes "waited for..." in the failure message.
  void WaitUntil(std::string_view what, const Condition& condition, float seconds = 20);
  /// Until that scene is loaded and uncovered.
  void WaitForScene(std::string_view name, float seconds = 20);
  /// Answers the window that asks for both players' controllers when co-op begins.
  void TakeSeats();
  /// Plays two scripts, one for each pilot, frame by frame side by side, until both are over.
  void Together(const std::function<void()>& first, const std::function<void()>& second);
  /// Plays a script for so many frames at most, and then lets go of every button.
  void BreakOffAfter(int frames, const std::function<void()>& script);

  void Hold(std::string_view action, float value, int player);
  [[noreturn]] void Fail(std::string_view what) const;
  int frame() const { return frame_; }

  TestWorld world;
  Pilot bobo{*this, 0};
  Pilot lulu{*this, 1};

 private:
  class Script;

  std::ofstream replay_;
  std::array<std::map<std::string, float, std::less<>>, 2> held_;
  Script* running_ = nullptr;
  int frame_ = 0;
};
