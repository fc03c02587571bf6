#pragma once

#include <vector>

#include "engine/scene/Component.h"

class NPC;

namespace Bobolulu::Event {

enum class EventState { NONE, IN_PROGRESS, COMPLETED };

/// A scripted part of the story. Nothing of its run is saved: each time its scene loads, its sequence rebuilds the
/// world from the story index.
class EventScript : public engine::Component {
 public:
  static void Describe(engine::Type<EventScript>& type);

  /// Does nothing while it runs, nor once it is completed unless it `CanRestart`.
  void StartEvent();
  bool IsDone() const { return State == EventState::COMPLETED; }
  engine::WaitUntil WaitUntilDone();
  /// The first of the nearest; unset if there are none.
  static engine::Ref<NPC> GetClosestToNPC(const NPC& npc, const std::vector<engine::Ref<NPC>>& npcs);

  EventState State = EventState::NONE;
  bool StartsWithScene = true;  ///< Off for an event that another starts.
  bool CanRestart = false;

 protected:
  /// Overrides call the base.
  void OnStart() override;
  virtual engine::Sequence EventsCoroutine() = 0;

 private:
  engine::Sequence _EventsCoroutine();
};

}  // namespace Bobolulu::Event
