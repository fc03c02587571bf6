/*
 * Keeps a door hidden until a hat is collected, then raises it in a short scene. EventsCoroutine
 * chooses the starting state and holds Bobo during the scene, and _RaiseDoor runs the effects
 * around the movement. Both go through PlaceDoor, which moves the door and switches its action
 * module together, so that position and usability stay in step.
 */
#include "events/mountain/Event_MountainTemple_End.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "progress/inventory/hats/HatCatch.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Yields.h"
#include "world/doors/Door.h"

using namespace engine;
using TempleEnd = Event_MountainTemple_End;

void TempleEnd::Describe(Type<TempleEnd>& type) {
  type.Base<EventScript>()
      .Required("Door_Rb", &TempleEnd::Door_Rb)
      .Required("Door_script", &TempleEnd::Door_script)
      .Required("Door_HiddenPos", &TempleEnd::Door_HiddenPos)
      .Required("Door_ShowPos", &TempleEnd::Door_ShowPos)
      .Required("hatCatch", &TempleEnd::hatCatch)
      .Required("doorParticles", &TempleEnd::doorParticles)
      .Field("SFX_Rumble", &TempleEnd::SFX_Rumble)
      .Field("SFX_OnDoorAppear", &TempleEnd::SFX_OnDoorAppear)
      .Field("rumble_door", &TempleEnd::rumble_door);
}
ENGINE_COMPONENT(TempleEnd);

void TempleEnd::PlaceDoor(float risen) {
  Door_Rb->transform().SetPosition2(Lerp(Door_HiddenPos->position2(), Door_ShowPos->position2(), risen));
  // The comparison is exact: at 0.5 the door stands halfway and at 0.99 nearly up, both with the
  // action module disabled, so the rise has to finish on exactly 1.
  risen == 1 ? Door_script->actionModule->Enable() : Door_script->actionModule->Disable();
}

Sequence TempleEnd::EventsCoroutine() {
  // A hat taken earlier puts the door straight in place, with no scene.
  if (hatCatch->HasBeenCollected) co_return PlaceDoor(1);
  PlaceDoor(0);
  co_await WaitUntil([this] { return hatCatch->HasBeenCollected; });
  Bobo& bobo = *LevelSpecific::S->Bobo;
  bobo.BehaviorStart_StickTo();
  co_await Yields::WaitForASec;
  co_await _RaiseDoor();
  co_await Yields::WaitForASemiSec;
  bobo.PlayerInput();
  // The module was disabled until the rise ended, so the door is handed to the detector here, once
  // control is back.
  bobo.actionDetector->RegisterActionTarget(Door_script->actionModule.get());
  bobo.actionDetector->Refresh(false);
}

Sequence TempleEnd::_RaiseDoor() {
  // Both handles are kept across the wait below because the sound and the vibration loop until
  // they are stopped.
  const SoundSystem::Player grinding = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Rumble);
  const auto rumble = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_door);
  LevelSpecific::S->BoboCam->StartShake(0.25f);
  doorParticles->Play();
  GameManager::SoundSystem->PlayW_SFX(SFX_OnDoorAppear, &Door_Rb->transform());
  co_await Over(2.5f, [this](float t) { PlaceDoor(t); });
  grinding->Stop();
  rumble->Stop();
  doorParticles->Stop();
  LevelSpecific::S->BoboCam->StopShake(false);
}
