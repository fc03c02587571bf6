/*
 * Plays the lake's story beats in order, then arranges the scene for whatever segment is current.
 * EventsCoroutine tests one segment after another; when a beat has played it moves the story on,
 * which makes the next test true. `hasBeenSetup` carries from beat to beat whether the villagers
 * already stand where they should, so that a teleport is left to scenes loaded midway. `group`
 * holds the villagers walking with Bobo and must exist before a beat asks who is closest or
 * whether they are ready. ArrangeForTheMine comes last, whichever beats were played.
 */
#include "events/lake/Event_Lake_BeforeMine.h"

#include <fmt/format.h>

#include "characters/Bobo.h"
#include "characters/NPCHelpers.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "events/WaitFor.h"
#include "events/lake/Event_Lake_AfterEnd.h"
#include "minigames/dig/BopDug_Manager.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/WorldBounds.h"
#include "services/util/Yields.h"
#include "world/House.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Lake_BeforeMine;

namespace {

// Defined ahead of the segments below because variables at this level are initialised in order of
// definition, and every `lines.Add` needs `lines` to be constructed already.
EventLines lines;
const dialogueSegment dial_arrival1 = lines.Add("arrival1");
const dialogueSegment dial_arrival2 = lines.Add("arrival2");
const dialogueSegment dial_arrival3 = lines.Add("arrival3");
const dialogueSegment dial_arrival4 = lines.Add("arrival4");
const dialogueSegment dial_arrival5 = lines.Add("arrival5");
const dialogueSegment dial_arrival6 = lines.Add("arrival6");
const dialogueSegment dial_seeRobot1 = lines.Add("seeRobot1");
const dialogueSegment dial_seeRobot3 = lines.Add("seeRobot3");
const dialogueSegment dial_seeRobot2 = lines.Add("seeRobot2");
const dialogueSegment dial_seeRobot4 = lines.Add("seeRobot4");
const dialogueSegment dial_seeRobot5 = lines.Add("seeRobot5");
const dialogueSegment dial_seeRobot6 = lines.Add("seeRobot6");
const dialogueSegment dial_seeRobot7 = lines.Add("seeRobot7");
const dialogueSegment dial_seeRobot8 = lines.Add("seeRobot8");
const dialogueSegment dial_seeRobot9 = lines.Add("seeRobot9");
const dialogueSegment dial_seeRobot10 = lines.Add("seeRobot10");
const dialogueSegment dial_seeRobot11 = lines.Add("seeRobot11");
const dialogueSegment dial_seeRobot12 = lines.Add("seeRobot12");
const dialogueSegment dial_seeRobot13 = lines.Add("seeRobot13");
const dialogueSegment dial_seeRobot14 = lines.Add("seeRobot14");
const dialogueSegment dial_seeRobot15 = lines.Add("seeRobot15");
const dialogueSegment dial_seeRobot16 = lines.Add("seeRobot16");
const dialogueSegment dial_seeRobot17 = lines.Add("seeRobot17");
const dialogueSegment dial_seeRobot18 = lines.Add("seeRobot18");
const dialogueSegment dial_digLaunch = lines.Add("digLaunch");
const dialogueSegment dial_seeRobot19 = lines.Add("seeRobot19");
const dialogueSegment dial_seeRobot20 = lines.Add("seeRobot20");
const dialogueSegment dial_seeRobot21 = lines.Add("seeRobot21");
const dialogueSegment dial_seeRobot22 = lines.Add("seeRobot22");
const dialogueSegment dial_seeRobot23 = lines.Add("seeRobot23");
const dialogueSegment dial_cabinReminder1 = lines.Add("cabinReminder1");
const dialogueSegment dial_cabinReminder2 = lines.Add("cabinReminder2");
const dialogueSegment dial_cabinReminder3 = lines.Add("cabinReminder3");

constexpr float surpriseHop = 1;
constexpr float surpriseSeconds = 0.5f;

MainStory_Manager& TheStory() { return *MainStory_Manager::S; }

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("Villager_Leader", &Self::Villager_Leader)
      .Required("Villager_Wise", &Self::Villager_Wise)
      .Required("Villager_Clumsy", &Self::Villager_Clumsy)
      .Required("Worm_Cone", &Self::Worm_Cone)
      .Required("pos_startFollow", &Self::pos_startFollow)
      .Required("wrapper_wormsBeforeBoss", &Self::wrapper_wormsBeforeBoss)
      .Required("pos_inspect_leader", &Self::pos_inspect_leader)
      .Required("pos_inspect_wise", &Self::pos_inspect_wise)
      .Required("pos_inspect_goofy", &Self::pos_inspect_goofy)
      .Required("pos_beforeDig_leader", &Self::pos_beforeDig_leader)
      .Required("pos_beforeDig_wise", &Self::pos_beforeDig_wise)
      .Required("pos_beforeDig_goofy", &Self::pos_beforeDig_goofy)
      .Required("trigger_lake", &Self::trigger_lake)
      .Required("trigger_robot", &Self::trigger_robot)
      .Required("camBounds_giantRobot", &Self::camBounds_giantRobot)
      .Required("transform_robotLookTarget", &Self::transform_robotLookTarget)
      .Required("bopDug", &Self::bopDug)
      .Required("event_afterEnd", &Self::event_afterEnd)
      .Required("object_trophy", &Self::object_trophy)
      .Required("spawnBounds", &Self::spawnBounds)
      .Required("pos_nearCabin_leader", &Self::pos_nearCabin_leader)
      .Required("pos_nearCabin_wise", &Self::pos_nearCabin_wise)
      .Required("pos_nearCabin_clumsy", &Self::pos_nearCabin_clumsy)
      .Required("house_cabin", &Self::house_cabin)
      .Field("camTransitionDuration", &Self::camTransitionDuration);
}
ENGINE_COMPONENT(Event_Lake_BeforeMine);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

