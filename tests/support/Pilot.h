#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class ActionModule;
class Bobo;
class Hook;
class Playthrough;

/// Somewhere to go: a point, or an object, which may move. For an object with a solid collider it is the middle of that
/// collider's top.
class Spot {
 public:
  Spot(float x, float y) : point_(x, y) {}
  Spot(engine::Vec2 point) : point_(point) {}
  Spot(const char* path) : Spot(std::string(path)) {}
  Spot(const std::string& path);
  Spot(const engine::Object& object);

  engine::Vec2 position() const;
  /// Throws for a point.
  engine::Object& object() const { return *object_; }
  std::string name() const;

 private:
  engine::Vec2 point_{0};
  engine::Ref<engine::Object> object_;
  std::string path_;
};

/// Plays one player of a `Playthrough`. It looks at the world, but only ever presses buttons.
/// Every move first waits for the controls, reading through any dialogue with its first answers; it ends with the stick
/// let go, and fails if the player dies, unless `mayDie`. A move ends early when the scene changes.
class Pilot {
 public:
  using Condition = std::function<bool()>;

  Pilot(Playthrough& play, int player) : play_(play), player_(player) {}

  /// Walks or swims there, jumping gaps and ledges on the way, and comes to rest. Only the x counts.
  void WalkTo(float x, float seconds = 60) { WalkTo(Spot(x, 0), seconds); }
  void WalkTo(const Spot& spot, float seconds = 60);
  /// Heads that way (-1 or 1) in the same manner, but stops as soon as the condition holds, even in a dialogue.
  void WalkUntil(int side, std::string_view what, const Condition& condition, float seconds = 60);
  /// Runs up as far as needed, jumps, and lands on the ground at that spot.
  void JumpTo(const Spot& spot, float seconds = 15);
  /// Straight up; returns on the way down.
  void Jump();
  /// Jumps to the first hook, swings from each to the next, and lets go so as to land at `landing`.
  void Swing(const std::vector<Spot>& hooks, const Spot& landing);
  /// Jumps to the hook and hangs from it until `LetGo`.
  void Grab(const Spot& hook);
  void LetGo() { Hold("Action", 0); }
  /// Rolls there as a ball, which sinks in water, and stays rolled up until `Unroll`.
  void RollTo(float x, float seconds = 30);
  void Unroll();
  void Face(int side);

  /// These walk up to the object, which has the module on it or below it. `Kick` returns once the kick has landed.
  void Kick(const Spot& kickable, float seconds = 30);
  void Interact(const Spot& usable, float seconds = 30);
  /// Walks up to it as `Interact` does, then holds the action button until `done`, as a switch that loads wants.
  void HoldAction(const Spot& usable, std::string_view what, const Condition& done, float seconds = 30);
  /// Also reads the dialogue to its end.
  void TalkTo(const Spot& talker, std::vector<int> answers = {});
  /// Picks it in the inventory window; "hats/none" takes the hat off.
  void Wear(std::string_view hat);
  /// Waits for a dialogue and reads it to its end. Questions take these answers in turn, and after them the first.
  void ReadDialogue(std::vector<int> answers = {});
  /// Until the player steers the body, reading through any dialogue meanwhile.
  void WaitForControl(float seconds = 120);
  /// Until the body stands on the ground, or swims.
  void WaitToLand(float seconds = 15);
  /// Like the playthrough's `WaitUntil`, but reads through any dialogue meanwhile.
  void WatchUntil(std::string_view what, const Condition& condition, float seconds = 120);

  void Hold(std::string_view action, float value = 1);
  /// Two frames: down, then up.
  void Tap(std::string_view action, float value = 1);
  /// Holds the stick that way for so long, whether or not the player steers: for a story that takes him over.
  void Nudge(int side, float seconds);

  Bobo& body() const;
  engine::Vec2 position() const;
  bool hasControl() const;
  std::string Status() const;

  bool mayDie = false;

 private:
  Bobo* FindBody() const;
  /// Runs `frame` while the player has the controls, until `done`. False if the scene changed first.
  bool Drive(std::string_view what, float seconds, const Condition& done, const std::function<void()>& frame);
  void ReadOneFrame();
  bool Approach(const Spot& spot, const Condition& inReach, float seconds);
  ActionModule& ModuleOf(const Spot& spot, bool forDialogue) const;
  void Navigate(float x);
  void Steer(float x);
  void FlyTowards(engine::Vec2 landing);
  void PressJump();
  bool IsBlocked(int side, float reach) const;
  bool IsAtEdge(int side) const;
  std::optional<float> LandingAcrossGap(int side, float limit) const;
  std::optional<float> GroundAt(float x, float top) const;
  bool CanReach(engine::Vec2 landing, float upwardSpeed, float share) const;
  void SwingTowards(engine::Vec2 anchor, const Spot& goal, bool isHook);
  bool isOnFoot() const;
  bool isSettled() const;
  float feet() const;

  Playthrough& play_;
  int player_;
  std::optional<float> landingX_;  ///< Of the jump across a gap that is under way.
  int stalledFrames_ = 0;
  int jumpedInFrame_ = -2;
  std::vector<int> answers_;
  bool answered_ = false;
};
