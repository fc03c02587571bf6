/*
 * Runs a chase as one coroutine, from the opening camera pan to either a retry panel or a victory
 * scene. During the chase Pursue is called once per physics step and moves the follower; its
 * result picks the ending. A hazard's kill arrives from outside through CatchTarget and reaches
 * the chase through CurrentState, which holds the follower until the player is alive again. The
 * ending reuses the camera bounds and the bolt renderers that the opening has prepared.
 */
#include "areas/mountain/RunnerManager.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "core/persistence/DataManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "geometry/ScreenEffects.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/MainStory_Manager.h"
#include "services/sound/LoopingAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "services/util/Yields.h"
#include "ui/popups/RetryPanel.h"
#include "world/weather/WeatherManager.h"

using namespace engine;
using namespace Bobolulu::Event;

namespace {

constexpr int robotIsBeaten = 28;
EventLines lines;
const dialogueSegment dial_bossStart = lines.Add("boss_start");
const dialogueSegment dial_bossEnd = lines.Add("boss_end");
constexpr auto attemptsKey = "MountainBoss_Attempts";

BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }

}  // namespace

void RunnerManager::Describe(Type<RunnerManager>& type) {
  using Self = RunnerManager;
  type.Base<EventScript>()
      .Required("speed", &Self::speed)
      .Required("maxDistance", &Self::maxDistance)
      .Required("bobo", &Self::bobo)
      .Required("follower", &Self::follower)
      .Required("MouthTarget", &Self::MouthTarget)
      .Required("target_startPosition", &Self::target_startPosition)
      .Required("villager1", &Self::villager1)
      .Required("villager2", &Self::villager2)
      .Required("villager3", &Self::villager3)
      .Required("weatherManager", &Self::weatherManager)
      .Required("retryPanel", &Self::retryPanel)
      .Required("Scene_Bunker", &Self::Scene_Bunker)
      .Required("trigger_end", &Self::trigger_end)
      .Required("Pos_EndPosition", &Self::Pos_EndPosition)
      .Required("Pos_RobotEndPosition", &Self::Pos_RobotEndPosition)
      .Required("transform_zapperPole", &Self::transform_zapperPole)
      .Required("CamBounds_Ending", &Self::CamBounds_Ending)
      .Required("km_button", &Self::km_button)
      .Required("renderer_zapperPanel", &Self::renderer_zapperPanel)
      .Required("renderer_firstBolt", &Self::renderer_firstBolt)
      .Required("renderer_secondBolt", &Self::renderer_secondBolt)
      .Required("material_OK", &Self::material_OK)
      .Required("wrapper_giantRobot", &Self::wrapper_giantRobot)
      .Required("wrapper_destroyedRobot", &Self::wrapper_destroyedRobot)
      .Required("particles_explosion", &Self::particles_explosion)
      .Required("as_loopRobot", &Self::as_loopRobot)
      .Required("as_loopFlying", &Self::as_loopFlying)
      .Field("targetOffset", &Self::targetOffset)
      .Field("startPan_Duration", &Self::startPan_Duration)
      .Field("color_thunderBolt", &Self::color_thunderBolt)
      .Field("SFX_Explosion", &Self::SFX_Explosion)
      .Field("SFX_SuckUpBobo", &Self::SFX_SuckUpBobo)
      .Field("SFX_LaserLoad", &Self::SFX_LaserLoad)
      .Field("SFX_LaserShoot", &Self::SFX_LaserShoot)
      .Field("rumble_explosion", &Self::rumble_explosion)
      .Field("rumble_suckedUp", &Self::rumble_suckedUp)
      .Action("CatchTarget", &Self::CatchTarget);
}
ENGINE_COMPONENT(RunnerManager);

void RunnerManager::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence RunnerManager::EventsCoroutine() {
  SetTheStage();
  co_await _ShowTheGoal();
  co_await _NoticeThePursuer();

  // Reaching the end trigger wins. Being caught ends the coroutine inside the loop, so the story
  // steps below run only after a win.
  while (!trigger_end->IsInside(Ref<NPC>(bobo))) {
    const bool caught = Pursue();
    // Pursue advances by Time::step(), so it has to run exactly once per physics step to keep the
    // follower at its set speed.
    co_await NextPhysicsStep;
    if (!caught) continue;
    co_await _Swallow();
    co_await _OfferAnotherTry();
    co_return;
  }

  co_await _RollToSafety();
  co_await _ChargeThePole();
  co_await _KickTheButton();
  co_await _Shoot();
  co_await _Celebrate();
  MainStory_Manager::S->StartNewSegment(robotIsBeaten, false);
  TransitionModule::S->SceneTransition_Smooth(Scene_Bunker, true, TransitionType::PRETTY_LITTLE_CIRCLES);
}