// Each beat falls into the next once it has moved the story on, so a scene loaded at 30 plays to the mine's door.
Sequence Self::EventsCoroutine() {
  // The flag is a member, so it is cleared at each start: a value left from an earlier run would
  // skip the placing of the villagers.
  hasBeenSetup = false;
  if (TheStory().IsCurrent(Story::reachLake)) {
    co_await _Arrival();
    // The story moves on after the whole beat has played. As long as the segment is still
    // reachLake, starting this event plays the arrival from its beginning.
    TheStory().StartNewSegment(Story::lakeShore);
    hasBeenSetup = true;
  }
  if (TheStory().IsCurrent(Story::lakeShore)) {
    if (!hasBeenSetup) SetupAtTheLookout();
    co_await _TheRobot();
    TheStory().StartNewSegment(Story::digKey);
    // _TheRobot has already killed this group. Letting go of it here keeps a dead group from being
    // held through the dig.
    group = nullptr;
  }
  if (TheStory().IsCurrent(Story::digKey)) {
    // Still false only when the event started at digKey. After a live arrival, or after
    // SetupAtTheLookout, the dig follows the worm's scene directly, with no talk to launch it.
    if (!hasBeenSetup) co_await _SetupBeforeTheDig();
    co_await _TheDig();
    bobo->PlayerInput();
    // ArrangeForTheMine now finds enterMine current and `hasBeenSetup` true, so it gives out the
    // reminders and starts the following without a teleport.
    TheStory().StartNewSegment(Story::enterMine);
    GameManager::SoundSystem->WorldMusic->Resume(0);
  }
  ArrangeForTheMine();
}

Sequence Self::_Arrival() {
  // The welcome must not begin while the screen transition is still playing.
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
  co_await _Welcome();
  // Compares x alone, so Bobo may pass at any height, and standing further right already counts.
  co_await WaitUntil([this] { return bobo->bodyRb->position().x >= pos_startFollow->position().x; });
  co_await _ToTheShore();
}

Sequence Self::_Welcome() {
  LookingHelpers::MakeThemAllLookIntensely(Ref<NPC>(bobo), Villagers());
  co_await Say(Villager_Wise, dial_arrival1, bobo);
  co_await Say(Villager_Leader, dial_arrival2, bobo);
  co_await Say(Villager_Clumsy, dial_arrival3, bobo);
  LookingHelpers::StopLookingIntensely(Villagers());
  OfferArrivalReminders(false);
  bobo->PlayerInput();
}

