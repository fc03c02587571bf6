/*
 * Replaces the door's opening with a lift ride, written as one sequence in which each fence
 * movement finishes before the next step begins. The visitor walks in while the fence opens, the
 * fence closes, and the platform sets off. A door that leads to a scene starts its transition one
 * second later, with the platform still moving.
 */
#include "areas/metro/Metro_Entrance.h"

#include "characters/NPC.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"

using namespace engine;

namespace {

constexpr float sceneCloseDuration = 1.3f;

}  // namespace

void Metro_Entrance::Describe(Type<Metro_Entrance>& type) {
  type.Base<Door>()
      .Required("FenceTransform", &Metro_Entrance::FenceTransform)
      .Required("BackgroundTransform", &Metro_Entrance::BackgroundTransform)
      .Field("FenceDuration", &Metro_Entrance::FenceDuration)
      .Field("Fence_NormalScale", &Metro_Entrance::Fence_NormalScale)
      .Field("Fence_OpenScale", &Metro_Entrance::Fence_OpenScale)
      .Field("ElevatorSpeed", &Metro_Entrance::ElevatorSpeed)
      .Required("platform", &Metro_Entrance::platform)
      .Field("direction", &Metro_Entrance::direction)
      .Field("SFX_OpenDoor", &Metro_Entrance::SFX_OpenDoor)
      .Field("SFX_CloseDoor", &Metro_Entrance::SFX_CloseDoor)
      .Field("SFX_Ascend", &Metro_Entrance::SFX_Ascend)
      .Field("SFX_OnStart", &Metro_Entrance::SFX_OnStart);
}
ENGINE_COMPONENT(Metro_Entrance);

Sequence Metro_Entrance::_Open(Ref<NPC> npc) {
  // Comes first, so the door cannot be used again while the sequence is running.
  actionModule->Disable();
  // The leading colons are needed because the class has a member that is also named direction.
  npc->WalkTo(BackgroundTransform->position2(), ::direction::none);
  if (SFX_OpenDoor) GameManager::SoundSystem->PlayW_SFX(SFX_OpenDoor, FenceTransform->position2());
  co_await _MoveFence(Fence_NormalScale, Fence_OpenScale);

  // The walk began before the fence moved, so he may already be there, in which case this passes
  // at once.
  co_await WaitUntil([npc] { return npc->onTarget; });
  // His depth changes only after he has arrived, to 0.2 less than the background's z: 5 gives 4.8.
  npc->SetDepth(BackgroundTransform->position().z - 0.2f);
  LevelSpecific::S->BoboCam->shouldFollow = false;
  co_await WaitSeconds(0.5f);

  if (SFX_CloseDoor) GameManager::SoundSystem->PlayW_SFX(SFX_CloseDoor, FenceTransform->position2());
  co_await _MoveFence(Fence_OpenScale, Fence_NormalScale);

  StartLift();
  co_await WaitSeconds(1);
  if (DoorType == DoorTypeEnum::TO_SCENE)
    TransitionModule::S->SceneTransition_Smooth(NextScene, true, TransitionExit, sceneCloseDuration);
}

// Starts fast and slows down: at half the duration the fence has covered 0.875 of the way, so a
// scale going from 1 to 0.2 is already at 0.3. The last line sets the exact end scale, whatever
// the final step of the easing gave.
Sequence Metro_Entrance::_MoveFence(Vec3 from, Vec3 to) {
  co_await Over(FenceDuration, [&](float t) { FenceTransform->SetLocalScale(Lerp(from, to, Ease::OutCubic(t))); });
  FenceTransform->SetLocalScale(to);
}

void Metro_Entrance::StartLift() {
  if (SFX_Ascend) GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Ascend, &platform->transform());
  if (SFX_OnStart) GameManager::SoundSystem->PlayW_SFX(SFX_OnStart, platform->position());
  platform->SetVelocity((direction == ElevatorDirection::UP ? up2 : -up2) * ElevatorSpeed);
}
