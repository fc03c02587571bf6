#pragma once

#include "events/EventScript.h"

class ActionModule;
class Bobo;
class Lamp;
class PipePuzzle_Manager;
class SwipeDoor;
class Villager;
namespace Bobolulu::Event {
class EventTrigger;
}

/// The power back on: three walls of pipes in a row, each lighting its lamp and opening the next door; then the
/// crew waits by the train, and after the end of the story the leader and the wise one are back in the base.
class Event_Metro_ElectricPuzzle : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_Metro_ElectricPuzzle>& type);

  /// Whether the crew already stands where this event wants it; the mountain mission sets it when it starts this one.
  bool hasBeenSetup = false;
  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> NPC_Leader, NPC_Wise, NPC_Goofy, NPC_Mountain;
  engine::Ref<engine::Transform> Pos_Workshop1, Pos_Workshop2,
      Pos_Workshop3;  ///< Goofy's, the leader's, the wise one's.
  engine::Ref<engine::Transform> Pos_MountainVillager, Pos_FarAway;
  engine::Ref<engine::Transform> Pos_Metro1, Pos_Metro2, Pos_Metro3;  ///< The leader's, the wise one's, Goofy's.
  engine::Ref<Bobolulu::Event::EventTrigger> Trigger_AfterElectricRoom;
  /// The leader's, the wise one's and Goofy's places past the last door, where they meet the player once the power is
  /// back: they wait by the first door, out of sight by then, and go round.
  engine::Ref<engine::Transform> Pos_AfterRoom1, Pos_AfterRoom2, Pos_AfterRoom3;
  engine::Ref<PipePuzzle_Manager> PuzzleManager1, PuzzleManager2, PuzzleManager3;
  engine::Ref<Lamp> lamp1, lamp2, lamp3;
  engine::Ref<SwipeDoor> SwipeDoor1, SwipeDoor2, SwipeDoor3, SwipeDoor4;
  engine::Ref<ActionModule> am_train;  ///< Off until the power is back.
  engine::Ref<engine::Transform> pos_afterEnd_Leader;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _ThreePuzzles();
  engine::Sequence _TheCrewWalksOff();
  engine::Sequence _ByTheTrain();
  void GoRoundToTheLastDoor();
  void PlaceTheValleyVillager();
  void OpenTheTrain();
  /// From the lake on only the valley villager minds the train; after the end the leader and the wise one are back.
  void LaterVisits();
};