// Bobo stays under the player's control until he enters the trigger. The villagers may still be
// behind him then, so the talk waits for the group. GetClosestFollower has to be asked before
// Kill, while there are still followers to choose from.
Sequence Self::_ToTheShore() {
  StartFollowing({Villager_Wise, Villager_Clumsy, Villager_Leader});
  co_await trigger_lake->WaitUntilInside(Ref<NPC>(bobo));
  bobo->BehaviorStart_StickTo(direction::right);
  co_await _WhenTheGroupIsReady();
  co_await Say(group->GetClosestFollower(), dial_arrival4, bobo);
  co_await Yields::WaitForASec;
  co_await Say(Villager_Clumsy, dial_arrival5, bobo);
  co_await Say(Villager_Leader, dial_arrival6, bobo);
  OfferArrivalReminders(false);
  group->Kill();
  bobo->PlayerInput();
}

// Takes the place of the live arrival when the event starts at lakeShore. Unlike after the live
// walk, the villagers may be spoken to here.
void Self::SetupAtTheLookout() {
  Villager_Leader->Teleport(pos_inspect_leader);
  Villager_Wise->Teleport(pos_inspect_wise);
  Villager_Clumsy->Teleport(pos_inspect_goofy);
  OfferArrivalReminders(true);
  // The dig that follows must start on its own, as it does after a live arrival.
  hasBeenSetup = true;
}

// Starts a new group, since the one that walked to the shore was killed there. Bobo and his
// followers already look at the robot while the last of them catch up.
Sequence Self::_TheRobot() {
  StartFollowing({Villager_Wise, Villager_Clumsy, Villager_Leader});
  co_await trigger_robot->WaitUntilInside(Ref<NPC>(bobo));
  bobo->BehaviorStart_StickTo(direction::right);
  bobo->LookIntenselyAt(transform_robotLookTarget);
  group->MakeThemAllLook(transform_robotLookTarget);
  co_await _WhenTheGroupIsReady();
  co_await Say(group->GetClosestFollower(), dial_seeRobot1, bobo);
  co_await _RobotInView();

  // With the group ended, the villagers no longer have anybody to follow, so each gets an order of
  // its own to stand.
  group->Kill();
  for (const Ref<NPC> villager : Villagers()) villager->BehaviorStart_StickTo(direction::right);
  bobo->BehaviorStart_StickTo(direction::right);
  co_await Say(Villager_Wise, dial_seeRobot3, bobo);
  co_await _TheWormInTheCone();
}

Sequence Self::_RobotInView() {
  // Registered at zero influence, the bounds do not pull at the camera yet; the sway then brings
  // them in bit by bit. Registering them at full influence could make the view jump.
  camBounds_giantRobot->Influence = 0;
  camBounds_giantRobot->ForceRegister();
  co_await _SwayRobotView(0, 1);
  co_await Yields::WaitForASec;
  co_await Say(Villager_Leader, dial_seeRobot2, bobo, DialMove::NoneAndNoDirection);
  // The influence is back at zero before the bounds are unregistered, so that removing them
  // changes nothing in view.
  co_await _SwayRobotView(1, 0);
  camBounds_giantRobot->ForceUnregister();
}

// Moves the influence in a straight line from `from` to `to`. With a duration of 1, a quarter of a
// second in, the sway from 0 to 1 stands at 0.25 and the one from 1 to 0 at 1 + (0 - 1) * 0.25 =
// 0.75.
Sequence Self::_SwayRobotView(float from, float to) {
  // The counter is a member, so two sways must not run at the same time; _RobotInView awaits the
  // first before it starts the second.
  for (i = 0; i < camTransitionDuration; i += Time::delta()) {
    camBounds_giantRobot->Influence = from + (to - from) * (i / camTransitionDuration);
    co_await NextFrame;
  }
  // The loop ends without having written the final value, so it is set exactly here. A duration of
  // 0 skips the loop, and with it the division, and jumps straight to `to`.
  camBounds_giantRobot->Influence = to;
}

