/*
 * Runs a frog that asks a question and, if the answer is choice 0, beams the player into another
 * scene. OnStart hooks the mouth to the speech events and hands _Talk to the dialogue module as
 * its sequence. _Talk then awaits _LowerBeam, _Charge and _Flash in that order before it starts
 * the transition. The mouth runs beside this in OnUpdate, which switches itself off once the mouth
 * has come to rest, so a change of mouth state has to enable the component again.
 */
#include "npcs/MiniFrog.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"

using namespace engine;

void MiniFrog::Describe(Type<MiniFrog>& type) {
  using F = MiniFrog;
  type.Required("Scene_ToTeleport", &F::Scene_ToTeleport).Required("dm", &F::dm).Required("smr", &F::smr);
  type.Required("autoJuicer", &F::autoJuicer).Required("lineRenderer", &F::lineRenderer);
  type.Required("transform_lineRenderer", &F::transform_lineRenderer);
  type.Required("transform_lookPoint", &F::transform_lookPoint).Field("SFX_Teleport", &F::SFX_Teleport);
  type.Field("rumble_teleportationLoop", &F::rumble_teleportationLoop);
  type.Field("rumble_teleportationBoom", &F::rumble_teleportationBoom);
  type.Field("dial_ask", &F::dial_ask).Field("customDial", &F::customDial).Field("mouthSpeed", &F::mouthSpeed);
  type.Field("overrideDefaultDialogue", &F::overrideDefaultDialogue);
}
ENGINE_COMPONENT(MiniFrog);

void MiniFrog::OnStart() {
  dm->Event_SpeechStart.Add(this, &MiniFrog::StartTalking);
  dm->Event_SpeechEnd.Add(this, &MiniFrog::StopTalking);
  dm->customSequenceDial = [self = Ref(this)](NPC* listener) { return self->_Talk(listener); };
  dm->isEnabled = true;
}

void MiniFrog::StartTalking() {
  CurrentMouthState = MouthState::TALKING;
  // Starting from the present value keeps the mouth from jumping when speech begins halfway
  // through a closing.
  mouthValueOnStartTalking = smr_currentValue;
  autoJuicer->Launch_Wiggle(0.2f, 0.2f, 1, 0.5f, AutoJuicer::EasingTypes::LINEAR);
  SetEnabled(true);
}

void MiniFrog::StopTalking() {
  CurrentMouthState = MouthState::CLOSED;
  SetEnabled(true);
}

void MiniFrog::OnUpdate() {
  const float step = Time::delta() * mouthSpeed;
  if (CurrentMouthState == MouthState::TALKING) {
    // The sum keeps growing during speech and PingPong folds it back into 0 to 1. From a shut
    // mouth at 1, a step of 0.16 gives 1.16, which folds to 0.84, so the mouth begins by opening.
    smr_currentValue = PingPong(mouthValueOnStartTalking += step, 1);
  } else {
    const float goal = CurrentMouthState == MouthState::CLOSED ? 1 : 0;
    smr_currentValue = MoveTowards(smr_currentValue, goal, step);
    // MoveTowards lands exactly on the goal, so the float comparison does come out equal. The
    // final value still reaches the mesh below in this same update.
    SetEnabled(smr_currentValue != goal);
  }
  smr->blendWeights.x = smr_currentValue * 100;
}

Sequence MiniFrog::_Talk(Ref<NPC> listener) {
  DialogueManager::S->LaunchDialogue(overrideDefaultDialogue ? customDial : dial_ask, dm.get(), listener.get(),
                                     DialMove::Listener);
  co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
  if (DialogueManager::S->LastChoice != 0) co_return;

  GameManager::teleportedByFrog = true;
  listener->BehaviorStart_StickTo(direction::none);
  co_await NextFrame;
  const Ref<Bobo> player = LevelSpecific::S->Bobo;
  co_await _LowerBeam(player, listener->bodyTransform->position().z - 0.15f);
  co_await _Charge(player);
  co_await _Flash(player);
  TransitionModule::S->SceneTransition_Smooth(Scene_ToTeleport, false, TransitionType::PRETTY_LITTLE_CIRCLES, 1.3f);
}

Sequence MiniFrog::_LowerBeam(Ref<Bobo> player, float depth) {
  transform_lineRenderer->SetPosition(WithZ(player->LastWalkHit, depth));
  lineRenderer->SetEnabled(true);
  player->LookIntenselyAt(transform_lookPoint);
  player->bodyRb->SetType(BodyType::Kinematic);
  player->bodyRb->SetVelocity(up2);
  GameManager::SoundSystem->PlayW_SFX(SFX_Teleport, transform_lineRenderer->position2());

  // It comes two thirds of the way down, then snaps to the ground.
  co_await Over(0.2f, [this](float t) {
    const float reached = t * 0.2f / 0.3f;
    // points[1] stays put as the top while points[0] slides from it towards the local origin. At t
    // = 0.5, reached is 1/3, so points[0] sits at two thirds of points[1] and the width is 0.033.
    lineRenderer->points.at(0) = lineRenderer->points.at(1) * (1 - reached);
    lineRenderer->width = 0.1f * reached;
  });
  lineRenderer->points[0] = Vec3(0);
  lineRenderer->width = 0.2f;
}

Sequence MiniFrog::_Charge(Ref<Bobo> player) {
  constexpr float seconds = 1.15f;
  player->FX_Shake(0.025f, 0.025f);
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_teleportationLoop, seconds);
  // Widens from 0.1 to 4, passing 2.05 at half time. The rumble above is given the same duration,
  // so change both through the constant.
  co_await Over(seconds, [this](float t) { lineRenderer->width = 0.1f + 3.9f * Ease::InOutQuad(t); });
  co_await WaitSeconds(0.1f);
}

Sequence MiniFrog::_Flash(Ref<Bobo> player) {
  LevelSpecific::S->BoboCam->Shake(0.2f, 2);
  LevelSpecific::S->BoboCam->SetManual(true);
  player->Disable();
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_teleportationBoom, 0.15f);
  lineRenderer->colors = {};
  // Opens at 5, wider than the 4 the charge ended on, then shrinks to 0: fast at first, with 0.625
  // left at half time.
  co_await Over(0.4f, [this](float t) { lineRenderer->width = 5 - 5 * Ease::OutCubic(t); });
  lineRenderer->SetEnabled(false);
}
