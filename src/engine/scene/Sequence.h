#pragma once

#include <algorithm>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/Callback.h"

namespace engine {

struct SequenceRun;

/// A coroutine that waits across frames. Make it a member function that takes its arguments by value, then either
/// give it to `Component::StartSequence` or `co_await` it inside another, of which it then is a part.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeParent : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().parent; }
    };

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeParent final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    SequenceRun* run = nullptr;
    std::coroutine_handle<> parent = std::noop_coroutine();
    std::exception_ptr error;
  };

  /// An empty sequence, which is over at once.
  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return !handle_; }
  Handle await_suspend(Handle parent) {
    handle_.promise().run = parent.promise().run;
    handle_.promise().parent = parent;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Sequencer;
  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A started sequence. Awaiting it resumes in the step in which it ends or is stopped.
class RunningSequence {
 public:
  RunningSequence() = default;
  RunningSequence(std::nullptr_t) {}
  explicit RunningSequence(std::shared_ptr<SequenceRun> run) : run_(std::move(run)) {}

  bool running() const;
  /// True once it was given a sequence, even if that has ended.
  explicit operator bool() const { return run_ != nullptr; }
  /// Takes effect at the sequence's next wait. Harmless on one that is unset or over.
  void Stop() const;

  bool await_ready() const { return !running(); }
  void await_suspend(Sequence::Handle waiter) const;
  void await_resume() const {}

 private:
  std::shared_ptr<SequenceRun> run_;
};

/// A wait for time to pass. It holds no state, so one constant can serve every sequence.
struct Wait {
  enum class For { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame };

  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle waiter) const;
  void await_resume() const {}

  For what = For::Frame;
  float seconds = 0;
};

inline constexpr Wait NextFrame{Wait::For::Frame};
/// Resumes after the next step's contacts.
inline constexpr Wait NextPhysicsStep{Wait::For::PhysicsStep};
/// Resumes after drawing.
inline constexpr Wait EndOfFrame{Wait::For::EndOfFrame};
/// Scaled time; at least one frame.
constexpr Wait WaitSeconds(float seconds) { return {Wait::For::Seconds, seconds}; }
/// Goes on during a pause.
constexpr Wait WaitRealSeconds(float seconds) { return {Wait::For::RealSeconds, seconds}; }

/// Tests the condition once a frame, and doesn't wait at all if it is already true.
class [[nodiscard]] WaitUntil {
 public:
  explicit WaitUntil(Callback<bool()> condition) : condition_(std::move(condition)) {}

  bool await_ready() const { return condition_(); }
  void await_suspend(Sequence::Handle waiter) const;
  void await_resume() const {}

 private:
  Callback<bool()> condition_;
};

template <class Condition>
WaitUntil WaitWhile(Condition condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

/// Calls `apply` once a frame with t rising from 0, and last with exactly 1 when `seconds` of scaled time are over.
Sequence Over(float seconds, Callback<void(float)> apply);
/// The same in unscaled time.
Sequence OverRealTime(float seconds, Callback<void(float)> apply);

}  // namespace engine
