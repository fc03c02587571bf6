/*
 * Turns goals such as walking to a spot or kicking an object into button presses, decided from the
 * body's position, its speed and the colliders around it. A move gives Drive a stop condition and
 * a frame function; Drive runs that function while the player has control, reads dialogues while
 * he hasn't, and fails when time runs out. Navigate, Steer and PressJump share the steering, with
 * landingX_ and jumpedInFrame_ carrying a jump from one frame to the next. A press needs a Step
 * before its release, or the game doesn't see it.
 */
#include "support/Pilot.h"

#include "characters/Bobo.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/Hook.h"
#include "characters/interaction/HookDetector.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "engine/content/EnumNames.h"
#include "engine/physics/Physics.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/SpeechBubble.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

using State = NPC::movementEnum;

constexpr float standingHeight = 1.5f;  ///< Of the body's centre.
constexpr float arrivalDistance = 0.3f;
constexpr float longestJump = 10;

bool IsInDialogue() { return DialogueManager::S && DialogueManager::S->isPlaying(); }

bool IsCardShowing() { return InventoryManager::S && InventoryManager::S->isAddingObject; }

int SideTo(float offset) { return offset < 0 ? -1 : 1; }

/// The first collider on the way that the body would bump into or, going down, land on.
RayHit CastSolid(const Bobo& body, Vec2 origin, Vec2 heading, float length) {
  for (const RayHit& hit : Physics::RaycastAll(origin, heading, length, GameManager::Layer_AllObstacles)) {
    const bool met = Physics::LayersMeet(body.object().layer(), hit.collider->object().layer());
    // A one-way platform stops only a downward ray; level and upward ones pass through it.
    const bool passable = hit.collider->isTrigger() || (hit.collider->oneWay && heading.y >= 0);
    if (met && !passable && hit.collider != body.bodyCollider) return hit;
  }
  return {};
}

template <class Module>
Module& RequireBelow(const Spot& spot) {
  Module* module = spot.object().GetInChildren<Module>(Inactive::Include);
  if (!module) Fail("{} has nothing for that", spot.name());
  return *module;
}

}  // namespace

Spot::Spot(const std::string& path) : object_(Scenes::Find(path)), path_(path) {
  if (!object_) Fail("there is no {} in {}", path, Scenes::active().name());
}

Spot::Spot(const Object& object) : object_(const_cast<Object*>(&object)), path_(object.path()) {}

Vec2 Spot::position() const {
  // An empty path marks a point. An object's place is read again on each call, so a moving target
  // is followed; without an enabled solid collider, its transform's position serves.
  if (path_.empty()) return point_;
  for (const Collider* collider : object_->GetAllInChildren<Collider>()) {
    if (!collider->isTrigger() && collider->enabled()) return {collider->bounds().center().x, collider->bounds().max.y};
  }
  return object_->transform().position2();
}

std::string Spot::name() const { return path_.empty() ? fmt::format("({}, {})", point_.x, point_.y) : path_; }

// Looking.

Bobo* Pilot::FindBody() const {
  if (!LevelSpecific::S) return nullptr;
  return (player_ == 0 ? LevelSpecific::S->Bobo : LevelSpecific::S->Lulu).get();
}

Bobo& Pilot::body() const {
  if (!FindBody()) play_.Fail(fmt::format("there is no player {}", player_));
  return *FindBody();
}

Vec2 Pilot::position() const { return body().bodyRb->position(); }

float Pilot::feet() const { return isOnFoot() ? body().bodyRay.point.y : position().y - standingHeight; }

bool Pilot::isOnFoot() const { return body().currentMovementState == State::Walk; }

bool Pilot::isSettled() const { return isOnFoot() || body().currentMovementState == State::Swim; }

bool Pilot::hasControl() const {
  const bool covered = TransitionModule::S && TransitionModule::S->isPlaying;
  return FindBody() && body().object().active() && body().behaviourState == NPC::behaviourEnum::PlayerInput &&
         !covered && !IsInDialogue() && !GameManager::isPausing && GameManager::OpenedMenu == 0;
}

