/*
 * Plays the player's first meeting with the guards and the tour of the base, then hands over to
 * MissionEvent. A live run goes from findBase through visitBase to forestBoss; a scene loaded at
 * visitBase joins at the tour, and at any other segment the guards are removed and the mission
 * event starts at once. The scenes are chains of awaited steps, and the walks in them have time
 * limits, so a blocked character cannot stop the story. Some steps leave a state for a later one
 * to undo: the camera's manual mode, the disabled door and the passive faces.
 */
#include "events/metro/Event_Metro_FirstVisit.h"

#include <algorithm>

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "events/metro/Event_Metro_MissionForest.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"
#include "world/doors/Door.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Metro_FirstVisit;

namespace {

// Has to come before the segments and `tourTalk`, which register their lines while they are being
// initialised.
EventLines lines;
const dialogueSegment dial_welcome1 = lines.Add("welcome1");
const dialogueSegment dial_welcome2 = lines.Add("welcome2");
const dialogueSegment dial_welcome3 = lines.Add("welcome3");
const dialogueSegment dial_welcome4 = lines.Add("welcome4");
const dialogueSegment dial_welcome5 = lines.Add("welcome5");
const dialogueSegment dial_welcome6 = lines.Add("welcome6");
const dialogueSegment dial_welcome7 = lines.Add("welcome7");
const dialogueSegment dial_welcome8 = lines.Add("welcome8");
const dialogueSegment dial_welcome9 = lines.Add("welcome9");
const dialogueSegment dial_welcome10 = lines.Add("welcome10");
const dialogueSegment dial_welcome11 = lines.Add("welcome11");
const dialogueSegment dial_welcome12 = lines.Add("welcome12");
const dialogueSegment dial_visit1 = lines.Add("visit1");
const dialogueSegment dial_visit2 = lines.Add("visit2");
const dialogueSegment dial_visit3 = lines.Add("visit3");
const dialogueSegment dial_visit4 = lines.Add("visit4");
const dialogueSegment dial_visit5 = lines.Add("visit5");
const dialogueSegment dial_visit6 = lines.Add("visit6");
const dialogueSegment dial_visit7 = lines.Add("visit7");
const dialogueSegment dial_visit8 = lines.Add("visit8");
const dialogueSegment dial_visit9 = lines.Add("visit9");
const dialogueSegment dial_visit10 = lines.Add("visit10");

/// Who of the three guides says which line of the tour's end, in order.
struct TourLine {
  // Counts from 1, so _TheTour subtracts one: guide 1 is `guides[0]`, Villager1, and guide 3 is
  // `guides[2]`, Villager3. It must stay between 1 and 3.
  int guide;
  dialogueSegment line;
};
const TourLine tourTalk[] = {{1, lines.Add("visit11")}, {3, lines.Add("visit12")}, {1, lines.Add("visit13")},
                             {2, lines.Add("visit16")}, {1, lines.Add("visit17")}, {3, lines.Add("visit18")},
                             {2, lines.Add("visit19")}, {1, lines.Add("visit20")}, {2, lines.Add("visit21")},
                             {3, lines.Add("visit22")}, {1, lines.Add("visit23")}};
// _ToTheMission closes the screen in this time and then waits with WaitForASec. If this grows,
// that wait has to grow with it, or the scene changes before the screen is fully closed.
constexpr float transitionSeconds = 1;
/// The longest that a walk of the tour may take before the story goes on without it.
constexpr float walkSeconds = 12;

BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }

