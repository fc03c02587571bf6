/*
 * Runs a lift ride as one chain of coroutines: the doors open, the rider walks in, the doors close
 * behind a darkening cover, and then either a scene transition starts or the rider and camera are
 * moved to the linked cabin. The cover hides that move, so each cabin tints its own material and
 * both are opaque black when the jump happens. The departing cabin drives the whole ride,
 * including the other cabin's doors and cover. A rider who does not settle in time gets the
 * controls back and the ride is dropped.
 */
#include "areas/hq/HQ_Elevator.h"

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/SoundSystem_SFXPlayer.h"
#include "services/util/Ease.h"
#include "world/doors/HiddenRoomTrigger.h"

using namespace engine;

namespace {

/// Long enough to cross a cabin and settle; a rider who is blocked gets the controls back.
constexpr float boardingGiveUp = 6;
// Used three times in a row by a ride: fade to white, hold, fade back. That makes 2.25 s before
// the jump, and the arrival pause adds 0.5 s of black.
constexpr float flashDuration = 0.75f;
constexpr float arrivalPause = 0.5f;

// Alpha is fixed at 1, so the cabin stays hidden through the whole flash.
Color Grey(float g) { return {g, g, g, 1}; }

}  // namespace

void HQ_Elevator::Describe(Type<HQ_Elevator>& type) {
  type.Field("elevatorType", &HQ_Elevator::elevatorType)
      .Field("sceneTarget", &HQ_Elevator::sceneTarget)
      .Field("linkedElevator", &HQ_Elevator::linkedElevator)
      .Required("am", &HQ_Elevator::am)
      .Field("levelCache", &HQ_Elevator::levelCache)
      .Required("walkPos", &HQ_Elevator::walkPos)
      .Required("transform_doorL", &HQ_Elevator::transform_doorL)
      .Required("transform_doorR", &HQ_Elevator::transform_doorR)
      .Required("meshRenderer_cache", &HQ_Elevator::meshRenderer_cache)
      .Field("SFX_Ding", &HQ_Elevator::SFX_Ding)
      .Field("SFX_DoorOpen", &HQ_Elevator::SFX_DoorOpen)
      .Field("SFX_DoorClose", &HQ_Elevator::SFX_DoorClose)
      .Field("SFX_Descend", &HQ_Elevator::SFX_Descend)
      .Field("MUSIC", &HQ_Elevator::MUSIC)
      .Field("isDone", &HQ_Elevator::isDone)
      .Action("SetCacheAlpha", &HQ_Elevator::SetCacheAlpha);
}
ENGINE_COMPONENT(HQ_Elevator);

void HQ_Elevator::Validate(Problems& problems) const {
  // Each type needs just its own destination; the other one may stay empty.
  if (elevatorType == ElevatorTypes::TO_ELEVATOR && !linkedElevator)
    problems.Add("the elevator {} rides to another cabin, and needs a linkedElevator", object().path());
  if (elevatorType == ElevatorTypes::TO_SCENE && !sceneTarget)
    problems.Add("the elevator {} leads to another scene, and needs a sceneTarget", object().path());
}

void HQ_Elevator::OnCreate() {
  am->Event_Activation.Add(this, &HQ_Elevator::Launch);
  // Both covers are tinted separately during a ride, so this cabin needs a material that no other
  // renderer draws with.
  mat_cache = meshRenderer_cache->OwnMaterial();
  meshRenderer_cache->material = mat_cache;
  SetCacheColor({0, 0, 0, 0});
}

void HQ_Elevator::Launch(NPC* /*npc*/, int /*param*/) { StartSequence(_Launch(LevelSpecific::S->Bobo)); }

void HQ_Elevator::SetCacheAlpha(float alpha) {
  color_cache.a = alpha;
  mat_cache->color = color_cache;
}

void HQ_Elevator::SetCacheColor(Color color) {
  color_cache = color;
  mat_cache->color = color_cache;
}

