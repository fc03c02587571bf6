/*
 * Plays a cutscene in which a claw takes a villager away, as seven awaited steps that run only
 * while the story stands at seeRobot. The steps share the cast, the claw, the robot's body and two
 * camera bounds, which are swapped so that they are never registered together. Each step picks up
 * the poses, framing and objects the one before it left, so their order is fixed. With or without
 * the scene, the code ends by putting the village into its state after the departure.
 */
#include "events/mountain/Event_MountainVillage_SunshineRobot.h"

#include "characters/Bobo.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/LoopingAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "services/util/VisibilityDetector.h"
#include "services/util/Yields.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_MountainVillage_SunshineRobot;

namespace {

// Must stay ahead of the segments: objects at namespace scope in one file are constructed in order
// of declaration, and each initialiser below calls lines.Add.
EventLines lines;
const dialogueSegment dial_sunshineEvent1 = lines.Add("sunshineEvent1");
const dialogueSegment dial_sunshineEvent2 = lines.Add("sunshineEvent2");
const dialogueSegment dial_sunshineEvent4 = lines.Add("sunshineEvent4");
const dialogueSegment dial_sunshineEvent5 = lines.Add("sunshineEvent5");
const dialogueSegment dial_sunshineEvent6 = lines.Add("sunshineEvent6");
const dialogueSegment dial_sunshineEvent7 = lines.Add("sunshineEvent7");
const dialogueSegment dial_sunshineEvent8 = lines.Add("sunshineEvent8");
const dialogueSegment dial_sunshineEvent9 = lines.Add("sunshineEvent9");
const dialogueSegment dial_sunshineEvent10 = lines.Add("sunshineEvent10");
const dialogueSegment dial_sunshineEvent11 = lines.Add("sunshineEvent11");
const dialogueSegment dial_sunshineEvent12 = lines.Add("sunshineEvent12");
const dialogueSegment dial_sunshineEvent13 = lines.Add("sunshineEvent13");
const dialogueSegment dial_sunshineEvent14 = lines.Add("sunshineEvent14");
const dialogueSegment dial_sunshineEvent15 = lines.Add("sunshineEvent15");
const dialogueSegment dial_sunshineEvent16 = lines.Add("sunshineEvent16");
const dialogueSegment dial_sunshineEvent17 = lines.Add("sunshineEvent17");
const dialogueSegment dial_sunshineEvent18 = lines.Add("sunshineEvent18");
const dialogueSegment dial_sunshineEvent19 = lines.Add("sunshineEvent19");
const dialogueSegment dial_sunshineEvent20 = lines.Add("sunshineEvent20");
const dialogueSegment dial_sunshineEvent21 = lines.Add("sunshineEvent21");
const dialogueSegment dial_sunshineEvent22 = lines.Add("sunshineEvent22");
const dialogueSegment dial_sunshineEvent23 = lines.Add("sunshineEvent23");
const dialogueSegment dial_sunshineEvent24 = lines.Add("sunshineEvent24");
const dialogueSegment dial_sunshineEvent24_1 = lines.Add("sunshineEvent24.1");
const dialogueSegment dial_sunshineEvent25 = lines.Add("sunshineEvent25");
const dialogueSegment dial_sunshineEvent26 = lines.Add("sunshineEvent26");
const dialogueSegment dial_sunshineEvent27 = lines.Add("sunshineEvent27");
const dialogueSegment dial_sunshineEvent28 = lines.Add("sunshineEvent28");

}  // namespace

