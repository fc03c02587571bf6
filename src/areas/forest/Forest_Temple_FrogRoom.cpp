/*
 * Plays a scripted scene that is saved as done once it has run to its end. The main sequence
 * awaits each part in turn: the player comes near and loses control, the frog opens its mouth,
 * spits the tooth and lets it drop, and control returns. It then waits for the pickup, takes
 * control again and opens the door. Sounds, shakes and rumble started along the way are stopped by
 * the parts themselves.
 */
#include "areas/forest/Forest_Temple_FrogRoom.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/persistence/DataManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "events/EventTrigger.h"
#include "geometry/ScreenEffects.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/ObjectCatch.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"
#include "world/doors/Door.h"

using namespace engine;
using FrogRoom = Forest_Temple_FrogRoom;

void FrogRoom::Describe(Type<FrogRoom>& type) {
  type.Base<EventScript>()
      .Required("bobo", &FrogRoom::bobo)
      .Required("smr_mouth", &FrogRoom::smr_mouth)
      .Required("mesh_toothless", &FrogRoom::mesh_toothless)
      .Required("rb_tooth", &FrogRoom::rb_tooth)
      .Required("objCatch_tooth", &FrogRoom::objCatch_tooth)
      .Required("pos_toothOnMouth", &FrogRoom::pos_toothOnMouth)
      .Required("pos_toothOnGround", &FrogRoom::pos_toothOnGround)
      .Required("rb_door", &FrogRoom::rb_door)
      .Required("pos_doorHidden", &FrogRoom::pos_doorHidden)
      .Required("pos_doorShow", &FrogRoom::pos_doorShow)
      .Required("particles_door", &FrogRoom::particles_door)
      .Required("trigger_nearFrog", &FrogRoom::trigger_nearFrog)
      .Required("doorScript", &FrogRoom::doorScript)
      .Field("SFX_Rumble", &FrogRoom::SFX_Rumble)
      .Field("SFX_OnDoorOpen", &FrogRoom::SFX_OnDoorOpen)
      .Field("SFX_FrogTooth", &FrogRoom::SFX_FrogTooth)
      .Field("SFX_FrogMouth", &FrogRoom::SFX_FrogMouth)
      .Field("rumble_door", &FrogRoom::rumble_door);
}
ENGINE_COMPONENT(FrogRoom);

void FrogRoom::SetMouth(float weight) { smr_mouth->blendWeights.x = weight; }

void FrogRoom::PlaceDoor(float open) {
  // Moves through the body, so it is meant for steps within a sequence; 0.5 puts the door halfway
  // between its two places.
  rb_door->MovePosition(Lerp(pos_doorHidden->position2(), pos_doorShow->position2(), Clamp01(open)));
}

Sequence FrogRoom::EventsCoroutine() {
  // On a later load the door is set straight in its final place and made usable, and none of the
  // scene's waits are started.
  if (DataManager::Get(doneKey, false)) {
    rb_door->transform().SetPosition2(pos_doorShow->position2());
    doorScript->actionModule->Enable();
    co_return;
  }
  doorScript->actionModule->Disable();
  // The tooth's collider stays off until `_DropTooth` has brought it to the ground.
  objCatch_tooth->collido->SetEnabled(false);
  co_await trigger_nearFrog->WaitUntilInside(Ref<NPC>(bobo));

  // From here the player is steered by the scene. Each such takeover needs its `PlayerInput` call
  // afterwards, or the player would stay stuck to the spot.
  bobo->BehaviorStart_StickToWithOrientation(pos_toothOnMouth);
  bobo->LookIntenselyAt(pos_toothOnMouth);
  LevelSpecific::S->BoboCam->StartShake(0.2f);
  co_await Yields::WaitForASec;
  co_await _OpenMouth();
  co_await Yields::WaitForASemiSec;
  co_await _SpitTooth();
  co_await _DropTooth();
  bobo->LookStopIntense();
  // Control must be back before the next wait, because the player has to walk to the tooth to end
  // it.
  bobo->PlayerInput();

  // A tooth picked up on an earlier visit is in the bag already, and its pickup stays away.
  co_await WaitUntil([this] { return objCatch_tooth->Collected; });
  // Lets the bag finish adding an object before the scene takes the player over again.
  co_await WaitWhile([] { return InventoryManager::S->isAddingObject; });
  bobo->BehaviorStart_StickToWithOrientation(pos_doorShow);
  co_await Yields::WaitForASec;
  co_await _OpenDoor();
  co_await Yields::WaitForASemiSec;
  bobo->LookStopIntense();
  bobo->PlayerInput();
  // Saved last, so a visit broken off earlier plays the scene again from its start; with the tooth
  // already collected, the wait for it then passes at once.
  DataManager::Set(doneKey, true);
}

