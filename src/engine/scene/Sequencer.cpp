/*
 * Runs coroutines that wait across frames. Awaiting a Wait, a WaitUntil or a RunningSequence notes
 * in the SequenceRun what is awaited and which coroutine goes on; the passes of the Sequencer then
 * ask IsDue and call Resume. A null owner marks a run as over, and is checked again after a
 * sequence or condition has run, as that may have stopped it. Finished runs leave the list at the
 * end of a pass.
 */
#include "engine/scene/Sequencer.h"

#include "engine/scene/Clock.h"

namespace engine {
namespace {

using Waiting = SequenceRun::Waiting;

/// Sums of frame lengths fall just short of round times; without this a wait of 0.5 s could take 31 frames.
constexpr double timeTolerance = 1e-5;

// The waiter may be deep inside awaited sequences: its handle is stored so that Resume goes
// straight to it, not through the root.
SequenceRun& Suspend(Sequence::Handle waiter, Waiting waiting) {
  SequenceRun& run = *waiter.promise().run;
  run.resumeAt = waiter;
  run.waiting = waiting;
  return run;
}

bool HasPassed(const SequenceRun& run, Wait::For moment) {
  const Clock& clock = System::Get<Clock>();
  if (run.wait.what == Wait::For::PhysicsStep || run.wait.what == Wait::For::EndOfFrame) return run.wait.what == moment;
  // A wait begun during this frame's updates must not end in the same frame's pass, so even a wait
  // of 0 seconds takes a frame.
  if (moment != Wait::For::Frame || clock.frame == run.since) return false;
  if (run.wait.what == Wait::For::Frame) return true;
  return (run.wait.what == Wait::For::Seconds ? clock.frameTime : clock.unscaledTime) + timeTolerance >= run.dueTime;
}

Sequence Tween(float seconds, Callback<void(float)> apply, float (*frameLength)()) {
  // With 0.05 s and frames of 1/60 s, `apply` gets 0, 0.33, 0.67 and then 1. A length of 0 or less
  // skips the loop, and so the division, and gives just the 1.
  for (double elapsed = 0; elapsed + timeTolerance < seconds; elapsed += frameLength()) {
    apply(static_cast<float>(elapsed / seconds));
    co_await NextFrame;
  }
  apply(1);
}

}  // namespace

ENGINE_SYSTEM(Sequencer);

void Wait::await_suspend(Sequence::Handle waiter) const {
  const Clock& clock = System::Get<Clock>();
  SequenceRun& run = Suspend(waiter, Waiting::Time);
  run.wait = *this;
  run.since = clock.frame;
  run.dueTime = (what == For::RealSeconds ? clock.unscaledTime : clock.frameTime) + seconds;
}

void WaitUntil::await_suspend(Sequence::Handle waiter) const {
  Suspend(waiter, Waiting::Condition).condition = condition_;
}

void RunningSequence::await_suspend(Sequence::Handle waiter) const {
  SequenceRun& run = Suspend(waiter, Waiting::OtherSequence);
  // The awaited run resumes its waiters itself when it ends. Stop drops that list, so this
  // condition is what wakes the waiter after a stop.
  run.condition = [awaited = *this] { return !awaited.running(); };
  run_->waiters.push_back(run.shared_from_this());
}

bool RunningSequence::running() const { return run_ && run_->owner; }

void RunningSequence::Stop() const {
  if (running()) System::Get<Sequencer>().Stop(*run_);
}

Sequence Over(float seconds, Callback<void(float)> apply) { return Tween(seconds, std::move(apply), Time::delta); }

Sequence OverRealTime(float seconds, Callback<void(float)> apply) {
  return Tween(seconds, std::move(apply), Time::unscaledDelta);
}

RunningSequence Sequencer::Start(Component& owner, Sequence sequence) {
  const auto run = std::make_shared<SequenceRun>();
  // The run has no owner, so the result counts as set but not as running.
  if (!sequence.handle_) return RunningSequence(run);
  run->resumeAt = sequence.handle_;
  run->resumeAt.promise().run = run.get();
  run->root = std::move(sequence);
  run->owner = &owner;
  owner.sequences_.push_back(run.get());
  // Listed before it first runs, so that sequences it starts itself come after it.
  runs_.push_back(run);
  Resume(*run);
  if (run->owner && (!owner.object().active() || owner.destroyed())) {
    Log::Warning("{}: a sequence started on an inactive object ends at its first wait", owner.DebugName());
    Stop(*run);
  }
  return RunningSequence(run);
}

void Sequencer::Stop(SequenceRun& run) {
  if (run.owner) std::erase(std::exchange(run.owner, nullptr)->sequences_, &run);
  // Those who wait for a stopped sequence find out at their next poll, not in the middle of the stopper's call.
  run.waiters.clear();
  // A coroutine that is executing can't be destroyed. Resume or IsDue calls Stop again once
  // control is back, and `root` goes then.
  if (run.executing) return;
  run.condition = nullptr;
  run.root = {};
}

void Sequencer::StopAll(Component& owner) {
  while (!owner.sequences_.empty()) Stop(*owner.sequences_.back());
}

void Sequencer::ResumeDue(Wait::For moment) {
  // Those that start in this pass have already run to their first wait.
  const size_t count = runs_.size();
  // By index, because a resumed sequence may start others and so make the list reallocate. Stop
  // doesn't erase from it, which keeps the indices valid.
  for (size_t i = 0; i < count; ++i) {
    SequenceRun& run = *runs_[i];
    if (run.owner && IsDue(run, moment)) Resume(run);
  }
  std::erase_if(runs_, [](const auto& run) { return !run->owner; });
}

bool Sequencer::IsDue(SequenceRun& run, Wait::For moment) {
  if (run.waiting == Waiting::Time) return HasPassed(run, moment);
  if (moment != Wait::For::Frame) return false;
  std::optional<bool> holds;
  // Keeps a Stop from within the condition from destroying the condition while it runs.
  run.executing = true;
  Guarded(run.owner->entityId(), [&] { holds = run.condition(); });
  run.executing = false;
  // Without a result the sequence is stopped; its owner is then null, so the empty `holds` isn't
  // read below.
  if (!holds || !run.owner) Stop(run);
  return run.owner && *holds;
}

void Sequencer::Resume(SequenceRun& run) {
  const EntityId owner = run.owner->entityId();
  run.waiting = Waiting::Nothing;
  run.condition = nullptr;
  run.executing = true;
  run.resumeAt.resume();
  run.executing = false;

  // The root is asked, since `resumeAt` may be an inner sequence whose end isn't the end of the
  // run.
  const bool ended = run.root.handle_.done();
  if (!ended && run.owner) return;
  if (ended) Guarded(owner, [&] { run.root.await_resume(); });
  // Taken out first, as Stop clears the list.
  const auto waiters = std::move(run.waiters);
  Stop(run);
  for (const auto& waiter : waiters) {
    if (waiter->owner && waiter->waiting == Waiting::OtherSequence) Resume(*waiter);
  }
}

}  // namespace engine