std::string Pilot::Status() const {
  const Bobo* player = FindBody();
  if (!player) return "";
  return fmt::format("\n  {} is at ({:.1f}, {:.1f}), movement {}, behaviour {}{}{}", player->object().name(),
                     position().x, position().y, EnumName(player->currentMovementState),
                     EnumName(player->behaviourState), IsInDialogue() ? ", in a dialogue" : "",
                     GameManager::OpenedMenu > 0 ? ", with a menu open" : "");
}

std::optional<float> Pilot::GroundAt(float x, float top) const {
  const RayHit hit = CastSolid(body(), {x, top}, -up2, 40);
  return hit ? std::optional(hit.point.y) : std::nullopt;
}

bool Pilot::IsBlocked(int side, float reach) const {
  // Two rays, from the centre and from 0.48 below it. A hit whose normal has a y of 0.5 or more, a
  // slope of up to 60 degrees, doesn't block.
  return std::ranges::any_of(std::array{-0.48f, 0.f}, [&](float lift) {
    const RayHit hit = CastSolid(body(), position() + up2 * lift, right2 * static_cast<float>(side), reach);
    return hit && hit.normal.y < 0.5f;
  });
}

bool Pilot::IsAtEdge(int side) const {
  // Looks further ahead the faster the body is: 0.3 at rest, 0.5 at speed 10. A drop of over 1.2,
  // or no ground within 40, makes an edge, unless a wall comes first.
  const float lookAhead = 0.3f + std::abs(body().bodyRb->velocity().x) * 0.02f;
  if (IsBlocked(side, lookAhead)) return false;
  return GroundAt(position().x + lookAhead * side, position().y).value_or(-infinity) < feet() - 1.2f;
}

/// Nothing when stepping down is as good as jumping.
std::optional<float> Pilot::LandingAcrossGap(int side, float limit) const {
  const float x = position().x;
  const float below = GroundAt(x + 0.6f * side, position().y).value_or(-infinity);
  const float top = feet() + 5.2f;
  const auto groundAhead = [&](float distance) {
    // Under a low roof, look from beneath it.
    const bool roofed = !Physics::OverlapPoint({x + distance * side, top}, GameManager::Layer_AllObstacles).empty();
    return GroundAt(x + distance * side, roofed ? position().y : top).value_or(-infinity);
  };
  // Searches outwards in quarter steps for the first ground at least 1.2 above what lies just
  // ahead, then aims at the middle of its first 2 units at most: from x = 10 going right, ground
  // from distance 3 on gives 10 + 3 + 1 = 14.
  for (float distance = 1; distance <= std::min(limit, longestJump); distance += 0.25f) {
    const float ground = groundAhead(distance);
    // With no ground below, the first test is false even for a bottomless spot, since -infinity +
    // 1.2 is still -infinity; the second one catches it.
    if (ground < below + 1.2f || ground == -infinity) continue;
    float width = 0;
    while (width < 2 && std::abs(groundAhead(distance + width + 0.25f) - ground) < 1) width += 0.25f;
    return x + (distance + width / 2) * side;
  }
  // Over a bottomless gap it jumps as far as allowed even with no landing found; with ground
  // below, the body just steps down.
  return below == -infinity ? std::optional(x + std::min(limit, longestJump) * side) : std::nullopt;
}

/// Whether a flight that starts here would get there, using only that share of its range.
bool Pilot::CanReach(Vec2 landing, float upwardSpeed, float share) const {
  const float gravity = -Physics::gravity.y;
  const float rise = landing.y + 0.8f - position().y;
  // Squared vertical speed at the landing's height; below zero, the flight never gets that high.
  // The later, falling root gives the time: with gravity 20, upward speed 10 and a rise of 1.6,
  // 100 - 64 = 36, so (10 + 6) / 20 = 0.8 s.
  const float fallSpeedSquared = upwardSpeed * upwardSpeed - 2 * gravity * rise;
  if (fallSpeedSquared < 0) return false;
  const float time = (upwardSpeed + std::sqrt(fallSpeedSquared)) / gravity;
  return std::abs(landing.x - position().x) <= time * body().maxSpeed * body().AirSpeedMultiplier * share;
}

// Pressing.

void Pilot::Hold(std::string_view action, float value) { play_.Hold(action, value, player_); }

void Pilot::Tap(std::string_view action, float value) {
  Hold(action, value);
  play_.Step();
  Hold(action, 0);
  play_.Step();
}