Sequence FrogRoom::_OpenMouth() {
  GameManager::SoundSystem->PlayW_SFX(SFX_FrogMouth, Ref<Transform>(&rb_tooth->transform()));
  SetMouth(0);
  co_await Over(3, [this](float t) { SetMouth(t * 100); });
  // Ends the shake that `EventsCoroutine` started before the mouth moved.
  LevelSpecific::S->BoboCam->StopShake(false);
}

Sequence FrogRoom::_SpitTooth() {
  GameManager::SoundSystem->PlayW_SFX(SFX_FrogTooth, Ref<Transform>(&rb_tooth->transform()));
  // The mouth closes slowly at first and then fast: halfway through, the weight is still (1 -
  // 0.125) * 100 = 87.5.
  co_await Over(0.25f, [this](float t) { SetMouth((1 - Ease::InCubic(t)) * 100); });
  // The mesh changes only after the mouth has shut, at the same moment as the puff.
  smr_mouth->mesh = mesh_toothless;
  ScreenEffects::S->LaunchPuffParticle(pos_toothOnMouth->position());
  if (!objCatch_tooth->Collected) objCatch_tooth->object().SetActive(true);
  bobo->LookIntenselyAt(Ref<Transform>(&rb_tooth->transform()));
  LevelSpecific::S->BoboCam->Shake(0.3f, 2);
}

Sequence FrogRoom::_DropTooth() {
  const Vec2 from = pos_toothOnMouth->position2(), to = pos_toothOnGround->position2();
  // Timed by the steps, whose length can change.
  for (float t = 0; t < 0.4f; t += Time::delta()) {
    rb_tooth->MovePosition(Lerp(from, to, Ease::OutBounce(t / 0.4f)));
    co_await NextPhysicsStep;
  }
  // The loop ends once t reaches 0.4, so its last sample falls short of the end. This puts the
  // tooth exactly on its spot, and the wait lets the move take effect before the collider comes
  // on.
  rb_tooth->MovePosition(to);
  co_await NextPhysicsStep;
  objCatch_tooth->collido->SetEnabled(true);
}

Sequence FrogRoom::_OpenDoor() {
  bobo->LookIntenselyAt(Ref<Transform>(&doorScript->actionModule->transform()));
  LevelSpecific::S->BoboCam->StartShake(0.25f);
  // The loop and the rumble run on until told to stop, so both handles are kept to the end of the
  // sequence. Either may be empty, hence the checks there.
  const SoundSystem::Player grinding = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Rumble);
  GameManager::SoundSystem->PlayW_SFX(SFX_OnDoorOpen, Ref<Transform>(&rb_door->transform()));
  const auto rumble = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_door);
  particles_door->Play();
  co_await Over(2.5f, [this](float t) { PlaceDoor(t); });
  // Sets the door exactly in its final place, as the path for a finished room does, before it
  // becomes usable.
  rb_door->transform().SetPosition2(pos_doorShow->position2());
  doorScript->actionModule->Enable();
  particles_door->Stop();
  LevelSpecific::S->BoboCam->StopShake(false);
  if (grinding) grinding->Stop();
  if (rumble) rumble->Stop();
}
