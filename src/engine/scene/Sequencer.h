#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

/// One started sequence, with all the sequences that it awaits in line.
struct SequenceRun : std::enable_shared_from_this<SequenceRun> {
  enum class Waiting { Nothing, Time, Condition, OtherSequence };

  Sequence root;
  Sequence::Handle resumeAt;
  Component* owner = nullptr;  ///< Null once it is over.
  bool executing = false;

  Waiting waiting = Waiting::Nothing;
  Wait wait;
  Callback<bool()> condition;
  double dueTime = 0;
  int since = 0;  ///< The frame in which the wait began.
  std::vector<std::shared_ptr<SequenceRun>> waiters;
};

/// Resumes the running sequences, in the order they were started.
class Sequencer : public System {
 public:
  RunningSequence Start(Component& owner, Sequence sequence);
  void Stop(SequenceRun& run);
  void StopAll(Component& owner);

  void ResumeAfterStep() { ResumeDue(Wait::For::PhysicsStep); }
  void ResumeAfterUpdates() { ResumeDue(Wait::For::Frame); }
  void ResumeAtEndOfFrame() { ResumeDue(Wait::For::EndOfFrame); }

 private:
  void ResumeDue(Wait::For moment);
  bool IsDue(SequenceRun& run, Wait::For moment);
  void Resume(SequenceRun& run);

  std::vector<std::shared_ptr<SequenceRun>> runs_;
};

}  // namespace engine