void HQ_Elevator::ShowCache(Color color) {
  SetCacheColor(color);
  meshRenderer_cache->SetEnabled(true);
}

Vec2 HQ_Elevator::WalkSpot() const { return walkPos->position2(); }

void HQ_Elevator::SetDoors(Vec3 scale) {
  transform_doorL->SetLocalScale(scale);
  transform_doorR->SetLocalScale(scale);
}

// The doors follow an eased curve, while `alongside` gets the plain progress. Halfway through an
// opening the ease gives 0.5, and the leaves' x scale is 0.55 between 1 and 0.1. The parameters
// are taken by value and live in the coroutine's frame, so the lambda's references hold across the
// wait.
Sequence HQ_Elevator::_MoveDoors(Vec3 from, Vec3 to, Callback<void(float)> alongside) {
  co_await Over(doorDuration, [&](float t) {
    SetDoors(Lerp(from, to, Clamp01(Ease::InOutSine(t))));
    if (alongside) alongside(t);
  });
  // Lands exactly on the end scale, whatever progress the last step reported.
  SetDoors(to);
}

Sequence HQ_Elevator::_Open() {
  // Sets the cover's colour to black; its alpha then comes from the first door step, which jumps
  // it to nearly 1 before it fades.
  ShowCache({0, 0, 0, 0});
  GameManager::SoundSystem->PlayW_SFX(SFX_DoorOpen);
  co_await _MoveDoors(door_closedScale, door_openScale, [this](float t) { SetCacheAlpha(1 - t); });
  SetCacheAlpha(0);
  meshRenderer_cache->SetEnabled(false);
}

Sequence HQ_Elevator::_Close() {
  GameManager::SoundSystem->PlayW_SFX(SFX_DoorClose, WalkSpot());
  co_await _MoveDoors(door_openScale, door_closedScale, {});
}

Sequence HQ_Elevator::_Launch(Ref<Bobo> player) {
  // Stays false through the whole ride. It is raised again when the rider gives up or comes out of
  // the linked cabin.
  isDone = false;
  player->WalkTo(walkPos);
  GameManager::SoundSystem->PlayW_SFX(SFX_DoorOpen, WalkSpot());
  co_await _MoveDoors(door_closedScale, door_openScale, {});

  // One deadline for both waits, counted from the moment the doors stand open. A rider who takes 4
  // s to reach the spot has 2 s left to plant both feet.
  const float giveUp = Time::now() + boardingGiveUp;
  co_await WaitUntil([player, giveUp] { return player->onTarget || Time::now() >= giveUp; });
  co_await WaitUntil([player, giveUp] { return player->legSystem->hasBothFeetOnGround() || Time::now() >= giveUp; });
  // Either wait can end by the clock. If the deadline has not come yet, both conditions must have
  // been met.
  if (Time::now() >= giveUp) {
    // Something kept the rider out of the cabin: hand the controls back rather than hold them for ever.
    player->PlayerInput();
    co_await _Close();
    isDone = true;
    co_return;
  }

  const bool toCabin = elevatorType == ElevatorTypes::TO_ELEVATOR;
  // Both floors are covered before the jump; the ride uncovers the destination's after it, once
  // the camera has settled.
  if (toCabin && levelCache) levelCache->Appear();
  if (toCabin && linkedElevator->levelCache) linkedElevator->levelCache->Appear();

  // Moves the rider to the cabin's depth before the doors close on him. The ride sets the depth
  // back to 0 after the far doors have opened.
  player->SetDepth(walkPos->position().z);
  ShowCache({0, 0, 0, 0});
  GameManager::SoundSystem->PlayW_SFX(SFX_DoorClose, WalkSpot());
  LevelSpecific::S->StopWorldMusic(0.5f);
  // The cover darkens in step with the doors, from clear to opaque, so the cabin is black when
  // they meet.
  co_await _MoveDoors(door_openScale, door_closedScale, [this](float t) { SetCacheAlpha(t); });
  SetCacheColor(Color::black);
  GameManager::SoundSystem->PlayW_SFX(SFX_Descend);

  // The transition takes over from here, so this branch neither raises isDone nor hands back the
  // controls.
  if (!toCabin) {
    TransitionModule::S->SceneTransition_Smooth(sceneTarget, true, TransitionType::SWIPE_DOWN,
                                                TransitionModule::usualCloseDuration);
    co_return;
  }
  co_await _RideToLinked(player);
}