void Pilot::Nudge(int side, float seconds) {
  Hold("Horizontal", float(side));
  play_.Wait(seconds);
  Hold("Horizontal", 0);
}

void Pilot::PressJump() {
  // Drive releases the button after the step, so a press in the very next frame would join on to
  // the last one without the game seeing a release.
  if (play_.frame() == jumpedInFrame_ + 1) return;  // The button has to come up in between.
  jumpedInFrame_ = play_.frame();
  Hold("Jump");
}

void Pilot::Steer(float x) {
  const float distance = x - position().x;
  const float carried = body().toFollow ? body().toFollow->velocity().x : 0;
  // Speed is taken relative to what carries the body. The stick is let go earlier the faster it
  // closes in: at 10 units per second, 0.15 + 0.5 = 0.65 before the goal, leaving the rest to
  // momentum.
  const float approach = (body().bodyRb->velocity().x - carried) * Sign(distance);
  Hold("Horizontal", std::abs(distance) > 0.15f + std::max(approach, 0.f) * 0.05f ? Sign(distance) : 0);
}

void Pilot::Navigate(float x) {
  // A landing chosen at the edge stays the target for the whole flight. In the frame after the
  // press the body may still count as settled, so the landing isn't dropped yet.
  if (isSettled() && play_.frame() > jumpedInFrame_ + 1) landingX_.reset();
  Steer(landingX_.value_or(x));
  const float distance = std::abs(x - position().x);
  const bool stalled = distance > 0.5f && std::abs(body().bodyRb->velocity().x) < 0.5f;
  stalledFrames_ = stalled && isSettled() ? stalledFrames_ + 1 : 0;
  if (!isSettled() || distance < 0.5f) return;

  const int side = SideTo(x - position().x);
  if (isOnFoot() && IsAtEdge(side)) landingX_ = LandingAcrossGap(side, distance + 0.5f);
  // Jumps for a gap, after more than 30 frames without progress, or for a wall within 1.4. Walls
  // beyond the goal don't count, as the reach ends there.
  if (landingX_ || stalledFrames_ > 30 || IsBlocked(side, std::min(distance, 1.4f))) PressJump();
}

void Pilot::FlyTowards(Vec2 landing) {
  // Keep out from under the landing until level with it.
  const float rise = landing.y - position().y + 0.5f;
  const Vec2 ahead = position() + right2 * Sign(landing.x - position().x) * 1.1f;
  const bool overhang = rise > 0 && body().bodyRb->velocity().y > 0 && CastSolid(body(), ahead, up2, rise);
  // Steering to its own x lets go of the stick, so the body rises beside the overhang and moves in
  // only once it is clear or falling.
  Steer(overhang ? position().x : landing.x);
}

bool Pilot::Drive(std::string_view what, float seconds, const Condition& done, const std::function<void()>& frame) {
  const Ref<LevelSpecific> scene = LevelSpecific::S;
  float playedFor = 0;
  float watchedFor = 0;
  while (scene && !done()) {
    if (body().isDead && !mayDie) play_.Fail(fmt::format("died while trying to {}", what));
    if (playedFor > seconds || watchedFor > 180) play_.Fail(fmt::format("could not {} in {} s", what, seconds));
    (hasControl() ? playedFor : watchedFor) += Time::frameLength;
    if (hasControl()) {
      frame();
      play_.Step();
      // Released after the step that saw it, so a jump is a single frame's press. Action and Roll
      // are left as set, which lets a grab or a roll outlast this loop.
      Hold("Jump", 0);
    } else {
      Hold("Horizontal", 0);
      ReadOneFrame();
    }
  }
  Hold("Horizontal", 0);
  landingX_.reset();
  return static_cast<bool>(scene);
}

// Moves.

void Pilot::WalkTo(const Spot& spot, float seconds) {
  const auto arrived = [&] {
    const float carried = body().toFollow ? body().toFollow->velocity().x : 0;
    return hasControl() && isSettled() && std::abs(spot.position().x - position().x) < arrivalDistance &&
           std::abs(body().bodyRb->velocity().x - carried) < 1;
  };
  Drive("walk to " + spot.name(), seconds, arrived, [&] { Navigate(spot.position().x); });
}

