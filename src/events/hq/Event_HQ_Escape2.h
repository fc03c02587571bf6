#pragma once

#include "events/EventScript.h"

class Bobo;
class HQ_Elevator;
class HQ_Laser;
class HQ_Terminal;
class MayorRobot;
class Worm;

namespace Bobolulu::Event {
class EventTrigger;
}

/// The headquarters, from the mockup room down to production: the cellmate points Bobo to the lift, and at its foot
/// two robots show off their laser on him, which blows one of them up. Then on towards the laboratory
/// (`event_escape3`, when the scene has one). Loaded just after, it only puts the production department as the laser
/// left it.
class Event_HQ_Escape2 : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_HQ_Escape2>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<Worm> worm;
  engine::Ref<engine::Transform> pos_worm_afterArchDpt;
  engine::Ref<Bobolulu::Event::EventTrigger> trigger_afterMockup, trigger_inElevator;
  engine::Ref<MayorRobot> robot_start, robot_start2;
  engine::Ref<HQ_Elevator> elevator_start;
  engine::Ref<HQ_Laser> laser_Start;
  engine::Ref<HQ_Terminal> terminal_startLaser;
  engine::Ref<Bobolulu::Event::EventScript> event_escape3;

  bool hasBeenSetup = false;  ///< The talk at the lift's foot is played in this load.

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  void SetupAfterTheMockup();
  engine::Sequence _WormPointsToTheLift();
  engine::Sequence _TheLaserShow();
  /// Only for a scene loaded just after the laser: the robot in pieces, the beam and the terminal on.
  void ArrangeAfterTheLaser();
};
