#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "events/EventScript.h"

class ActionModule;
class Bird;
class Bobo;
class HatCatch;
class HelpFly;
class Inventory_Object;
class MountainVillage_GiantRobot;
class MountainVillage_Scarecrow;
class RbFollowPath;
class SimpleAudioSource;
class Villager;

namespace Bobolulu::Drawing {
class DrawingArea;
}
namespace Bobolulu::Event {
class EventTrigger;
}

/// The painter's errands: find the pencil hat, draw a face, scare the crows with it. Then a giant robot lands on the
/// field. It ends by starting the sunshine robot's event.
class Event_MountainVillage_Painter : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_MountainVillage_Painter>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> NPC_Painter;
  engine::Ref<Bobolulu::Event::EventTrigger> Trigger_InsidePainter;
  engine::Ref<HatCatch> PencilHat;
  engine::Ref<ActionModule> am_painterCanvas;
  engine::Ref<Bobolulu::Drawing::DrawingArea> drawingCanvas;
  engine::AssetPtr<Inventory_Object> ScarecrowFaceObj;

  engine::Ref<MountainVillage_Scarecrow> scarecrow;
  std::vector<engine::Ref<Bird>> CommonBirds, BirdsOnLine;
  engine::Ref<Bird> LeaderBird;
  engine::Ref<HelpFly> helpFly;
  engine::Ref<engine::Transform> flyTarget;

  engine::Ref<engine::Transform> Position_FieldTP;  ///< Off screen, where the painter comes from and leaves by.
  engine::Ref<engine::Transform> Position_FieldTarget, AfterRobot_BoboTarget, AfterRobot_PainterTarget,
      Painter_NormalPos;
  engine::Ref<MountainVillage_GiantRobot> GiantRobotScript;
  engine::Ref<engine::Transform> GiantRobot_CamTarget;
  engine::Ref<engine::Object> TrafficCones;
  engine::Ref<RbFollowPath> telepherique;
  engine::Ref<EventScript> Event_SunshineEvent;
  engine::Ref<SimpleAudioSource> SAS_Rumble;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _FindThePencilHat();
  engine::Sequence _DrawAFace();
  engine::Sequence _DressTheScarecrow();
  engine::Sequence _BirdsFlee();
  engine::Sequence _PainterComesToLook();
  engine::Sequence _RobotLands();
  engine::Sequence _ComeRound();
  engine::Sequence _PainterGoesHome();
  void SettleTheField();
};
