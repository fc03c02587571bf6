/*
 * Drives a bird as a small state machine: Become stores a state together with the update that
 * OnUpdate then runs each frame. It wanders until a player's approach starts an angry dialogue or
 * a flight; once out of sight in flight, it either goes to sleep or stops where it is. A sleeping
 * bird waits until its origin is off camera, then Reset puts it back there to wander. The pose
 * setters record each pose in a flag as they apply it, and the updates read those flags to decide
 * the next pose.
 */
#include "npcs/Bird.h"

#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/CustomBounds.h"
#include "services/util/VisibilityDetector.h"
#include "services/util/WorldBounds.h"

using namespace engine;

namespace {

/// Counts this frame, or is true and starts over once the period has passed.
bool Ticks(float& timer, float period) {
  // The test comes before the count, and the frame that is due adds nothing: with a period of 0.5
  // and frames of 0.25 seconds, the third call is true. Time beyond the period is dropped, not
  // carried over.
  const bool due = timer >= period;
  timer = due ? 0 : timer + Time::delta();
  return due;
}

}  // namespace

void Bird::Describe(Type<Bird>& type) {
  type.Base<NPC>()
      .Order(Order::Default)
      .Required("vd", &Bird::vd)
      .Field("bird_bodyRenderers", &Bird::bird_bodyRenderers);
  type.Required("Mouth_Up", &Bird::Mouth_Up).Required("Mouth_Down", &Bird::Mouth_Down);
  type.Required("Head", &Bird::Head).Required("Wing", &Bird::Wing);
  type.Field("Head_Angle", &Bird::Head_Angle).Field("Wing_Angle", &Bird::Wing_Angle);
  type.Field("Mouth_Up_Angle", &Bird::Mouth_Up_Angle).Field("Mouth_Down_Angle", &Bird::Mouth_Down_Angle);
  type.Field("SFX_Chirp", &Bird::SFX_Chirp).Field("SFX_Wings", &Bird::SFX_Wings);
  type.Field("wander_mouthFrame", &Bird::wander_mouthFrame)
      .Field("wander_mouthProbability", &Bird::wander_mouthProbability);
  type.Field("wander_headFrame", &Bird::wander_headFrame)
      .Field("wander_headProbability", &Bird::wander_headProbability);
  type.Field("wander_moveFrame", &Bird::wander_moveFrame)
      .Field("wander_moveProbability", &Bird::wander_moveProbability);
  type.Field("wander_canMove", &Bird::wander_canMove).Field("Talk_Frame", &Bird::Talk_Frame);
  type.Field("Fly_Frame", &Bird::Fly_Frame).Field("FlySpeedBase", &Bird::FlySpeedBase);
  type.Field("Sleep_Duration", &Bird::Sleep_Duration).Field("CanGetBackToOrigin", &Bird::CanGetBackToOrigin);
  type.Field("ShouldFlyWhenNear", &Bird::ShouldFlyWhenNear).Field("angerSegment", &Bird::angerSegment);
  type.Field("ShouldAngerWhenSteppedOn", &Bird::ShouldAngerWhenSteppedOn).Action("FlyAway", &Bird::FlyAway);
}
ENGINE_COMPONENT(Bird);

void Bird::StartUp() {
  NPC::StartUp();
  if (actionModule) actionModule->Event_OnDetection.Add(this, &Bird::OnApproached);
}

void Bird::OnUpdate() {
  // There is nothing to run until a first behaviour has been started.
  if (BehaviorUpdate) BehaviorUpdate();
}

void Bird::Become(behaviourEnum state, void (Bird::*update)()) {
  behaviourState = state;
  BehaviorUpdate = [this, update] { (this->*update)(); };
}

void Bird::OnApproached(NPC* player, int) {
  // A bird that is talking, flying or asleep ignores the approach.
  if (behaviourState != behaviourEnum::Wander) return;
  // The exchange uses the anger up: the first approach starts the dialogue, and a later one can
  // make the bird fly off.
  if (std::exchange(ShouldAngerWhenSteppedOn, false)) {
    StartDialogue(angerSegment, player, DialMove::None);
  } else if (ShouldFlyWhenNear) {
    // It flees to the side away from the player: a player at x = 3 and a bird at x = 5 give 1, to
    // the right.
    FlyAway(player->bodyRb->position().x < bodyRb->position().x ? 1 : -1);
  }
}

// On the ground.