Sequence Self::_TheWormInTheCone() {
  const Ref<NPC> worm = Worm_Cone;
  Worm_Cone->GetUp();
  Worm_Cone->LookIntenselyAt(Ref<NPC>(bobo));
  bobo->LookIntenselyAt(worm);
  LookingHelpers::MakeThemAllLookIntensely(worm, Villagers());
  // Nothing is awaited between the worm's rise and its first line, so the turning, the hops and
  // the surprised faces all begin together.
  for (const Ref<NPC> jumper :
       {Ref<NPC>(bobo), Ref<NPC>(Villager_Clumsy), Ref<NPC>(Villager_Leader), Ref<NPC>(Villager_Wise)}) {
    jumper->Jump(surpriseHop);
  }
  for (const Ref<NPC> startled :
       {Ref<NPC>(Villager_Leader), Ref<NPC>(Villager_Wise), Ref<NPC>(Villager_Clumsy), Ref<NPC>(bobo)}) {
    startled->Act(expressionEnum::surprised, surpriseSeconds);
  }

  co_await Say(worm, dial_seeRobot4, bobo);
  co_await Say(Villager_Leader, dial_seeRobot5, worm);
  co_await Say(worm, dial_seeRobot6, Villager_Leader);
  co_await Say(Villager_Wise, dial_seeRobot7, worm);
  co_await Say(worm, dial_seeRobot8, Villager_Wise);
  co_await Say(Villager_Clumsy, dial_seeRobot9, worm);
  co_await Say(worm, dial_seeRobot10, Villager_Clumsy);
  co_await Yields::WaitForASec;
  co_await Say(Villager_Clumsy, dial_seeRobot11, worm);
  co_await Say(Villager_Leader, dial_seeRobot12, worm);
  co_await Say(worm, dial_seeRobot13, Villager_Leader);
  co_await Yields::WaitForASec;
  co_await Say(worm, dial_seeRobot14, Villager_Leader);

  Worm_Cone->GetDown();
  co_await Yields::WaitFor2Secs;
  Worm_Cone->GetUp();
  co_await Say(worm, dial_seeRobot15, bobo);
  co_await Say(Villager_Wise, dial_seeRobot16, worm);
  co_await Say(worm, dial_seeRobot17, Villager_Wise);
  co_await Say(Villager_Clumsy, dial_seeRobot18, bobo);
}

// Used when the event starts at digKey. The flag is set so that ArrangeForTheMine will not move
// the villagers again after the dig. All three offer the same line, and the dig waits for a
// dialogue with them, which gives the player time to look around first.
Sequence Self::_SetupBeforeTheDig() {
  hasBeenSetup = true;
  const std::pair<Ref<Villager>, Ref<Transform>> places[] = {{Villager_Wise, pos_beforeDig_wise},
                                                             {Villager_Clumsy, pos_beforeDig_goofy},
                                                             {Villager_Leader, pos_beforeDig_leader}};
  for (const auto& [villager, place] : places) {
    villager->WalkTo(place);
    villager->Teleport(place);
    OfferLine(*villager, dial_digLaunch);
  }
  co_await WaitFor::Dialogue(true, Villagers());
}

Sequence Self::_TheDig() {
  co_await bopDug->_Launch(bobo);
  co_await _BackFromTheDig();
}

Sequence Self::_BackFromTheDig() {
  // The worm goes before the circle opens, so it is already missing when the lake comes back into
  // view. Worm_Cone must not be used after this.
  Worm_Cone->object().Destroy();
  LookingHelpers::MakeThemAllLookIntensely(Ref<NPC>(bobo), Villagers());
  TransitionModule::S->Open(1, TransitionModule::S->GetTransition(TransitionType::CIRCLE));
  co_await TransitionModule::WaitUntilOver();
  co_await Say(Villager_Clumsy, dial_seeRobot19, bobo);
  co_await Say(Villager_Leader, dial_seeRobot20, bobo);
  co_await Say(Villager_Wise, dial_seeRobot21, bobo);
  co_await Say(Villager_Clumsy, dial_seeRobot22, bobo);
  co_await Say(Villager_Leader, dial_seeRobot23, bobo);
}

