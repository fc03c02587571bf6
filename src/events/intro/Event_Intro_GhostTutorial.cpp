/*
 * Plays the tutorial in the first cave, choosing where to begin from the story's current segment.
 * In segment 0 Bobo wakes, hears the ghost and learns to move; in segment 1 the ghost goes ahead
 * of him from place to place until the farewell. After the finale a stored flag lets the waking
 * play once more without the ghost. Both wakings curl Bobo up with his speed at zero and then let
 * the player win it back.
 */
#include "events/intro/Event_Intro_GhostTutorial.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "core/persistence/DataManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "npcs/Ghost.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/MainStory_Manager.h"
#include "services/util/VisibilityDetector.h"
#include "services/util/Yields.h"
#include "ui/hud/NotificationUI.h"
#include "ui/hud/NotificationsManager.h"
#include "world/breakables/BreakableRock.h"

using namespace engine;
using Bobolulu::Event::EventLines;

namespace {

// Story segments, compared by size as well as for equality: anything below 0 counts as not yet
// begun and is raised to 0.
constexpr int wakingUp = 0;
constexpr int findingTheWayOut = 1;

EventLines lines;
const dialogueSegment dial_Ghost1 = lines.Add("ghost1");
const dialogueSegment dial_Ghost2 = lines.Add("ghost2");
const dialogueSegment dial_Ghost_AfterMove = lines.Add("ghost3");
const dialogueSegment dial_Ghost_AfterMoveReminder = lines.Add("ghostReminder");
const dialogueSegment dial_Ghost_TryKickRocks = lines.Add("ghost_RockBreak");
const dialogueSegment dial_Ghost_AfterRock = lines.Add("ghost_afterRock");
const dialogueSegment dial_Ghost_GroundBreak = lines.Add("ghost_GroundBreak");
const dialogueSegment dial_Ghost_End = lines.Add("ghost_End");

// The key of a stored flag. A missing entry reads as true, so the last waking is due until it has
// once begun.
constexpr auto lastWakingIsDue = "FirstRestart";
constexpr float speedGainedPerSecond = 0.7f;

}  // namespace

void Event_Intro_GhostTutorial::Describe(Type<Event_Intro_GhostTutorial>& type) {
  using Self = Event_Intro_GhostTutorial;
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("ghost", &Self::ghost)
      .Required("BoboStartPosition", &Self::BoboStartPosition)
      .Required("Ghost_AfterMovePosition", &Self::Ghost_AfterMovePosition)
      .Required("Ghost_BreakRockPosition", &Self::Ghost_BreakRockPosition)
      .Required("Ghost_BreakGroundPosition", &Self::Ghost_BreakGroundPosition)
      .Required("Ghost_EndPosition", &Self::Ghost_EndPosition)
      .Required("Trigger_Ghost1", &Self::Trigger_Ghost1)
      .Required("Trigger_BeforeEnd", &Self::Trigger_BeforeEnd)
      .Required("Trigger_End", &Self::Trigger_End)
      .Required("moveHint", &Self::moveHint)
      .Required("talkHint", &Self::talkHint)
      .Required("ghost_vd", &Self::ghost_vd)
      .Required("breakRock", &Self::breakRock);
}
ENGINE_COMPONENT(Event_Intro_GhostTutorial);

void Event_Intro_GhostTutorial::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Event_Intro_GhostTutorial::EventsCoroutine() {
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  talkHint->SetActive(false);
  if (story->CurrentSegment() < wakingUp) story->StartNewSegment(wakingUp);

  if (story->IsCurrent(wakingUp)) {
    co_await _MeetTheGhost();
    co_await _FirstWalk();
    story->StartNewSegment(findingTheWayOut);
  } else if (story->IsCurrent(findingTheWayOut)) {
    // On a return during segment 1 the ghost is put where _FirstWalk left him, with the same
    // reminder to give.
    ghost->Teleport(Ghost_AfterMovePosition);
    OfferLine(dial_Ghost_AfterMoveReminder);
  } else {
    ghost->object().SetActive(false);
  }

  // Tested anew rather than joined to the branches above, so that a first playthrough and a return
  // both go on with the lessons. Nothing here moves the story past 1, so another return in that
  // segment starts the lessons over.
  if (story->IsCurrent(findingTheWayOut)) {
    co_await _KickingLessons();
    co_await _Farewell();
  }

  if (story->CurrentSegment() >= MainStory_Manager::afterFinale && DataManager::Get(lastWakingIsDue, true)) {
    co_await _WakeAfterTheEnding();
  } else {
    co_await NextFrame;
  }
}

Sequence Event_Intro_GhostTutorial::_MeetTheGhost() {
  moveHint->SetActive(false);
  WatchBobo();
  CurlUp();
  co_await Yields::WaitFor2Secs;
  co_await TransitionModule::WaitUntilOver();
  co_await WaitWhile([] { return NotificationsManager::S->notificationUI->enabled(); });
  OpenEyes();
  co_await Yields::WaitForASec;

  bobo->LookIntenselyAt(Ref<NPC>(ghost));
  co_await _GhostSays(dial_Ghost1, DialMove::None);
  co_await Yields::WaitForASec;
  co_await _GhostSays(dial_Ghost2, DialMove::None);
  bobo->LookStopIntense(Ref<NPC>(ghost));
  moveHint->SetActive(true);
}

