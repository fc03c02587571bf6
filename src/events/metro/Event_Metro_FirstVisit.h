#pragma once

#include "events/EventScript.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

class Bobo;
class Door;
class Event_Metro_MissionForest;
class Villager;

namespace Bobolulu::Event {
class EventTrigger;
}

/// The base's first welcome: three guards who stop the stranger in the hall and argue about him, then the crew's
/// tour of the base that ends at the briefing and hands over to the forest mission.
class Event_Metro_FirstVisit : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_Metro_FirstVisit>& type);

  static constexpr float zoomSeconds = 0.4f;
  static constexpr float zoomSize = 1.25f;
  /// A guard who has not left the screen by then is left to walk off on his own: the player gets his hands back.
  static constexpr float leaveSeconds = 8;

  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> Welcome_Villager1, Welcome_Villager2, Welcome_Villager3;
  engine::Ref<Villager> Villager1, Villager2, Villager3;
  engine::Ref<Bobolulu::Event::EventTrigger> Trigger_FirstEncounter, Trigger_StartVisit;
  engine::Ref<engine::Transform> Pos_WelcomeBobo, Pos_ToTheDoor, Pos_BriefingRoom, Pos_NearStairs;
  engine::Ref<Door> Door_InsideBase;
  engine::Ref<Event_Metro_MissionForest> MissionEvent;
  engine::Ref<engine::MeshRenderer> Renderer_Darkness;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _TheGuards();
  engine::Sequence _TheStop();
  engine::Sequence _ACloserLook();
  engine::Sequence _ZoomOnTheFace(engine::Ref<Villager> who);
  engine::Sequence _TheQuarrel();
  engine::Sequence _BackOnWatch();
  engine::Sequence _TheVisit();
  engine::Sequence _TheWelcome();
  engine::Sequence _TheTour();
  void EveryoneLooksAt(engine::Ref<engine::Transform> where);
  engine::Sequence _WalkTogether(engine::Ref<engine::Transform> where);
  void LineUp();
  engine::Sequence _ToTheMission();
  /// Live, after the arrival, each guard goes once out of sight; on a load, at once.
  void DismissTheGuards(bool whenUnseen);
  engine::Sequence _RemoveWhenUnseen(engine::Ref<Villager> guard);
};
