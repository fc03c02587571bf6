/*
 * Brings the village into the state its story segment calls for and, during the storm, leads into
 * the boss scene. EventsCoroutine reads the segment from MainStory_Manager, stops early before
 * mountainBoss, and otherwise sets the scenery first and the weather after it. Only the segment
 * mountainBoss runs _Storm, which waits for a kick on the giant robot and ends by changing scene.
 */
#include "events/mountain/Event_MountainVillage_Boss.h"

#include "areas/mountain/MountainVillage_GiantRobot.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/camera/CamBounds.h"
#include "characters/interaction/KickModule.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "events/Beats.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/util/Yields.h"
#include "world/doors/KickableDoor.h"
#include "world/weather/WeatherManager.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_MountainVillage_Boss;

namespace {

// Must stay above the segment below: objects in one source file are initialised in order of
// declaration, and Add needs a constructed lines.
EventLines lines;
const dialogueSegment dial_robot_bossLaunch = lines.Add("robot_bossLaunch");

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("villager", &Self::villager)
      .Required("villagerInBunker", &Self::villagerInBunker)
      .Required("villager_library", &Self::villager_library)
      .Required("miniRobot", &Self::miniRobot)
      .Required("giantRobot", &Self::giantRobot)
      .Required("lookTarget_giantRobot", &Self::lookTarget_giantRobot)
      .Required("camBounds_beforeBoss", &Self::camBounds_beforeBoss)
      .Required("Scene_Boss", &Self::Scene_Boss)
      .Required("weatherManager", &Self::weatherManager)
      .Required("UmbrellaHats", &Self::UmbrellaHats)
      .Required("Flowers_Closed", &Self::Flowers_Closed)
      .Required("Flowers_Open", &Self::Flowers_Open)
      .Required("meshRenderer_beam", &Self::meshRenderer_beam)
      .Required("meshFilter_destroyedHouse", &Self::meshFilter_destroyedHouse)
      .Required("mesh_destroyedHouse", &Self::mesh_destroyedHouse)
      .Required("houseCollider_normal", &Self::houseCollider_normal)
      .Required("houseCollider_Destroyed", &Self::houseCollider_Destroyed)
      .Required("wrapper_repairRobots", &Self::wrapper_repairRobots)
      .Required("toDeactivate", &Self::toDeactivate)
      .Required("door_intro", &Self::door_intro);
}
ENGINE_COMPONENT(Event_MountainVillage_Boss);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Self::EventsCoroutine() {
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  // Comes before the early return, so the run that starts mountainBoss carries straight on into
  // the storm.
  if (story->IsCurrent(Story::backToMountain)) story->StartNewSegment(Story::mountainBoss);
  if (story->CurrentSegment() < Story::mountainBoss) co_return;

  OpenTheFlowers();
  if (story->CurrentSegment() < MainStory_Manager::afterFinale) {
    villagerInBunker->Disable();
  } else {
    ShowRepairs();
  }
  if (story->IsCurrent(Story::mountainBoss)) {
    co_await _Storm();
  } else {
    weatherManager->SwitchState(WeatherManager::WeatherState::SUNNY);
  }
}

// After the kick Bobo is taken over and not handed back to the player, because the scene change
// ends the sequence. No new story segment is started here, so a run that begins while mountainBoss
// is still current plays the storm from the top.
Sequence Self::_Storm() {
  weatherManager->SwitchState(WeatherManager::WeatherState::THUNDER);
  for (const Ref<Object> umbrella : UmbrellaHats) umbrella->SetActive(true);
  giantRobot->Launch_BossWaiting();
  villager->Enable();
  // Polls a count instead of waiting for an event, so a kick that landed before this line also
  // ends the wait, as long as the count still shows it.
  co_await WaitUntil([this] { return giantRobot->km->kickedCount != 0; });

  giantRobot->Launch_Kicked();
  BoboCamera_SinglePlayer::S->AddTarget(lookTarget_giantRobot);
  bobo->BehaviorStart_StickToWithOrientation(giantRobot->km->selfTransform);
  bobo->LookIntenselyAt(miniRobot);
  camBounds_beforeBoss->ForceRegister();
  co_await Yields::WaitForASec;
  co_await Yields::WaitForASemiSec;
  co_await Say(miniRobot, dial_robot_bossLaunch, bobo);
  TransitionModule::S->SceneTransition_Smooth(Scene_Boss, true, TransitionType::PRETTY_LITTLE_CIRCLES);
}

void Self::OpenTheFlowers() {
  Flowers_Closed->SetActive(false);
  Flowers_Open->SetActive(true);
}

// Mesh and colliders of the house change together, so that it is solid in the shape it is drawn
// in. Despite its name, meshFilter_destroyedHouse is a MeshRenderer.
void Self::ShowRepairs() {
  villager_library->Disable();
  meshRenderer_beam->SetEnabled(true);
  meshFilter_destroyedHouse->mesh = mesh_destroyedHouse;
  houseCollider_normal->SetEnabled(false);
  houseCollider_Destroyed->SetEnabled(true);
  wrapper_repairRobots->SetActive(true);
  for (const Ref<Object> gone : toDeactivate) gone->SetActive(false);
  door_intro->InstantOpen();
}
