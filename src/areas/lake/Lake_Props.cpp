/*
 * Drives two independent props, a cage that carries the player into the next scene and a weed that
 * rolls past. The cage's switch enables the component and starts one sequence: the rider walks in,
 * the cage gets a constant velocity, and the scene changes while it is still moving. The weed
 * waits hidden until the player touches its trigger, rolls under physics, and hides again once it
 * has been seen and has left view, ready for another run. Both props use their own enabled flag to
 * mean "running".
 */
#include "areas/lake/Lake_Props.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Yields.h"
#include "world/switches/BaseButton.h"

using namespace engine;

namespace {

constexpr float closeDuration = 1.3f;

// End 0 is the fixed upper end and end 1 the one at the cage. The rope is grown to two points
// first so that the index is in range. A rope that is not in world space needs the pin converted
// to its own local space, or it would be drawn offset by its transform.
void PutEnd(LineRenderer& rope, int end, const Transform& pin) {
  if (rope.points.size() < 2) rope.points.resize(2, Vec3(0));
  rope.points[end] = rope.worldSpace ? pin.position() : rope.transform().PointToLocal(pin.position());
}

}  // namespace

void Lake_MineElevator::Describe(Type<Lake_MineElevator>& type) {
  using Self = Lake_MineElevator;
  type.Required("button", &Self::button)
      .Required("rb", &Self::rb)
      .Field("camBounds", &Self::camBounds)
      .Required("collido", &Self::collido)
      .Required("scene_Mine", &Self::scene_Mine)
      .Field("velocity", &Self::velocity)
      .Required("lr_left", &Self::lr_left)
      .Required("lr_right", &Self::lr_right)
      .Required("pinL_UP", &Self::pinL_UP)
      .Required("pinL_DOWN", &Self::pinL_DOWN)
      .Required("pinR_UP", &Self::pinR_UP)
      .Required("pinR_DOWN", &Self::pinR_DOWN)
      .Field("SFX_OnStart", &Self::SFX_OnStart)
      .Field("SFX_Loop", &Self::SFX_Loop);
}
ENGINE_COMPONENT(Lake_MineElevator);

void Lake_MineElevator::OnStart() {
  button->Event_ON.Add(this, &Lake_MineElevator::OnActivation);
  PutEnd(*lr_left, 0, *pinL_UP);
  PutEnd(*lr_right, 0, *pinR_UP);
  // Drawn once by hand, since the component goes to sleep on the next line and the ropes would
  // otherwise have no lower end until the switch is pressed.
  UpdateLines();
  SetEnabled(false);
}

void Lake_MineElevator::UpdateLines() {
  PutEnd(*lr_left, 1, *pinL_DOWN);
  PutEnd(*lr_right, 1, *pinR_DOWN);
}

void Lake_MineElevator::OnActivation(bool) {
  SetEnabled(true);
  // Whoever pressed the switch, the cage takes the first player: the scene change follows that body.
  StartSequence(_Launch(LevelSpecific::S->Bobo));
}

Sequence Lake_MineElevator::_Launch(Ref<Bobo> rider) {
  // The target is read from the collider once, so the cage has to stay still until the rider has
  // arrived.
  rider->WalkTo(collido->bounds().center(), direction::none);
  co_await WaitUntil([rider] { return rider->onTarget; });
  if (camBounds) camBounds->ForScriptOnly = true;
  co_await Yields::WaitForASemiSec;

  GameManager::SoundSystem->PlayW_SFX(SFX_OnStart, Ref(&rb->transform()));
  GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Loop, Ref(&rb->transform()));
  // The camera lets go before the cage moves, so the cage travels out of the picture instead of
  // being followed.
  LevelSpecific::S->BoboCam->shouldFollow = false;
  rb->SetVelocity(velocity);
  // At the default velocity of 4 units a second downwards, the cage is about 8 units lower when
  // the transition begins.
  co_await Yields::WaitFor2Secs;
  TransitionModule::S->SceneTransition_Smooth(scene_Mine, true, TransitionType::SWIPE_UP, closeDuration);
}

void Lake_Tumbleweed::Describe(Type<Lake_Tumbleweed>& type) {
  using Self = Lake_Tumbleweed;
  type.Required("rb", &Self::rb)
      .Required("meshRenderer", &Self::meshRenderer)
      .Required("collido", &Self::collido)
      .Required("force", &Self::force);
}
ENGINE_COMPONENT(Lake_Tumbleweed);

void Lake_Tumbleweed::OnCreate() { Hide(); }

void Lake_Tumbleweed::OnTriggerEnter(Collider& other) {
  // A touch during a roll is ignored, so the weed cannot jump back to its start in the middle of a
  // run.
  if (enabled() || meshRenderer->isVisible() || !TouchingPlayer(other)) return;
  Reset();
  Launch();
}

void Lake_Tumbleweed::Reset() {
  // Recorded on the first launch only, while the body still lies where the scene put it. Later
  // launches would otherwise start from wherever the last roll ended.
  if (firstTime) {
    startPosition = rb->position();
    firstTime = false;
  }
  state = launched;
  rb->transform().SetPosition(Vec3(startPosition, rb->transform().position().z));
}

void Lake_Tumbleweed::Launch() {
  meshRenderer->SetEnabled(true);
  collido->SetEnabled(true);
  force->SetEnabled(true);
  SetEnabled(true);
  rb->SetVelocity(Vec2(0));
  rb->SetAngularVelocity(0);
  rb->SetType(BodyType::Dynamic);
}

void Lake_Tumbleweed::OnUpdate() {
  // Being out of view counts as having left only after the weed has been seen. Without the
  // onScreen step, a weed launched outside the view would be hidden on its first update. One that
  // is never seen stays in launched and keeps rolling.
  if (state == launched && meshRenderer->isVisible()) state = onScreen;
  if (state == onScreen && !meshRenderer->isVisible()) state = leftScreen;
  if (state == leftScreen) Hide();
}

void Lake_Tumbleweed::Hide() {
  meshRenderer->SetEnabled(false);
  collido->SetEnabled(false);
  rb->SetType(BodyType::Kinematic);
  rb->SetVelocity(Vec2(0));
  rb->SetAngularVelocity(0);
  force->SetEnabled(false);
  SetEnabled(false);
}