Sequence HQ_Elevator::_RideToLinked(Ref<Bobo> player) {
  const HQ_Elevator& other = *linkedElevator;
  const auto tune = GameManager::SoundSystem->PlayW_LoopingSFX(MUSIC);
  // Black to white through opaque greys: halfway the cover is (0.5, 0.5, 0.5, 1).
  co_await Over(flashDuration, [this](float t) { SetCacheColor(Grey(t)); });
  co_await WaitSeconds(flashDuration);
  co_await Over(flashDuration, [this](float t) { SetCacheColor(Grey(1 - t)); });
  SetCacheColor(Color::black);

  // The far cover must be black before the camera gets there, or the jump would show the other
  // cabin uncovered.
  linkedElevator->ShowCache(Color::black);
  CarryToLinked(*player);
  co_await _ArrivalPause();

  if (other.levelCache) other.levelCache->Disappear();
  if (tune) tune->Stop();
  GameManager::SoundSystem->PlayW_SFX(SFX_Ding, other.WalkSpot());
  SetCacheAlpha(0);
  GameManager::SoundSystem->PlayW_SFX(SFX_DoorOpen, other.WalkSpot());
  LevelSpecific::S->ResumeWorldMusic(0.5f);
  // The far cover clears while its doors open; the lambda runs on this cabin but tints the linked
  // one.
  co_await linkedElevator->_MoveDoors(door_closedScale, door_openScale,
                                      [this](float t) { linkedElevator->SetCacheAlpha(1 - t); });

  meshRenderer_cache->SetEnabled(false);
  linkedElevator->meshRenderer_cache->SetEnabled(false);
  player->SetDepth(0);
  GameManager::SoundSystem->PlayW_SFX(SFX_DoorClose, other.WalkSpot());
  co_await linkedElevator->_MoveDoors(door_openScale, door_closedScale, {});

  SetDoors(door_closedScale);
  linkedElevator->SetDoors(door_closedScale);
  // The controls come back after the far doors have closed again, not when they open.
  player->PlayerInput();
  isDone = true;
}

// The far floor's bounds take the camera within a physics step or two. It is set within them at once, or the outside
// of that floor's shell would show while it eased in from the ride's framing; a floor without bounds keeps that
// framing.
Sequence HQ_Elevator::_ArrivalPause() {
  BoboCamera& camera = *LevelSpecific::S->BoboCam;
  const float end = Time::now() + arrivalPause;
  co_await WaitUntil([&camera, end] { return camera.GetCurrentCamBounds() || Time::now() >= end; });
  if (camera.GetCurrentCamBounds()) camera.Settle();
  // Shares the deadline with the wait above, so the pause has a fixed length: bounds found after
  // 0.1 s still leave 0.4 s to wait.
  co_await WaitUntil([end] { return Time::now() >= end; });
}

// Moves camera and player by the same distance, which keeps the rider at the same place in the
// picture. With walk spots at (10, 0) and (10, -30), a camera rig at (12, 2) goes to (12, -28).
void HQ_Elevator::CarryToLinked(Bobo& player) const {
  const Vec2 shift = linkedElevator->WalkSpot() - WalkSpot();
  BoboCamera& camera = *LevelSpecific::S->BoboCam;
  // The old floor's bounds must go first: the arrival pause waits for bounds to appear, and
  // leftover ones would end that wait at once.
  camera.ClearCamBounds();
  camera.InstantMove(camera.camRig->position2() + shift, false);
  player.Teleport(player.bodyRb->position() + shift, true, true);
  player.SetDepth(linkedElevator->walkPos->position().z);
}