void Pilot::WalkUntil(int side, std::string_view what, const Condition& condition, float seconds) {
  // The goal keeps moving 100 ahead, so it is never reached, and the walk goes on until the
  // condition holds, time runs out or the scene changes.
  Drive(fmt::format("walk until {}", what), seconds, condition, [&] { Navigate(position().x + 100.f * side); });
}

void Pilot::Face(int side) {
  Drive("turn", 2, [&] { return body().lastAxisHorizontal == side; }, [&] { Hold("Horizontal", side); });
}

void Pilot::Jump() {
  const auto rises = [&] { return body().currentMovementState == State::Jump; };
  const auto takeOff = [&] {
    if (isSettled()) PressJump();
  };
  if (Drive("jump", 5, rises, takeOff)) Drive("come down", 5, std::not_fn(rises), [] {});
}

void Pilot::JumpTo(const Spot& spot, float seconds) {
  const std::string what = "jump to " + spot.name();
  const auto runUp = [&] {
    const Vec2 landing = spot.position();
    const int side = SideTo(landing.x - position().x);
    Steer(landing.x);
    if (!isSettled()) return;
    // Just after a landing the legs are still bent, and a jump would fall short.
    const bool upright = !isOnFoot() || position().y - feet() > standingHeight - 0.15f;
    const bool atEdge = isOnFoot() && IsAtEdge(side);
    // jumpPower serves as a height: v = sqrt(2 * g * h), so 2.5 under gravity 20 gives 10. The
    // share of 0.7 keeps the run-up going until the jump has range to spare.
    const bool close = CanReach(landing, std::sqrt(-2 * Physics::gravity.y * body().jumpPower), 0.7f);
    const bool underneath = std::abs(landing.x - position().x) < 1;
    // Overrides the Steer above: the body lets go of the stick until its legs are straight, rather
    // than run over the edge.
    if (!upright && (atEdge || close)) return Hold("Horizontal", 0);
    if (close || atEdge || underneath || IsBlocked(side, 1)) PressJump();
  };
  // Ends only when the frame after a press shows the jump state, so a press that didn't take is
  // tried again.
  if (!Drive(
          what, seconds,
          [&] { return play_.frame() == jumpedInFrame_ + 1 && body().currentMovementState == State::Jump; }, runUp))
    return;
  if (!Drive(what, seconds, [&] { return isSettled(); }, [&] { FlyTowards(spot.position()); })) return;
  if (isOnFoot() && feet() < spot.position().y - 1.5f) play_.Fail(fmt::format("fell short trying to {}", what));
}

void Pilot::WaitToLand(float seconds) {
  Drive("land", seconds, [&] { return isSettled(); }, [] {});
}

void Pilot::RollTo(float x, float seconds) {
  const auto roll = [&] {
    Hold("Roll");
    Steer(x);
  };
  Drive(
      fmt::format("roll to {}", x), seconds, [&] { return body().isRolling && std::abs(x - position().x) < 0.6f; },
      roll);
}

void Pilot::Unroll() {
  Hold("Roll", 0);
  Drive("unroll", 10, [&] { return !body().isRolling && isSettled(); }, [] {});
}

void Pilot::Grab(const Spot& spot) {
  const Ref<Hook> hook = &RequireBelow<Hook>(spot);
  const auto reach = [&] {
    const Vec2 toHook = hook->selfT->position2() - position();
    const int side = SideTo(toHook.x);
    Steer(hook->selfT->position().x);
    if (isSettled() && (std::abs(toHook.x) < 5 || (isOnFoot() && IsAtEdge(side)) || IsBlocked(side, 1))) PressJump();
    // Near enough to the hook, or already falling faster than 2, when waiting longer would only
    // take the body further down. Until then Action stays up.
    const bool wellPlaced = glm::length(toHook) < hook->boboRadius + 0.5f || body().bodyRb->velocity().y < -2;
    Hold("Action", body().hookDetector->currentHook == hook && !isSettled() && wellPlaced ? 1 : 0);
  };
  Drive("grab " + spot.name(), 15, [&] { return body().isHooked; }, reach);
}