void Bird::BehaviorStart_Wander() {
  bodyRb->SetVelocity({0, 0});
  FoldWing();
  Become(behaviourEnum::Wander, &Bird::WanderUpdate);
  LastBehaviorAction = [this] { BehaviorStart_Wander(); };
}

void Bird::WanderUpdate() {
  // Out of view the timers stand still too, so the bird carries on where it left off.
  if (!customBounds->isVisible()) return;
  // An open mouth closes at the next tick whatever the random value; only opening is left to
  // chance. The head works the same way.
  if (Ticks(wander_mouthTimer, wander_mouthFrame))
    SetMouthAngle(!MouthOpen && Random().Value() > wander_mouthProbability);
  if (Ticks(wander_headTimer, wander_headFrame)) SetHeadAngle(!HeadDown && Random().Value() > wander_headProbability);
  // Turning round is tried only when no hop was made. In mid-hop CheckForMovement moves again, so
  // the bird lands facing the way it took off.
  if (Ticks(wander_moveTimer, wander_moveFrame) && !(wander_canMove && CheckForMovement())) CheckForOrientation();
}

bool Bird::CheckForMovement() {
  if (!wanderRect) return false;
  // A hop takes two ticks, one stride up and one stride down. Chance and bounds are tested only
  // before the rise, so the landing always follows.
  const float stride = static_cast<float>(velocityDirection) * jumpPower;
  if (!wander_isMovingUp) {
    if (Random().Value() <= wander_moveProbability) return false;
    // Looks two strides ahead, to where the hop will land: from x = 10 with a stride of 0.5, x =
    // 11 has to be inside the area.
    if (!wanderRect->IsInRect_X(bodyRb->position().x + 2 * stride)) return false;
  }
  wander_isMovingUp = !wander_isMovingUp;
  bodyRb->MovePosition(bodyRb->position() + Vec2(stride, wander_isMovingUp ? jumpPower : -jumpPower));
  return true;
}

bool Bird::CheckForOrientation() {
  if (Random().Value() <= 0.9f) return false;
  velocityDirection = -velocityDirection;
  SetBodyDirection(velocityDirection);
  return true;
}

void Bird::BehaviorStart_StickTo(direction forceDirection) {
  bodyRb->SetVelocity({0, 0});
  SetApproachable(true);
  // The second half of a hop won't come in this state, so a bird caught in the air is set down by
  // the height it had gained.
  if (std::exchange(wander_isMovingUp, false)) bodyRb->MovePosition(bodyRb->position() - up2 * jumpPower);
  if (forceDirection != direction::none) SetBodyDirection(velocityDirection = ToSign(forceDirection));
  SetHeadAngle(false);
  SetWingAngle(false);
  SetMouthAngle(false);
  Become(behaviourEnum::StickToPos, &Bird::StickToUpdate);
  // The direction is captured, so running the action again gives the same stance.
  LastBehaviorAction = [this, forceDirection] { BehaviorStart_StickTo(forceDirection); };
}

void Bird::StickToUpdate() {
  if (isTalking && Ticks(Talk_Time, Talk_Frame)) SetMouthAngle(!MouthOpen);
}

void Bird::OnSpeechStart() {
  if (autoJuicer) autoJuicer->Launch_Shake(0.05f, 0.05f, 0.2f, AutoJuicer::EasingTypes::CUBIC_OUT);
  NPC::OnSpeechStart();
  // From zero, the mouth waits a full Talk_Frame before it first moves.
  Talk_Time = 0;
  isTalking = true;
  GameManager::SoundSystem->PlayW_SFX(SFX_Chirp, Head->position2());
}

void Bird::OnSpeechEnd() {
  NPC::OnSpeechEnd();
  SetMouthAngle(false);
  isTalking = false;
}

void Bird::Teleport(Vec2 position, bool, bool setTargetPos) {
  bodyRb->SetPosition(position);
  // The new position counts as ground; a hop left half done would pull the bird below it at the
  // next tick.
  wander_isMovingUp = false;
  SetHeadAngle(false);
  if (setTargetPos) targetPos = position;
}

// In the air.

void Bird::TakeOff(int side, behaviourEnum state, void (Bird::*update)()) {
  GameManager::SoundSystem->PlayW_SFX(SFX_Chirp, Head->position2());
  SetHeadAngle(false);
  SetBodyDirection(velocityDirection = side);
  // Switched on again by BehaviorStart_StickTo and Reset, the two ways out of a flight.
  SetApproachable(false);
  Become(state, update);
}