void Self::Describe(Type<Self>& type) {
  // The steps use these members without testing them for null, so a member added for a new step
  // belongs in this list too.
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("Villager_Eli", &Self::Villager_Eli)
      .Required("Villager2", &Self::Villager2)
      .Required("Villager3", &Self::Villager3)
      .Required("Mayor", &Self::Mayor)
      .Required("Claw_Eli", &Self::Claw_Eli)
      .Required("InTown_Eli", &Self::InTown_Eli)
      .Required("FullWrapper", &Self::FullWrapper)
      .Required("Trigger_NearVillagers", &Self::Trigger_NearVillagers)
      .Required("Pos_FarAway", &Self::Pos_FarAway)
      .Required("CamBounds_Villagers", &Self::CamBounds_Villagers)
      .Required("CamBounds_Robot", &Self::CamBounds_Robot)
      .Required("Claw_OpenWrapper", &Self::Claw_OpenWrapper)
      .Required("Claw_CloseWrapper", &Self::Claw_CloseWrapper)
      .Required("ClawTransfrom", &Self::ClawTransfrom)
      .Required("Pos_ClawUp", &Self::Pos_ClawUp)
      .Required("Pos_ClawDown", &Self::Pos_ClawDown)
      .Required("Pos_ClawMiddle", &Self::Pos_ClawMiddle)
      .Required("rbRobot", &Self::rbRobot)
      .Required("particles_money", &Self::particles_money)
      .Required("vd_money", &Self::vd_money)
      .Required("Wrapper_BigMoney", &Self::Wrapper_BigMoney)
      .Required("las_helix", &Self::las_helix)
      .Required("SFX_MoneyRain", &Self::SFX_MoneyRain)
      .Required("SFX_Clang", &Self::SFX_Clang)
      .Required("Event_BeforeBoss", &Self::Event_BeforeBoss);
}
ENGINE_COMPONENT(Event_MountainVillage_SunshineRobot);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Self::EventsCoroutine() {
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  if (story->IsCurrent(Story::seeRobot)) {
    co_await _Gather();
    co_await _SalesPitch();
    co_await _EliAgrees();
    co_await _TheClaw();
    co_await _MoneyRain();
    co_await _FlyOff();
    co_await _TheOthersLeave();
    // Comes after the last step, so a scene broken off halfway leaves the story at seeRobot and
    // the next run begins again at _Gather.
    story->StartNewSegment(Story::reachForest, false);
  }
  // Reached on both paths. _MoneyRain has already switched the money on when the scene was played;
  // the repeat serves runs that skip it.
  InTown_Eli->Disable();
  Wrapper_BigMoney->SetActive(true);
  // Compares by the order of the Story values, so moving a segment across backToMountain changes
  // when this fires.
  if (story->CurrentSegment() >= Story::backToMountain) Event_BeforeBoss->StartEvent();
}

// Takes bobo out of the player's hands until PlayerInput at the end of _TheOthersLeave, so no path
// through the scene may leave that step out.
Sequence Self::_Gather() {
  FullWrapper->SetActive(true);
  co_await Trigger_NearVillagers->WaitUntilInside(Ref<NPC>(bobo));
  bobo->LookIntenselyAt(Villager_Eli);
  bobo->BehaviorStart_StickToWithOrientation(Villager_Eli->bodyTransform);
  CamBounds_Villagers->ForceRegister();
  co_await Yields::WaitForASemiSec;
  Mayor->Act(expressionEnum::happy);
  co_await Say(Villager3, dial_sunshineEvent1, bobo);
  FrameTheRobot();
  co_await Yields::WaitForASec;
}

// The lines go round Mayor, Villager_Eli and Villager3 in turn. Act isn't awaited, so each change
// of the mayor's face comes just before the line it goes with.
Sequence Self::_SalesPitch() {
  co_await Say(Mayor, dial_sunshineEvent2);
  co_await Say(Villager_Eli, dial_sunshineEvent4);
  co_await Say(Villager3, dial_sunshineEvent5);
  co_await Say(Mayor, dial_sunshineEvent6);
  co_await Say(Villager_Eli, dial_sunshineEvent7);
  co_await Say(Villager3, dial_sunshineEvent8);
  Mayor->Act(expressionEnum::none);
  co_await Say(Mayor, dial_sunshineEvent9);
  co_await Say(Villager_Eli, dial_sunshineEvent10);
  co_await Say(Villager3, dial_sunshineEvent11);
  Mayor->Act(expressionEnum::surprised);
  co_await Say(Mayor, dial_sunshineEvent12);
  co_await Say(Villager_Eli, dial_sunshineEvent13);
  co_await Say(Villager3, dial_sunshineEvent14);
  co_await Say(Mayor, dial_sunshineEvent15);
  co_await Say(Villager_Eli, dial_sunshineEvent16);
  co_await Say(Villager3, dial_sunshineEvent17);
  co_await Say(Mayor, dial_sunshineEvent18);
  Mayor->Act(expressionEnum::closed);
  // Without this pause the next Act would follow at once and the closed face would never be seen.
  co_await Yields::WaitForASec;
  Mayor->Act(expressionEnum::surprised);
  co_await Say(Mayor, dial_sunshineEvent19);
}

Sequence Self::_EliAgrees() {
  Villager_Eli->LookStopAll();
  Villager_Eli->BehaviorStart_StickTo(direction::right);
  for (const Ref<Villager> onlooker : {Villager2, Villager3}) {
    onlooker->Dance(false);
    onlooker->BehaviorStart_StickTo(direction::left);
    onlooker->LookIntenselyAt(Villager_Eli);
    onlooker->Act(expressionEnum::none);
  }
  Villager_Eli->Act(expressionEnum::cute);
  co_await Say(Villager_Eli, dial_sunshineEvent20);

  FrameTheVillagers();
  co_await Yields::WaitForASec;
  Mayor->Act(expressionEnum::happy);
  co_await Say(Villager_Eli, dial_sunshineEvent21);
  co_await Yields::WaitForASemiSec;
  FrameTheRobot();
  co_await Yields::WaitForThreeThirdSec;
  co_await Say(Mayor, dial_sunshineEvent22);
  Mayor->Act(expressionEnum::none);
}