void RunnerManager::SetTheStage() {
  renderer_firstBolt->SetEnabled(false);
  renderer_secondBolt->SetEnabled(false);
  PlaceFollower(playerX() - maxDistance);
  weatherManager->SwitchState(WeatherManager::WeatherState::THUNDER);
  bobo->BehaviorStart_StickTo(direction::right);
  // Registers the ending's bounds and jumps the camera to them, so the scene opens on the goal
  // before _ShowTheGoal pans back.
  CamBounds_Ending->ForceRegister();
  PlayerCamera().InstantBounds(CamBounds_Ending.get());
}

Sequence RunnerManager::_ShowTheGoal() {
  co_await TransitionModule::WaitUntilOver();
  co_await Yields::WaitFor2Secs;
  co_await Say(villager1, dial_bossStart, bobo);
  // Fading the influence from 1 to 0 hands the camera back gradually; the bounds are unregistered
  // only when they no longer pull. _RollToSafety must therefore set the influence to 1 again.
  co_await Over(startPan_Duration, [&](float t) { CamBounds_Ending->Influence = 1 - t; });
  CamBounds_Ending->ForceUnregister();
  co_await Yields::WaitFor2Secs;
}

Sequence RunnerManager::_NoticeThePursuer() {
  bobo->forceOrientation = direction::left;
  co_await Yields::WaitForASemiSec;
  bobo->Jump(1, true);
  bobo->Act(expressionEnum::surprised, 0.5f);
  co_await Yields::WaitForASemiSec;
  bobo->forceOrientation = direction::none;
  bobo->PlayerInput();
}

// After a hazard's kill the follower stays put while the player is dead. On the first step after
// the revival it is placed the full maxDistance behind, which gives the player a fresh lead, and
// the chase resumes on the next step.
bool RunnerManager::Pursue() {
  const float furthestBack = playerX() - maxDistance;
  if (CurrentState == FollowerState::HAS_KILLED) {
    if (bobo->isDead) return false;
    CurrentState = FollowerState::FOLLOWING;
    PlaceFollower(furthestBack);
    return false;
  }
  // The unclamped x decides the catch, the clamped one the position. With maxDistance 20 and the
  // player at 50, an x of 28 is pulled up to 30 and cannot catch; with a targetOffset.x of 3, an x
  // of 47 does.
  const float x = follower->position().x + Time::step() * speed;
  PlaceFollower(std::max(x, furthestBack));
  return x >= furthestBack && playerX() <= x + targetOffset.x;
}

void RunnerManager::PlaceFollower(float x) {
  // The height is taken from the camera, so the follower stays level with the view whatever the
  // terrain, and the chase is decided on x alone.
  follower->SetPosition2({x, PlayerCamera().trueCamTransform->position().y});
}

float RunnerManager::playerX() const { return bobo->bodyRb->position().x; }

// Sets the state before the kill, so Pursue already knows that the death came from a hazard and
// waits for the revival.
void RunnerManager::CatchTarget() {
  CurrentState = FollowerState::HAS_KILLED;
  bobo->Kill(target_startPosition);
}

Sequence RunnerManager::_Swallow() {
  constexpr float duration = 1.25f;
  GameManager::SoundSystem->PlayW_SFX(SFX_SuckUpBobo, MouthTarget);
  // With the collider off, the ground and obstacles cannot stop the body on its way to the mouth.
  // The empty behaviour set below keeps the player's input from working against the pull.
  bobo->bodyCollider->SetEnabled(false);
  bobo->FX_Shake(0.2f, 0.2f);
  bobo->Act(expressionEnum::surprised, 0, false);
  bobo->CustomBehavior([] {});
  bobo->SetDepth(MouthTarget->position().z - 0.3f);
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_suckedUp, duration);

  const Vec2 from = bobo->bodyRb->position();
  co_await OverSteps(
      duration, [&](float t) { bobo->bodyRb->MovePosition(Lerp(from, MouthTarget->position2(), Ease::InQuart(t))); });
  ScreenEffects::S->LaunchPuffParticle(bobo->bodyTransform->position());
  bobo->Disable();
  co_await Yields::WaitFor2Secs;
  // Counts this defeat in the save before the retry panel can lead out of the scene; a missing
  // entry counts as 0, so the first defeat stores 1.
  DataManager::Set(attemptsKey, DataManager::Get(attemptsKey, 0) + 1);
}