// Starts the jump and the face together and waits for neither, so several characters can be
// startled in a row within one frame.
void Surprise(NPC& who, float height) {
  who.Jump(height);
  who.Act(expressionEnum::surprised, 0.5f);
}

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("Welcome_Villager1", &Self::Welcome_Villager1)
      .Required("Welcome_Villager2", &Self::Welcome_Villager2)
      .Required("Welcome_Villager3", &Self::Welcome_Villager3)
      .Required("Villager1", &Self::Villager1)
      .Required("Villager2", &Self::Villager2)
      .Required("Villager3", &Self::Villager3)
      .Required("Trigger_FirstEncounter", &Self::Trigger_FirstEncounter)
      .Required("Trigger_StartVisit", &Self::Trigger_StartVisit)
      .Required("Pos_WelcomeBobo", &Self::Pos_WelcomeBobo)
      .Required("Pos_ToTheDoor", &Self::Pos_ToTheDoor)
      .Required("Pos_BriefingRoom", &Self::Pos_BriefingRoom)
      .Required("Pos_NearStairs", &Self::Pos_NearStairs)
      .Required("Door_InsideBase", &Self::Door_InsideBase)
      .Required("MissionEvent", &Self::MissionEvent)
      .Required("Renderer_Darkness", &Self::Renderer_Darkness);
}
ENGINE_COMPONENT(Event_Metro_FirstVisit);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Self::EventsCoroutine() {
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  bool hasBeenSetup = false;
  if (story->IsCurrent(Story::findBase)) {
    hasBeenSetup = true;
    for (const Ref<Villager> guard : {Welcome_Villager1, Welcome_Villager2, Welcome_Villager3})
      guard->LookIntenselyAt(Ref<NPC>(bobo));
    Renderer_Darkness->SetEnabled(true);
    co_await _TheGuards();
    story->StartNewSegment(Story::visitBase);
    bobo->LookStopIntense();
    bobo->PlayerInput();
  }
  if (story->IsCurrent(Story::visitBase)) {
    // Kept before the flag is set below. After a live meeting the guards may still be in view, so
    // they have to go differently than after a load.
    const bool reachedLive = hasBeenSetup;
    // The live run switched the darkness on before the guards' scene; a scene loaded here has not
    // done so yet.
    if (!hasBeenSetup) Renderer_Darkness->SetEnabled(true);
    hasBeenSetup = true;
    DismissTheGuards(reachedLive);
    co_await _TheVisit();
    // Ends the event here. _ToTheMission starts MissionEvent itself, and going on to the lines
    // below would start it a second time.
    co_return co_await _ToTheMission();
  }
  DismissTheGuards(false);
  MissionEvent->StartEvent();
}

Sequence Self::_TheGuards() {
  co_await Trigger_FirstEncounter->WaitUntilInside(Ref<NPC>(bobo));
  co_await _TheStop();
  co_await _ACloserLook();
  co_await _TheQuarrel();
  co_await _BackOnWatch();
}

Sequence Self::_TheStop() {
  const Ref<NPC> player = bobo;
  bobo->LookIntenselyAt(Ref<NPC>(Welcome_Villager1));
  co_await Say(Welcome_Villager1, dial_welcome1, player, DialMove::Listener);
  bobo->WalkTo(Pos_WelcomeBobo, direction::right);
  // Goes on after `walkSeconds` even if Bobo has not arrived, so an obstacle cannot leave the
  // player stuck without control.
  co_await ArrivalWithin(player, walkSeconds);
  co_await Say(Welcome_Villager1, dial_welcome2, player);
}

// The third guard has a good look at the stranger's face, nose to nose.
Sequence Self::_ACloserLook() {
  const Ref<Villager> third = Welcome_Villager3;
  for (const Ref<Villager> guard : {Welcome_Villager1, Welcome_Villager2}) {
    guard->BehaviorStart_StickToWithOrientation(third->bodyTransform);
    guard->LookIntenselyAt(Ref<NPC>(third));
    Surprise(*guard, 2);
  }
  Surprise(*bobo, 2);
  co_await Say(third, dial_welcome3, bobo);

  third->LookStopIntense();
  // Returns with the camera still in manual mode, so the view rests on the face during the next
  // line. DisableManualMode below must follow.
  co_await _ZoomOnTheFace(third);
  // Forces and gravity do not move a kinematic body, so nothing pushes the face out of the
  // close-up. It becomes dynamic again two seconds after the camera is released.
  third->bodyRb->SetType(BodyType::Kinematic);
  // Moves this guard's dialogue for the close-up line alone. Without the reset after it, his lines
  // in the quarrel would be shifted too.
  third->dialogueModule->CustomOffset = Vec3(-0.5f, -1.5f, 0);
  co_await Say(third, dial_welcome4, bobo, DialMove::NoneAndNoDirection);
  third->dialogueModule->CustomOffset = Vec3(0);
  PlayerCamera().DisableManualMode();
  co_await Yields::WaitFor2Secs;
  third->bodyRb->SetType(BodyType::Dynamic);
}

Sequence Self::_TheQuarrel() {
  const Ref<Villager> first = Welcome_Villager1, second = Welcome_Villager2, third = Welcome_Villager3;
  // Takes up again the look at Bobo that was stopped for the close-up.
  third->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Say(second, dial_welcome5, third);
  co_await Say(first, dial_welcome6, third);
  co_await Say(third, dial_welcome7, first);
  co_await Say(first, dial_welcome8, third);
  co_await Say(second, dial_welcome9, first);
  co_await Say(first, dial_welcome10, second);

  first->BehaviorStart_StickToWithOrientation(bobo->bodyTransform);
  co_await Say(first, dial_welcome11, bobo);
  second->BehaviorStart_StickToWithOrientation(first->bodyTransform);
  second->LookIntenselyAt(Ref<NPC>(first));
  Surprise(*second, 1);
  Surprise(*third, 1);
  co_await Say(first, dial_welcome12, bobo);
}