Sequence Event_Intro_GhostTutorial::_FirstWalk() {
  co_await _GatherSpeed();
  ghost->Disappear(false);
  // The fade has to finish before the teleport, or the ghost would be seen jumping.
  co_await WaitWhile([this] { return ghost->isUpdatingTransparency; });
  ghost->Teleport(Ghost_AfterMovePosition);
  co_await NextFrame;
  co_await NextFrame;
  ghost->Appear(true);

  co_await Trigger_Ghost1->WaitUntilInside(Ref<NPC>(bobo));
  co_await _GhostSays(dial_Ghost_AfterMove, DialMove::Listener);
  ghost->SetDialogues({dial_Ghost_AfterMoveReminder});
}

Sequence Event_Intro_GhostTutorial::_KickingLessons() {
  // Called again because a return in segment 1 skips _MeetTheGhost, which did it the first time.
  WatchBobo();
  co_await _MoveGhostUnseen(Ghost_BreakRockPosition);
  OfferLine(dial_Ghost_TryKickRocks);
  talkHint->SetActive(true);
  co_await WaitUntil([this] { return breakRock->isDestroyed; });
  // Offered before the move, so the ghost has the new line even while the player keeps him in view
  // at the old spot.
  OfferLine(dial_Ghost_AfterRock);
  co_await _MoveGhostUnseen(Ghost_BreakGroundPosition);
  talkHint->SetActive(false);
  OfferLine(dial_Ghost_GroundBreak);
  co_await Trigger_BeforeEnd->WaitUntilInside(Ref<NPC>(bobo));
}

Sequence Event_Intro_GhostTutorial::_Farewell() {
  co_await _MoveGhostUnseen(Ghost_EndPosition);
  ghost->SetCanTalk(false);
  co_await Trigger_End->WaitUntilInside(Ref<NPC>(bobo));
  co_await _GhostSays(dial_Ghost_End, DialMove::Listener);
  ghost->actionModule->SetEnabled(false);
  ghost->Disappear(false);
}

Sequence Event_Intro_GhostTutorial::_WakeAfterTheEnding() {
  // Cleared before the first wait, so leaving midway does not make the scene due again.
  DataManager::Set(lastWakingIsDue, false);
  // Has to come before CurlUp, which snaps the camera to where Bobo's body is.
  bobo->Teleport(BoboStartPosition, true, false);
  CurlUp();
  co_await TransitionModule::WaitUntilOver();
  co_await Yields::WaitForASec;
  OpenEyes();
  co_await _GatherSpeed();
}

// Leaves Bobo rolled up, eyes closed and with a speed multiplier of 0. _GatherSpeed has to follow
// sooner or later, as it is what raises the multiplier and lifts ForceRoll again.
void Event_Intro_GhostTutorial::CurlUp() {
  bobo->Act(expressionEnum::closed);
  bobo->ForceRoll = true;
  bobo->InstantRoll();
  bobo->BehaviorStart_StickTo(direction::right);
  bobo->externalSpeedMultiplier = 0;
  LevelSpecific::S->BoboCam->InstantMove(bobo->bodyRb->position());
}

void Event_Intro_GhostTutorial::OpenEyes() {
  bobo->Act(expressionEnum::none);
  bobo->FX_Shake(0.075f, 0.075f, 0.2f);
}

// He rolls, slowly at first, for as long as the player pushes, and stands up on reaching his full speed.
Sequence Event_Intro_GhostTutorial::_GatherSpeed() {
  bobo->PlayerInput();
  // Speed grows only in frames where the player pushes, and is kept in the others. At 0.7 a
  // second, going from 0 to 1 takes about 1.43 seconds of pushing. MoveTowards stops at exactly 1,
  // which ends the loop; a multiplier already at 1 skips it.
  while (bobo->externalSpeedMultiplier < 1) {
    const float gain = bobo->axisHorizontal != 0 ? speedGainedPerSecond * Time::delta() : 0;
    bobo->externalSpeedMultiplier = MoveTowards(bobo->externalSpeedMultiplier, 1, gain);
    co_await NextFrame;
  }
  bobo->ForceRoll = false;
}

void Event_Intro_GhostTutorial::WatchBobo() {
  ghost->LookIntenselyAt(Ref<NPC>(bobo));
  ghost->LookVaguelyAt(bobo);
}

// Not a coroutine itself: it hands back the sequence made by Say, which the caller has to await.
Sequence Event_Intro_GhostTutorial::_GhostSays(dialogueSegment line, DialMove move) {
  return Bobolulu::Event::Say(ghost, line, bobo, move);
}

// The full name is needed: inside the class, `OfferLine` means this member and hides the
// namespace's function.
void Event_Intro_GhostTutorial::OfferLine(const dialogueSegment& line) { Bobolulu::Event::OfferLine(*ghost, line); }

Sequence Event_Intro_GhostTutorial::_MoveGhostUnseen(Ref<Transform> place) {
  // Who can see the ghost is only worked out at the end of a frame, so after a teleport the answer is stale.
  co_await NextFrame;
  // There is no time limit, so a player who keeps the ghost in view holds the tutorial here.
  co_await WaitWhile([this] { return ghost_vd->isVisible; });
  ghost->Teleport(place);
}