Sequence RunnerManager::_OfferAnotherTry() {
  for (const Ref<LoopingAudioSource> loop : {as_loopFlying, as_loopRobot}) {
    // Started without waiting, so both loops fade together while the panel appears. The lambda
    // copies the loop and its starting volume because it outlives this iteration: a volume of 0.8
    // ends at 0.08.
    StartSequence(Over(RetryPanel::appearDuration,
                       [loop, full = loop->maxVolume](float t) { loop->maxVolume = Lerp(full, full * 0.1f, t); }));
  }
  co_await retryPanel->_RetryOrLeave(Scene_Bunker);
}

Sequence RunnerManager::_RollToSafety() {
  weatherManager->SwitchState(WeatherManager::WeatherState::RAINY);
  CamBounds_Ending->Influence = 1;
  CamBounds_Ending->ForceRegister();
  // The walk begins here and goes on while the follower glides for two seconds. Arrival is awaited
  // only afterwards, so the scene continues when both are finished.
  bobo->WalkTo(Pos_EndPosition, direction::right);
  bobo->ForceRoll = true;
  const Vec2 from = follower->position2();
  co_await Over(
      2, [&](float t) { follower->SetPosition2(Lerp(from, Pos_RobotEndPosition->position2(), Ease::OutQuad(t))); });

  co_await Arrival(bobo);
  bobo->ForceRoll = false;
  bobo->BehaviorStart_StickTo(direction::left);
  bobo->LookIntenselyAt(MouthTarget);
  co_await Yields::WaitForASec;
}

Sequence RunnerManager::_ChargeThePole() {
  weatherManager->LaunchThunder();
  // The panel gets its new material only after the bolt has faded.
  co_await _Flash(renderer_firstBolt, 0.75f * weatherManager->Thunder_Duration);
  renderer_zapperPanel->material = material_OK;
}

Sequence RunnerManager::_KickTheButton() {
  // The villager may still be getting up, and the dialogue must not start before he stands.
  co_await WaitUntil([this] { return villager1->isStandingUp; });
  co_await Say(villager1, dial_bossEnd, bobo, DialMove::NoneAndNoDirection);
  co_await Yields::WaitForAQuarterSec;
  co_await KickUntilItCounts(villager1, km_button, [this] { return km_button->kickedCount; });
}

Sequence RunnerManager::_Shoot() {
  SoundSystem& sound = *GameManager::SoundSystem;
  Transform& pole = *transform_zapperPole;
  sound.PlayW_SFX(SFX_LaserLoad, pole.position2());
  // The pole draws itself in before the shot, narrowing to 0.7 and stretching to 1.2.
  co_await Over(1, [&](float t) { pole.SetLocalScale(Lerp(Vec3(1), Vec3(0.7f, 1.2f, 1), Ease::InCubic(t))); });
  co_await Yields::WaitForAQuarterSec;

  sound.PlayW_SFX(SFX_LaserShoot, pole.position2());
  sound.PlayW_SFX(SFX_Explosion, follower->position2());
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_explosion, 0.8f);
  particles_explosion->Play();
  wrapper_giantRobot->SetActive(false);
  wrapper_destroyedRobot->SetActive(true);
  PlayerCamera().Shake(0.5f, 2);

  constexpr float recoil = 0.2f;
  // Not awaited, so the bolt fades during the recoil; both last 0.2 seconds.
  StartSequence(_Flash(renderer_secondBolt, recoil));
  co_await Over(
      recoil, [&](float t) { pole.SetLocalScale({0.6f + 0.4f * Ease::Spring(t), 0.6f + 0.4f * Ease::InQuint(t), 1}); });
}

// Takes the reference by value, since a started sequence can outlive the caller's variables. Alpha
// runs from 1 to 0, and the renderer is then switched off as SetTheStage left it.
Sequence RunnerManager::_Flash(Ref<MeshRenderer> bolt, float seconds) {
  bolt->SetEnabled(true);
  co_await Over(seconds, [&](float t) { bolt->color = color_thunderBolt.WithAlpha(1 - t); });
  bolt->SetEnabled(false);
}

Sequence RunnerManager::_Celebrate() {
  for (const Ref<Villager> villager : {villager1, villager2, villager3}) {
    villager->Act(expressionEnum::happy);
    villager->Dance(true);
    villager->Jump(1);
  }
  bobo->Act(expressionEnum::surprised, 0.2f);
  bobo->Jump(1);
  co_await Yields::WaitFor2Secs;
}