// The swap falls between the two moves, while the claw is at Pos_ClawDown. Nothing is awaited
// between showing the closed claw and disabling Villager_Eli, so she and her double aren't seen
// side by side.
Sequence Self::_TheClaw() {
  co_await _MoveClaw(Pos_ClawUp, Pos_ClawDown);
  Claw_OpenWrapper->SetActive(false);
  Claw_CloseWrapper->SetActive(true);
  // Her double goes up in the claw, so she must not be left standing under it.
  Villager_Eli->Disable();
  GameManager::SoundSystem->PlayW_SFX(SFX_Clang);
  co_await Yields::WaitForASemiSec;
  co_await _MoveClaw(Pos_ClawDown, Pos_ClawMiddle);
  co_await Yields::WaitForASemiSec;
}

// Claw_Eli has the lines from here on, as Villager_Eli is disabled by now. The particles outlast
// this step and are stopped in _FlyOff.
Sequence Self::_MoneyRain() {
  co_await Say(Claw_Eli, dial_sunshineEvent23);
  Mayor->Act(expressionEnum::happy);
  co_await Say(Mayor, dial_sunshineEvent24);
  particles_money->Play();
  GameManager::SoundSystem->PlayW_SFX(SFX_MoneyRain);
  co_await Say(Mayor, dial_sunshineEvent24_1);
  Mayor->Act(expressionEnum::cute);
  co_await Say(Claw_Eli, dial_sunshineEvent25);
  for (const Ref<Villager> onlooker : {Villager2, Villager3}) {
    onlooker->BehaviorStart_StickTo(direction::right);
    onlooker->LookIntenselyAt(Claw_Eli);
  }
  Wrapper_BigMoney->SetActive(true);
}

// Speeds the robot up, then lets it coast: the last velocity set in the loop carries it on through
// the waits until it is zeroed at the end.
Sequence Self::_FlyOff() {
  co_await OverSteps(1, [this](float t) {
    // InQuad(t) is t squared, so the speed grows with the cube of t: 0.5 * 13 * 0.25 = 1.625 at t
    // = 0.5, and 13 at t = 1. The tilt is halfway, at -6.5, when t = 0.5.
    rbRobot->SetVelocity(right2 * (t * 13 * Ease::InQuad(t)));
    rbRobot->SetAngle(Ease::InOutQuad(t) * -13);
  });
  // The rain is cut and the camera moved only once the money is out of view, so the player doesn't
  // see it stop.
  co_await WaitWhile([this] { return vd_money->isVisible; });
  particles_money->Stop();
  FrameTheVillagers();
  las_helix->Stop(false);
  co_await Yields::WaitForThreeThirdSec;
  rbRobot->SetVelocity({0, 0});
}

Sequence Self::_TheOthersLeave() {
  Villager3->BehaviorStart_StickTo(direction::left);
  Villager2->LookIntenselyAt(Villager3);
  Villager3->LookIntenselyAt(Villager2);
  co_await Say(Villager2, dial_sunshineEvent26, Villager3);
  co_await Say(Villager3, dial_sunshineEvent27, Villager2);
  co_await Say(Villager2, dial_sunshineEvent28, Villager3);

  bobo->LookIntenselyAt(Villager2);
  Villager3->WalkTo(Pos_FarAway, direction::right);
  Villager3->LookIntenselyAt(Pos_FarAway);
  // Following Villager3 puts Villager2 last in line, so waiting for Villager2 alone is enough
  // before both are disabled.
  Villager2->BehaviorStart_Follow(Villager3.get());
  co_await OutOfSight(Villager2);

  Villager2->Disable();
  Villager3->Disable();
  CamBounds_Villagers->ForceUnregister();
  FullWrapper->SetActive(false);
  bobo->LookStopIntense();
  bobo->PlayerInput();
}

// Returns the sequence made by Over, which still runs after this function has returned; from and
// to are captured by value because references to the parameters would dangle. The claw's current
// position is never read, so from has to be where it already is, or it jumps.
Sequence Self::_MoveClaw(Ref<Transform> from, Ref<Transform> to) {
  return Over(1.5f, [this, from, to](float t) {
    ClawTransfrom->SetPosition(Lerp(from->position(), to->position(), Ease::InOutCubic(t)));
  });
}

// Expects the villagers' bounds to be registered. Both callers see to that: _Gather registers them
// itself and _EliAgrees calls FrameTheVillagers first.
void Self::FrameTheRobot() {
  CamBounds_Villagers->ForceUnregister();
  CamBounds_Robot->ForceRegister();
}

// Expects the robot's bounds to be registered. After the call in _FlyOff the villagers' bounds
// stay on until _TheOthersLeave removes them.
void Self::FrameTheVillagers() {
  CamBounds_Robot->ForceUnregister();
  CamBounds_Villagers->ForceRegister();
}
