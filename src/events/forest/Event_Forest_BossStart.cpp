/*
 * Arranges the clearing once per run, according to the story index. Before the boss segment the
 * way stays closed; at that segment the sequence waits for a kick on the robot and then leaves for
 * the fight scene; after it the robot's things are removed, and from the last index on the final
 * arrangement is laid over that. The kick handler only sets a flag, which the waiting sequence
 * polls, so the staging stays in one coroutine.
 */
#include "events/forest/Event_Forest_BossStart.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "engine/render/ParticleSystem.h"
#include "events/Beats.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/util/WorldBounds.h"
#include "services/util/Yields.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Forest_BossStart;

namespace {

EventLines lines;
const dialogueSegment dial_attacked = lines.Add("GiantRobot_attacked");
const dialogueSegment dial_afterEnd_bouncer = lines.Add("robot_afterEnd1");
constexpr int theEnd = 47;  ///< The story's last index: the forest takes its final arrangement.

// The bounds are assigned before the wandering starts, so that it begins with the new area and not
// the old one.
void SendToWander(NPC& character, Ref<Transform> where, Ref<WorldBounds> bounds) {
  character.Teleport(where);
  character.wanderRect = bounds;
  character.BehaviorStart_Wander();
}

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("Robot", &Self::Robot)
      .Required("km", &Self::km)
      .Required("animator", &Self::animator)
      .Required("Particles_Saw", &Self::Particles_Saw)
      .Required("Wrapper_GiantRobot", &Self::Wrapper_GiantRobot)
      .Required("Scene_RobotBoss", &Self::Scene_RobotBoss)
      .Required("Wrapper_Trunks", &Self::Wrapper_Trunks)
      .Required("TrafficCones", &Self::TrafficCones)
      .Required("InsectWrapper", &Self::InsectWrapper)
      .Required("InsectTrunkWrapper", &Self::InsectTrunkWrapper)
      .Required("NPC_InstructionsVillager", &Self::NPC_InstructionsVillager)
      .Required("go_wrapperEnd", &Self::go_wrapperEnd)
      .Field("go_toEnable", &Self::go_toEnable)
      .Field("go_toDisable", &Self::go_toDisable)
      .Field("villager_toDisable", &Self::villager_toDisable)
      .Required("villager_toTeleport", &Self::villager_toTeleport)
      .Required("pos_villagerToTp", &Self::pos_villagerToTp)
      .Required("worldBounds_villagerToTo", &Self::worldBounds_villagerToTo)
      .Required("robotBouncer", &Self::robotBouncer)
      .Required("pos_bouncer", &Self::pos_bouncer)
      .Required("worldBounds_bouncer", &Self::worldBounds_bouncer)
      .Required("villager_fromClub", &Self::villager_fromClub)
      .Required("pos_villagerFromClub_newPos", &Self::pos_villagerFromClub_newPos)
      .Required("worldBounds_villagerFromClub", &Self::worldBounds_villagerFromClub);
}
ENGINE_COMPONENT(Event_Forest_BossStart);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Self::EventsCoroutine() {
  // The index is read once, and the branches below all judge by this value.
  const int index = MainStory_Manager::S->CurrentSegment();
  if (index < Story::forestBoss) {
    Wrapper_Trunks->SetActive(false);
    NPC_InstructionsVillager->Disable();
    InsectTrunkWrapper->SetActive(true);
    InsectWrapper->SetActive(false);
    co_return;
  }
  InsectTrunkWrapper->SetActive(false);
  InsectWrapper->SetActive(true);
  // Returning here keeps the cleared forest from being laid out while the robot is still part of
  // the story; this branch ends by changing the scene.
  if (index == Story::forestBoss) co_return co_await _TheRobotWaits();
  // Both steps can apply: index 46 gets only the cleared forest, while 47 gets it and then the
  // final world on top.
  TheClearedForest();
  if (index >= theEnd) TheFinalWorld();
}

Sequence Self::_TheRobotWaits() {
  Wrapper_Trunks->SetActive(true);
  // The handler is attached before the wait begins, so no kick is missed between the two.
  km->Event_Kicked.Add(this, &Self::OnRobotKicked);
  NPC_InstructionsVillager->Enable();
  TrafficCones->SetActive(true);
  co_await WaitUntil([this] { return robotHasBeenKicked; });

  Particles_Saw->Stop();
  // The player is held from here on and never released in this sequence, because it ends in a
  // scene change. The same goes for the camera's target and offset.
  bobo->BehaviorStart_StickTo(direction::none);
  bobo->LookIntenselyAt(Robot->bodyTransform);
  // One kick is enough, so the module is switched off before the robot's reaction plays.
  km->SetEnabled(false);
  const Ref<BoboCamera_SinglePlayer> camera = BoboCamera_SinglePlayer::S;
  camera->TargetToFollow = Robot->bodyTransform;
  camera->offset = Vec3(0);
  animator->SetTrigger("ATTACKED");
  co_await Yields::WaitForASec;
  co_await Say(Robot, dial_attacked, bobo);
  TransitionModule::S->SceneTransition_Smooth(Scene_RobotBoss->SceneName, true, TransitionType::PRETTY_LITTLE_CIRCLES,
                                              1.3f);
}

// Relies on being called once per run, as it destroys the robot, the cones and the instructing
// villager for good.
void Self::TheClearedForest() {
  Particles_Saw->Stop();
  Wrapper_Trunks->SetActive(true);
  Wrapper_GiantRobot->Destroy();
  TrafficCones->Destroy();
  NPC_InstructionsVillager->Destroy();
}

// Runs after `TheClearedForest`. Disabling comes before enabling, so an object in both lists ends
// up active; empty lists simply do nothing.
void Self::TheFinalWorld() {
  for (const Ref<Object> thing : go_toDisable) thing->SetActive(false);
  go_wrapperEnd->SetActive(true);
  for (const Ref<Villager> villager : villager_toDisable) villager->Disable();
  for (const Ref<Object> thing : go_toEnable) thing->SetActive(true);
  SendToWander(*villager_toTeleport, pos_villagerToTp, worldBounds_villagerToTo);
  SendToWander(*robotBouncer, pos_bouncer, worldBounds_bouncer);
  OfferLine(*robotBouncer, dial_afterEnd_bouncer);
  villager_fromClub->Teleport(pos_villagerFromClub_newPos);
  // These are the steps of `SendToWander` written out, with the dance and the expression changed
  // between the teleport and the wandering.
  villager_fromClub->Dance(false, 144);
  villager_fromClub->Act(expressionEnum::none, 0, false);
  villager_fromClub->wanderRect = worldBounds_villagerFromClub;
  villager_fromClub->BehaviorStart_Wander();
  villager_fromClub->canAnger = true;
}