void Bird::FlyAway(int side) {
  bodyTransform->SetParent(nullptr);
  TakeOff(side, behaviourEnum::Pursuit, &Bird::FlyToUpdate);
  // Leans between 25 and 60 degrees from straight up, towards the side it flies to.
  FlyDirection = Rotated(up2, static_cast<float>(-side * Random().Range(25, 60)));
  FlySpeed = FlySpeedBase + Random().Range(-1.f, 1.f);
  // The velocity is set just once: the updates in flight only beat the wings and watch for the
  // bird to leave the view. A base speed of 12 gives between 11 and 13.
  bodyRb->SetVelocity(FlyDirection * FlySpeed);
}

void Bird::ManualFly(int side, bool clearParent) {
  if (clearParent) bodyTransform->SetParent(nullptr);
  TakeOff(side, behaviourEnum::WalkTo, &Bird::ManualFlyUpdate);
  SetMouthAngle(false);
}

void Bird::ManualFlyUpdate() {
  if (!Ticks(Fly_Timer, Fly_Frame)) return;
  SetWingAngle(!OpenWings);
  // Sounds on the opening stroke only, so once for every two changes of the wing.
  if (OpenWings) GameManager::SoundSystem->PlayW_SFX(SFX_Wings, bodyRb->position());
}

void Bird::FlyToUpdate() {
  ManualFlyUpdate();
  // A bird that can't sleep stops in place and can be approached again.
  if (!vd->isVisible) canSleep ? GoToSleep() : BehaviorStart_StickTo();
}

// Out of sight.

void Bird::GoToSleep() {
  // Only the renderers go off: the object has to stay active for SleepUpdate to bring the bird
  // back.
  SetRenderersVisibility(false);
  bodyRb->SetVelocity({0, 0});
  Become(behaviourEnum::Sleep, &Bird::SleepUpdate);
}

void Bird::SleepUpdate() {
  // With no way back, the whole object is switched off instead of waiting.
  if (!CanGetBackToOrigin) return object().SetActive(false);
  // The camera is asked only when the timer is due. If the place is in view then, the timer has
  // already started over, so the next try comes a full Sleep_Duration later.
  if (Ticks(Sleep_Timer, Sleep_Duration) && SafeToReappear()) Reset();
}

bool Bird::SafeToReappear() const {
  const BoboCamera& camera = *LevelSpecific::S->BoboCam;
  // The origin alone isn't enough: with it just outside the view, the bird's near edge could still
  // show. The second test takes the point of its bounds, as placed at the origin, that lies
  // closest to the camera.
  return !camera.Contains(originPos) &&
         !camera.Contains(customBounds->GetProjectedClosestPoint(originPos, camera.camRig->position2()));
}

void Bird::Reset() {
  bodyTransform->SetPosition(WithZ(originPos));
  SetHeadAngle(false);
  // Cleared so that the first hop after the return goes up, not down.
  wander_isMovingUp = false;
  SetRenderersVisibility(true);
  SetApproachable(true);
  BehaviorStart_Wander();
}

// Poses.

void Bird::SetHeadAngle(bool down) { Head->SetLocalAngle(Head_Angle[HeadDown = down]); }

void Bird::SetMouthAngle(bool open) {
  MouthOpen = open;
  Mouth_Up->SetLocalAngle(Mouth_Up_Angle[open]);
  Mouth_Down->SetLocalAngle(Mouth_Down_Angle[open]);
}

void Bird::SetWingAngle(bool open) { Wing->SetLocalAngle(Wing_Angle[OpenWings = open]); }

void Bird::FoldWing() {
  if (std::exchange(OpenWings, false)) Wing->SetLocalAngle(0);
}

void Bird::SetBodyDirection(int side) {
  const Vec3 scale = meshTransform->localScale();
  // The absolute value makes repeated calls harmless: a width of 1.5 with side -1 gives -1.5, and
  // again -1.5 the next time. The side has to be 1 or -1, since 0 would flatten the mesh.
  meshTransform->SetLocalScale({std::abs(scale.x) * static_cast<float>(side), scale.y, scale.z});
}

void Bird::SetRenderersVisibility(bool visible) {
  for (const Ref<MeshRenderer> renderer : bird_bodyRenderers) renderer->SetEnabled(visible);
}

void Bird::SetApproachable(bool approachable) {
  if (actionModule) actionModule->isEnabled = approachable;
}