// In single file to the base door, and out of sight.
Sequence Self::_BackOnWatch() {
  const Ref<Villager> first = Welcome_Villager1, second = Welcome_Villager2, third = Welcome_Villager3;
  // The third guard leads, the second follows him and the first comes last, so waiting for the
  // first normally covers all three. If the time runs out he may still be in view, which is why
  // DismissTheGuards can wait for the player to look away.
  third->WalkTo(Pos_ToTheDoor, direction::right);
  second->BehaviorStart_Follow(third.get());
  first->BehaviorStart_Follow(second.get());
  for (const Ref<Villager> guard : {first, second, third}) guard->LookIntenselyAt(Pos_ToTheDoor);
  co_await OutOfSightWithin(first, leaveSeconds);
}

// Moves the camera to the villager's face while it zooms in, and does not give the camera back:
// that is left to the caller.
Sequence Self::_ZoomOnTheFace(Ref<Villager> who) {
  BoboCamera& camera = PlayerCamera();
  camera.EnableManualMode();
  Camera& lens = *camera.camComp;
  const float startSize = lens.orthographicSize;
  const Vec3 startRig = camera.camRig->position();
  // Read again in each frame, so the camera keeps up with a head that moves. A villager without a
  // face is framed by his top point.
  const auto face = [who] { return who->Face() ? who->Face()->transform().position2() : who->TopPoint(); };
  for (float elapsed = 0; elapsed < zoomSeconds; elapsed += Time::delta()) {
    const float t = elapsed / zoomSeconds;
    lens.orthographicSize = startSize + (zoomSize - startSize) * Ease::Spring(t);
    const Vec2 to = face();
    // The camera travels twice as fast as the zoom: at t = 0.25 it is halfway there, and from t =
    // 0.5 on it stays on the face while the zoom finishes.
    const float u = std::min(1.f, 2 * t);
    camera.camRig->SetPosition(
        Vec3(startRig.x + (to.x - startRig.x) * u, startRig.y + (to.y - startRig.y) * u, startRig.z));
    co_await NextFrame;
  }
  // The loop stops short of t = 1, so the final size and place are set exactly here. With
  // `zoomSeconds` at 0 the loop is skipped and the view jumps straight to them.
  lens.orthographicSize = zoomSize;
  camera.camRig->SetPosition(Vec3(face().x, face().y, startRig.z));
}

Sequence Self::_TheVisit() {
  for (const Ref<Villager> guide : {Villager1, Villager2, Villager3}) guide->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Trigger_StartVisit->WaitUntilInside(Ref<NPC>(bobo));
  // Keeps the player from using the door during the welcome. _TheTour enables it again once
  // everybody has reached the briefing room.
  Door_InsideBase->actionModule->Disable();
  bobo->BehaviorStart_StickTo(direction::none);
  // Both checks are needed: a screen that is resting closed is not playing, and one that is still
  // opening may no longer count as closed.
  co_await WaitUntil([] { return !TransitionModule::S->isClosed && !TransitionModule::S->isPlaying; });
  bobo->BehaviorStart_StickTo(direction::none);
  co_await _TheWelcome();
  co_await _TheTour();
}

// Just inside the door: the goofy one's joke, and the others' sighs.
Sequence Self::_TheWelcome() {
  const Ref<Villager> first = Villager1, second = Villager2, third = Villager3;
  const Ref<NPC> player = bobo;
  co_await Say(first, dial_visit1, player);

  for (const Ref<NPC> who : {player, Ref<NPC>(second), Ref<NPC>(first)}) Surprise(*who, 1);
  third->LookStopIntense();
  for (const Ref<NPC> who : {player, Ref<NPC>(second), Ref<NPC>(first)}) who->LookIntenselyAt(Ref<NPC>(third));
  co_await Say(third, dial_visit2, player);

  // The passive faces last through the two replies and the third guide's next line, until they are
  // taken back with `none` below.
  first->Act(expressionEnum::passive, 0);
  second->Act(expressionEnum::passive, 0);
  bobo->LookIntenselyAt(Ref<NPC>(second));
  bobo->BehaviorStart_StickToWithOrientation(second->bodyTransform);
  co_await Say(second, dial_visit3, third);
  bobo->LookIntenselyAt(Ref<NPC>(first));
  bobo->BehaviorStart_StickToWithOrientation(first->bodyTransform);
  co_await Say(first, dial_visit4, third);
  co_await Yields::WaitForASec;
  co_await Say(third, dial_visit5, player, DialMove::NoneAndNoDirection);

  first->Act(expressionEnum::none, 0);
  second->Act(expressionEnum::none, 0);
  for (const Ref<Villager> guide : {first, second, third}) guide->LookIntenselyAt(player);
  bobo->LookIntenselyAt(Ref<NPC>(first));
  co_await Say(first, dial_visit6, player);
  co_await Say(second, dial_visit7, player);
}