void Pilot::SwingTowards(Vec2 anchor, const Spot& goal, bool isHook) {
  const float side = Sign(goal.position().x - anchor.x);
  const auto readyToFly = [&] {
    const Vec2 velocity = body().bodyRb->velocity();
    // The angle past hanging straight down, positive on the goal's side. Beyond 20 the body lets
    // go once its speed would carry it there; beyond 65 it lets go regardless.
    const float pastBottom = SignedAngle(-up2, position() - anchor) * side;
    // Aims short of and below the next hook instead of at it: for a hook at (20, 10) on the right,
    // that is (17.5, 6.5).
    const Vec2 landing = goal.position() - (isHook ? Vec2(2.5f * side, 3.5f) : Vec2(0));
    return !body().isHooked || pastBottom > 65 ||
           (pastBottom > 20 && velocity.x * side > 0 && CanReach(landing, velocity.y, 0.9f));
  };
  // Pushing along with the swing builds it up.
  const auto pump = [&] { Hold("Horizontal", body().bodyRb->velocity().x * side < -1 ? -side : side); };
  Drive("swing to " + goal.name(), 20, readyToFly, pump);
  LetGo();
  Drive("let go", 1, [&] { return !body().isHooked; }, [&] { Hold("Horizontal", side); });
}

void Pilot::Swing(const std::vector<Spot>& hooks, const Spot& landing) {
  for (size_t i = 0; i < hooks.size(); ++i) {
    const bool last = i + 1 == hooks.size();
    // From the second hook on this starts in mid-air, where Grab only steers and waits to hold
    // Action; it jumps again if the body has landed.
    Grab(hooks[i]);
    SwingTowards(RequireBelow<Hook>(hooks[i]).selfT->position2(), last ? landing : hooks[i + 1], !last);
  }
  const std::string what = "land at " + landing.name();
  if (!Drive(what, 10, [&] { return isSettled(); }, [&] { Steer(landing.position().x); })) return;
  if (isOnFoot() && feet() < landing.position().y - 1.5f) play_.Fail(fmt::format("fell short trying to {}", what));
}

bool Pilot::Approach(const Spot& spot, const Condition& inReach, float seconds) {
  const auto walk = [&] {
    const float distance = spot.position().x - position().x;
    Navigate(spot.position().x);
    // Navigate stops jumping within 0.5 of the goal's x, so a target more than 2.5 overhead needs
    // a jump of its own.
    if (std::abs(distance) < 1 && isSettled() && spot.position().y > position().y + 2.5f) PressJump();
  };
  return Drive("get to " + spot.name(), seconds, [&] { return hasControl() && inReach(); }, walk);
}

void Pilot::Kick(const Spot& kickable, float seconds) {
  const Ref<KickModule> module = &RequireBelow<KickModule>(kickable);
  const int kicksBefore = module->kickedCount;
  // The target may be gone after the kick, and a null Ref then counts as a hit.
  const auto landed = [&] { return !module || module->kickedCount > kicksBefore; };
  const auto inReach = [&] {
    const bool near = module && glm::distance(module->GetPotentialKickPoint(*body().bodyCollider), position()) < 2.6f;
    return !module || (near && !body().isKicking() && body().FindKickableObject() == module.get());
  };
  // A kick that ends without raising the count has missed, so it walks up and tries again, three
  // times in all. A scene change ends this without a failure.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!Approach(kickable, inReach, seconds)) return;
    Tap("Action");
    if (!Drive("kick", 2, [&] { return landed() || !body().isKicking(); }, [] {}) || landed()) return;
  }
  play_.Fail("kept missing " + kickable.name());
}

ActionModule& Pilot::ModuleOf(const Spot& spot, bool forDialogue) const {
  for (ActionModule* module : spot.object().GetAllInChildren<ActionModule>(Inactive::Include)) {
    if ((module->ActionType == ActionTypeEnum::DIALOGUE) == forDialogue) return *module;
  }
  play_.Fail(fmt::format("{} has nothing to {}", spot.name(), forDialogue ? "talk to" : "use"));
}

void Pilot::Interact(const Spot& usable, float seconds) {
  ActionModule& module = ModuleOf(usable, false);
  const auto offered = [&] {
    const ActionDetector& detector = *body().actionDetector;
    // Both have to be this module, so that Action isn't pressed while a neighbouring one is the
    // target.
    return !body().isKicking() && detector.ActionTarget.get() == &module && detector.GetClosestAction() == &module;
  };
  if (Approach(module.object(), offered, seconds)) Tap("Action");
}