// The tests are not exclusive and their order counts. The villagers are disabled while
// `hasBeenSetup` is still false; if the lakeBoss case came first, setting the flag there would
// leave them standing in the scene.
void Self::ArrangeForTheMine() {
  const int index = TheStory().CurrentSegment();
  if (index > Story::digKey) object_trophy->SetActive(true);
  if (index == Story::enterMine) {
    // True after a live dig, when the villagers are already near Bobo. A scene loaded at enterMine
    // has to bring them to him first.
    if (!hasBeenSetup) {
      SpawnAroundBobo();
      hasBeenSetup = true;
    }
    OfferLine(*Villager_Leader, dial_cabinReminder1);
    OfferLine(*Villager_Wise, dial_cabinReminder2);
    OfferLine(*Villager_Clumsy, dial_cabinReminder3);
    // The returned group is not kept: nothing later in this event waits for it or ends it.
    FollowersManager::S().StartFollowing(bobo, {Villager_Leader, Villager_Wise, Villager_Clumsy});
  }
  if (index > Story::enterMine && !hasBeenSetup) {
    for (const Ref<Villager> villager : {Villager_Leader, Villager_Wise, Villager_Clumsy}) villager->Disable();
  }
  if (index == Story::lakeBoss && !hasBeenSetup) {
    wrapper_wormsBeforeBoss->SetActive(true);
    hasBeenSetup = true;
  }
  // Event_Lake_AfterEnd makes the same test against the warehouse segment before it does its work,
  // so a change to the limit has to be made in both places.
  if (index > Story::warehouse) event_afterEnd->StartEvent();
}

void Self::SpawnAroundBobo() {
  if (bobo->CurrentHouse == house_cabin) {
    Villager_Leader->Teleport(pos_nearCabin_leader, true, true);
    Villager_Wise->Teleport(pos_nearCabin_wise, true, true);
    Villager_Clumsy->Teleport(pos_nearCabin_clumsy, true, true);
    return;
  }
  const Vec2 at = bobo->bodyRb->position();
  // Offsets along x from Bobo. With him at x = 10 the leader goes to 13, the wise one to 16 and
  // the clumsy one to 7, unless `spawnBounds` pulls the place back inside.
  for (const auto& [villager, dx] : {std::pair{Villager_Leader, 3.f}, {Villager_Wise, 6.f}, {Villager_Clumsy, -3.f}}) {
    Vec2 place = at + Vec2(dx, 0);
    spawnBounds->ClampPosition(place);
    villager->Teleport(place, true, true);
  }
}

// The live arrival passes false twice, after the welcome and at the shore; SetupAtTheLookout
// passes true. The three lines are given by name and are not registered in `lines`.
void Self::OfferArrivalReminders(bool canTalk) {
  const std::pair<Ref<Villager>, const char*> reminders[] = {{Villager_Wise, "arrivalReminder1"},
                                                             {Villager_Leader, "arrivalReminder2"},
                                                             {Villager_Clumsy, "arrivalReminder3"}};
  for (const auto& [villager, line] : reminders) {
    villager->SetDialogues(line, dialogueType::SceneSpecific);
    villager->SetCanTalk(canTalk);
  }
}

// Overwrites the group held so far, so the previous one has to be killed first, as _ToTheShore
// does before _TheRobot calls this.
void Self::StartFollowing(const std::vector<Ref<NPC>>& followers) {
  group = FollowersManager::S().StartFollowing(bobo, followers);
}

// Asks `group` again and again until it is ready, so StartFollowing must have run and the group
// must stay held during the wait.
Sequence Self::_WhenTheGroupIsReady() {
  co_await WaitUntil([this] { return group->isReadyToTalk(); });
}

// Builds a new list of plain NPC references on each call, so a caller may change its copy freely.
std::vector<Ref<NPC>> Self::Villagers() const { return {Villager_Leader, Villager_Wise, Villager_Clumsy}; }