// The briefing room, where the door opens again, then the stairs, from where the rest of the base is pointed out.
Sequence Self::_TheTour() {
  const Ref<Villager> guides[] = {Villager1, Villager2, Villager3};
  EveryoneLooksAt(Pos_BriefingRoom);
  co_await _WalkTogether(Pos_BriefingRoom);
  LineUp();
  Door_InsideBase->actionModule->Enable();
  co_await Say(Villager1, dial_visit8, bobo);
  co_await Say(Villager2, dial_visit9, bobo);
  co_await Say(Villager1, dial_visit10, bobo);

  EveryoneLooksAt(Pos_NearStairs);
  co_await NextFrame;
  co_await _WalkTogether(Pos_NearStairs);
  LineUp();
  // The order of `tourTalk` is the order of speech. Its first entry has guide 1, so `guides[0]`,
  // Villager1, begins.
  for (const TourLine& said : tourTalk) co_await Say(guides[said.guide - 1], said.line, bobo);
}

void Self::EveryoneLooksAt(Ref<Transform> where) {
  bobo->LookIntenselyAt(where);
  for (const Ref<Villager> guide : {Villager1, Villager2, Villager3}) guide->LookIntenselyAt(where);
}

// The goofy one leads, the leader keeps behind him, Bobo behind the leader and the wise one at the back; they stand in
// that order already, so that nobody has to pass anybody on the way.
Sequence Self::_WalkTogether(Ref<Transform> where) {
  // Only Villager3 is given the destination; the others each follow the one in front, so the line
  // keeps its order whatever the distance.
  Villager3->WalkTo(where, direction::right);
  Villager1->BehaviorStart_Follow(Villager3.get());
  bobo->BehaviorStart_Follow(Villager1.get());
  Villager2->BehaviorStart_Follow(bobo.get());
  // The three waits run one after another, each with its own limit, so a completely blocked walk
  // goes on after at most 3 * 12 = 36 seconds.
  co_await ArrivalWithin(Villager3, walkSeconds);
  co_await ArrivalWithin(Villager2, walkSeconds);
  // The one in front may stop first: let the line close up before it turns round.
  co_await ArrivalWithin(bobo, walkSeconds);
}

// Villager3 and Villager1 arrive ahead of Bobo and turn left, while Bobo and Villager2 behind him
// face right, so the two pairs look towards each other for the talk.
void Self::LineUp() {
  const Ref<NPC> player = bobo;
  for (const Ref<Villager> guide : {Villager1, Villager2, Villager3}) guide->LookIntenselyAt(player);
  bobo->LookIntenselyAt(Ref<NPC>(Villager1));
  Villager1->BehaviorStart_StickTo(direction::left);
  Villager2->BehaviorStart_StickTo(direction::right);
  Villager3->BehaviorStart_StickTo(direction::left);
  bobo->BehaviorStart_StickTo(direction::right);
}

Sequence Self::_ToTheMission() {
  TransitionModule& screen = *TransitionModule::S;
  screen.Close(transitionSeconds);
  co_await Yields::WaitForASec;
  LevelSpecific::S->Bobo->LookStopIntense();
  // The story moves on before the mission event starts, so that event already finds forestBoss
  // current.
  MainStory_Manager::S->StartNewSegment(Story::forestBoss);
  MissionEvent->StartEvent();
  // Gives the mission event half a second behind the closed screen to arrange its scene before the
  // player sees it.
  co_await Yields::WaitForASemiSec;
  screen.Open(transitionSeconds);
  co_await Yields::WaitForASec;
  bobo->PlayerInput();
}

// With `whenUnseen` each guard gets a sequence of his own that runs alongside the visit, so the
// tour does not wait for them. Otherwise they are destroyed at once.
void Self::DismissTheGuards(bool whenUnseen) {
  for (const Ref<Villager> guard : {Welcome_Villager1, Welcome_Villager2, Welcome_Villager3}) {
    if (!guard) continue;
    if (whenUnseen) {
      StartSequence(_RemoveWhenUnseen(guard));
    } else {
      guard->Destroy();
    }
  }
}

// A guard who could not walk out of sight stays until the player looks away: nobody vanishes in view.
Sequence Self::_RemoveWhenUnseen(Ref<Villager> guard) {
  // The reference is tested before the bounds are read, since the guard may be gone by the time of
  // a later check; the wait then ends by itself.
  co_await WaitWhile([guard] { return guard && LevelSpecific::S->BoboCam->IsVisible(guard->BoundsWithLegs()); });
  // Tested again because the wait also ends when the guard no longer exists.
  if (guard) guard->Destroy();
}