void Pilot::HoldAction(const Spot& usable, std::string_view what, const Condition& done, float seconds) {
  ActionModule& module = ModuleOf(usable, false);
  const auto offered = [&] {
    const ActionDetector& detector = *body().actionDetector;
    return !body().isKicking() && detector.ActionTarget.get() == &module && detector.GetClosestAction() == &module;
  };
  if (!Approach(module.object(), offered, seconds)) return;
  Hold("Action");
  play_.WaitUntil(what, done, seconds);
  Hold("Action", 0);
  play_.Step();
}

void Pilot::TalkTo(const Spot& talker, std::vector<int> answers) {
  ActionModule& module = ModuleOf(talker, true);
  const auto offered = [&] {
    return isOnFoot() && !body().isKicking() && body().actionDetector->GetClosestDialogue() == &module;
  };
  if (!Approach(module.object(), offered, 60)) return;
  Tap("Dialogue");
  // The answers are handed over only here, so a dialogue met on the way takes its first answers
  // and uses up none of these.
  ReadDialogue(std::move(answers));
}

void Pilot::Wear(std::string_view hat) {
  WaitForControl();
  const InventoryManager& inventory = *InventoryManager::S;
  const auto owned = std::ranges::find(inventory.HatInventory, LoadAsset<HatSO>(hat)->UniqueID);
  if (owned == inventory.HatInventory.end()) play_.Fail(fmt::format("{} is not owned", hat));
  const auto cell = owned - inventory.HatInventory.begin();
  Hold("Inventory_Hat");
  play_.Step(2);
  // Counts from the first cell, row by row: index 7 with 5 columns is 2 to the right and 1 down.
  for (int column = 0; column < cell % inventory.ColCount; ++column) Tap("Horizontal");
  for (int row = 0; row < cell / inventory.ColCount; ++row) Tap("Vertical", -1);
  Hold("Inventory_Hat", 0);
  play_.Step(2);
}

// Dialogues. They only listen to the first player.

void Pilot::ReadOneFrame() {
  const auto isAsked = [] { return IsInDialogue() && DialogueManager::S->speechBubble->addChoice; };
  const bool asked = isAsked();
  // Stays set while the answered question is still up, so that it isn't answered twice, and clears
  // once no question shows.
  answered_ = answered_ && asked;
  if (IsCardShowing()) return play_.bobo.Tap("Dialogue");
  if (!IsInDialogue() || answered_) return play_.Step();
  if (!asked) {
    // A choice may come up a few frames after the text. Looking again before the tap keeps it from
    // answering a question not yet noticed.
    play_.Step(3);
    if (isAsked()) return;
    return play_.bobo.Tap("Dialogue");
  }
  play_.Step(5);
  // An answer is the number of steps right from the first choice: 2 means two taps, and 0, also
  // used when the list has run out, means none.
  const int answer = answers_.empty() ? 0 : answers_.front();
  if (!answers_.empty()) answers_.erase(answers_.begin());
  for (int shown = 0; shown < answer; ++shown) {
    play_.bobo.Tap("Horizontal");
    play_.Wait(0.5f);
  }
  play_.bobo.Tap("Dialogue");
  answered_ = true;
}

void Pilot::WatchUntil(std::string_view what, const Condition& condition, float seconds) {
  const int lastFrame = play_.frame() + CeilToInt(seconds / Time::frameLength);
  while (!condition()) {
    if (play_.frame() > lastFrame) play_.Fail(fmt::format("waited {} s for: {}", seconds, what));
    ReadOneFrame();
  }
}

void Pilot::ReadDialogue(std::vector<int> answers) {
  play_.WaitUntil("a dialogue", IsInDialogue, 60);
  answers_ = std::move(answers);
  WatchUntil("the dialogue's end", std::not_fn(IsInDialogue));
  // Emptied before the check, so that leftovers can't answer a later dialogue. Any left over mean
  // that fewer questions came up than the caller expected.
  if (!std::exchange(answers_, {}).empty()) play_.Fail("the dialogue ended with answers left to give");
}

void Pilot::WaitForControl(float seconds) {
  WatchUntil("the controls", [&] { return hasControl(); }, seconds);
}
