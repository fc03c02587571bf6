#pragma once

#include <string>

#include "events/EventScript.h"
#include "progress/dialogue/dialogueSegment.h"

class Bobo;
class BreakableRock;
class Ghost;
class VisibilityDetector;
enum class DialMove;

namespace Bobolulu::Event {
class EventTrigger;
}

/// The first cave: Bobo wakes, and a ghost who is always one room ahead teaches him to walk and to kick.
/// After the ending he wakes here once more, alone.
class Event_Intro_GhostTutorial : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_Intro_GhostTutorial>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<Ghost> ghost;
  engine::Ref<engine::Transform> BoboStartPosition;
  engine::Ref<engine::Transform> Ghost_AfterMovePosition;
  engine::Ref<engine::Transform> Ghost_BreakRockPosition;
  engine::Ref<engine::Transform> Ghost_BreakGroundPosition;
  engine::Ref<engine::Transform> Ghost_EndPosition;
  engine::Ref<Bobolulu::Event::EventTrigger> Trigger_Ghost1, Trigger_BeforeEnd, Trigger_End;
  engine::Ref<engine::Object> moveHint;  ///< Hidden until he can move.
  engine::Ref<engine::Object> talkHint;  ///< Shown only while the ghost waits to be talked to by the rock.
  engine::Ref<VisibilityDetector> ghost_vd;
  engine::Ref<BreakableRock> breakRock;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _MeetTheGhost();
  engine::Sequence _FirstWalk();
  engine::Sequence _KickingLessons();
  engine::Sequence _Farewell();
  engine::Sequence _WakeAfterTheEnding();

  void CurlUp();
  void OpenEyes();
  engine::Sequence _GatherSpeed();
  void WatchBobo();
  engine::Sequence _GhostSays(dialogueSegment line, DialMove move);
  void OfferLine(const dialogueSegment& line);
  engine::Sequence _MoveGhostUnseen(engine::Ref<engine::Transform> place);
};
