/*
 * Runs the speaking robots: a legless one that dances, and a walking one that can sleep, blow up
 * and be put together again, along with its alarm. The walking robot keeps a movement and a
 * behaviour as stored functions. The MoveStart methods replace the first, the behaviour methods
 * the second, and OnUpdate runs both before it checks for sleep. Sleep and explosion save a state
 * pack beforehand and restore it afterwards, so anything that changes the state in between must
 * respect the saved pack.
 */
#include "npcs/MayorRobot.h"

#include "characters/TwoLeggedNPC.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/ScreenEffects.h"
#include "npcs/Steering.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/Layers.h"
#include "services/util/WorldBounds.h"

using namespace engine;

void MayorRobot_Alarm::Describe(Type<MayorRobot_Alarm>& type) {
  type.Required("selfTransform", &MayorRobot_Alarm::selfTransform).Field("duration", &MayorRobot_Alarm::duration);
  type.Required("meshRenderer", &MayorRobot_Alarm::meshRenderer);
}
ENGINE_COMPONENT(MayorRobot_Alarm);

// A gradual turn starts from the present currentTime, so reversing halfway shrinks or grows from
// the size it has. An instant one puts time and scale at their end and finishes at once.
void MayorRobot_Alarm::Turn(bool up, bool instant) {
  shouldBeUp = up;
  // Enabled for hiding as well, so the shrinking can be seen. OnDone then hides the mesh.
  meshRenderer->SetEnabled(true);
  SetEnabled(true);
  if (!instant) return;
  currentTime = up ? duration : 0;
  selfTransform->SetLocalScale(Vec3(up ? 1 : 0));
  OnDone();
}

void MayorRobot_Alarm::OnUpdate() {
  const float goal = shouldBeUp ? duration : 0;
  currentTime = MoveTowards(currentTime, goal, Time::delta());
  // MoveTowards lands exactly on the goal, so the comparison of floats is met.
  if (currentTime == goal) OnDone();
  // Without a duration the share would be 0 / 0, so the direction itself gives 0 or 1. The curve
  // overshoots 1 before it settles, and hiding runs it backwards.
  selfTransform->SetLocalScale(Vec3(Ease::OutBack(duration > 0 ? currentTime / duration : shouldBeUp)));
}

void MayorRobot_Alarm::OnDone() {
  meshRenderer->SetEnabled(shouldBeUp);
  // Updates stop until the next Turn.
  SetEnabled(false);
}

void SpeakingRobot::Describe(Type<SpeakingRobot>& type) {
  type.Base<NPC>().Order(Order::Default);
  type.Required("mouthRenderer", &SpeakingRobot::mouthRenderer).Field("mouthSpeed", &SpeakingRobot::mouthSpeed);
}

void SpeakingRobot::StartUp() {
  NPC::StartUp();
  mouthMaterial = mouthRenderer->OwnMaterial();
}

// Surprised, mad or excited speakers shake with excitedRattle, others with calmRattle. The mood is
// read once, so a change in mid-speech waits for the next start.
void SpeakingRobot::StartSpeaking(float calmRattle, float excitedRattle) {
  using enum expressionEnum;
  ShouldAnimateMouth = true;
  const expressionEnum mood = CurrentExpression();
  const float rattle = mood == surprised || mood == mad || mood == excited ? excitedRattle : calmRattle;
  FX_Shake(rattle, rattle);
}

void SpeakingRobot::OnSpeechEnd() {
  ShouldAnimateMouth = false;
  FX_KillShake();
}

// To be called in each frame by the derived robots' OnUpdate. After the speech the mouth keeps its
// last offset.
void SpeakingRobot::AnimateMouth() {
  if (!ShouldAnimateMouth) return;
  // Wraps at 1, so the offset does not grow without end: 0.9 plus 0.25 gives 0.15.
  CurrentMouthOffset.x = Repeat(CurrentMouthOffset.x + Time::delta() * mouthSpeed, 1);
  mouthMaterial->textureOffset = CurrentMouthOffset;
}

void MayorRobot_NoLegs::Describe(Type<MayorRobot_NoLegs>& type) {
  type.Base<SpeakingRobot>().Field("isDancing", &MayorRobot_NoLegs::isDancing);
}
ENGINE_COMPONENT(MayorRobot_NoLegs);

void MayorRobot_NoLegs::StartUp() {
  SpeakingRobot::StartUp();
  // Started here so that the first jump waits for the timer.
  danceTimer.Start(true);
}

void MayorRobot_NoLegs::OnUpdate() {
  if (isDancing) DanceUpdate();
  AnimateMouth();
}

void MayorRobot_NoLegs::DanceUpdate() {
  // The timer is restarted after a jump, which gives one jump per run of the timer.
  if (!danceTimer.IsDone()) return;
  autoJuicer->Launch_PosJump({0, -0.35f, 0}, 0.35f);
  danceTimer.Start(true);
}

void MayorRobot::Describe(Type<MayorRobot>& type) {
  using R = MayorRobot;
  type.Base<SpeakingRobot>().Required("cover", &R::cover).Required("particlesWrapper", &R::particlesWrapper);
  type.Required("legs", &R::legs).Required("legsCollider", &R::legsCollider).Required("legsJoint", &R::legsJoint);
  type.Field("alarm", &R::alarm).Field("physMat_legs", &R::physMat_legs).Field("rayLayer", &R::rayLayer);
  type.Field("SFX_RobotKicked", &R::SFX_RobotKicked).Field("SFX_Explosion", &R::SFX_Explosion);
  type.Field("acceleration", &R::acceleration).Field("horizontalDrag", &R::horizontalDrag);
  type.Action("Explode", &R::Explode).Action("Disable", &R::Disable);
}
ENGINE_COMPONENT(MayorRobot);

void MayorRobot::StartUp() {
  SpeakingRobot::StartUp();
  // Puts the centre of mass at this component's own origin, converted into the body's local space.
  bodyRb->SetCenterOfMass(XY(bodyRb->transform().PointToLocal(transform().position())));
}

void MayorRobot::OnUpdate() {
  // Reset before the behaviour runs, so a change of speed lasts for one frame unless it is made
  // again. The physics steps use the value that is left.
  speedMultiplier = 1;
  AnimateMouth();
  RunBehaviourAndMovement();
  UpdateFacing();
  if (Steering::ShouldFallAsleep(*this)) Sleep_GoToSleep();
}

void MayorRobot::OnPhysicsStep() {
  if (isSleeping) return;
  const Vec2 velocity = bodyRb->velocity();
  const float limit = maxSpeed * speedMultiplier;
  // Brakes against the motion, but counts no more speed than the limit. With a drag of 10, a limit
  // of 5, a speed of 8 and a step of 0.02 it is 10 * -5 * 0.02 = -1.
  const float dragForce = horizontalDrag * Clamp(-velocity.x, -limit, limit) * Time::step();
  // The upward part softens falls alone: at -4 and a step of 0.02 it is 10.4, while rising it is
  // 0.
  bodyRb->AddForce({dragForce, Time::step() * std::max(-velocity.y, 0.f) * 130});
  Drive(acceleration, limit, dragForce);
}

void MayorRobot::OnKicked(NPC* kicker, Vec2, Vec2) {
  GameManager::SoundSystem->PlayW_SFX(SFX_RobotKicked, bodyRb->position());
  // The first two kicks just make a sound. The third starts the dialogue and the count begins
  // anew.
  if (++kickCount <= 2) return;
  DialogueManager::S->LaunchDialogue("robotKick", dialogueType::Common, dialogueModule.get(), kicker, DialMove::None);
  kickCount = 0;
}

// Movement.

void MayorRobot::MoveStart_Walk(movementEnum) {
  currentMovementState = movementEnum::Walk;
  MovementUpdate = [this] { WalkUpdate(); };
}

void MayorRobot::WalkUpdate() {
  // Cast along the body's own down axis, so a tilted robot still finds the slope it stands on.
  const RayHit ground = Steering::CastFromBody(*this, -XY(bodyTransform->up()), 4, rayLayer);
  if (!ground) return MoveStart_Fall(movementEnum::Walk);
  slopeAngle = TwoLeggedNPC::SlopeOf(ground.normal);
  TurnUpright(0.5f);
  // The button is read in this state alone, so there is no jumping in mid-air.
  if (buttonJump) Jump(jumpPower);
}

void MayorRobot::MoveStart_Jump(movementEnum) {
  currentMovementState = movementEnum::Jump;
  MovementUpdate = [this] { JumpUpdate(); };
  ApplyJumpVelocity(temp_jumpHeight);
}

void MayorRobot::JumpUpdate() {
  TurnUpright(0.25f);
  // Judged by speed, not by a ray, because the ground is still within reach just after take-off.
  if (bodyRb->velocity().y < 0) MoveStart_Fall(movementEnum::Jump);
}

void MayorRobot::MoveStart_Fall(movementEnum) {
  currentMovementState = movementEnum::Fall;
  MovementUpdate = [this] { FallUpdate(); };
}

void MayorRobot::FallUpdate() {
  TurnUpright(0.25f);
  // Shorter than the 4 units that WalkUpdate allows, so the robot does not flip between walking
  // and falling at the edge of reach.
  if (Steering::CastFromBody(*this, -up2, 2.2f, rayLayer)) MoveStart_Walk(movementEnum::Fall);
}

// A spring towards angle 0, damped by the spin. Tilted by 10 and not turning, with a strength of
// 0.5, it gets -300 * 0.5 = -150. DeltaAngle takes the shorter way around.
void MayorRobot::TurnUpright(float strength) {
  bodyRb->AddTorque((30 * DeltaAngle(bodyRb->angle(), 0) - bodyRb->angularVelocity()) * strength);
}

void MayorRobot::Ragdoll() {
  // With no movement update left, TurnUpright is no longer called either.
  MovementUpdate = BehaviorUpdate = nullptr;
  currentMovementState = movementEnum::None;
  behaviourState = behaviourEnum::None;
}

// Looks for ground below the place, starting up to 3 units higher if need be. It needs ground even
// without forceGround, and if none is found the robot stays where it is.
void MayorRobot::Teleport(Vec2 position, bool forceGround, bool setTargetPos) {
  constexpr int attempts = 4;
  for (int lift = 0; lift < attempts; ++lift) {
    std::vector<RayHit> hits = Physics::RaycastAll(position + up2 * static_cast<float>(lift), -up2, 20, rayLayer);
    // The robot may be standing under the place itself and must not count as ground.
    std::erase_if(hits, [this](const RayHit& hit) { return hit.collider->transform().IsUnder(transform()); });
    if (hits.empty()) continue;
    // Allows for the body's half height: with 1.25 it stands 1.75 above the ground. Without
    // forceGround it is put at the exact place and falls from there.
    bodyTransform->SetPosition2(forceGround ? hits.front().point + up2 * (3 - bodyBounds().extents().y) : position);
    ForgetBounds();
    bodyRb->SetVelocity({0, 0});
    forceGround ? MoveStart_Walk(movementEnum::None) : MoveStart_Fall(movementEnum::None);
    // Keeps the place asked for, not the grounded one.
    if (setTargetPos) targetPos = position;
    return;
  }
  Log::Info("Teleportation canceled for {} after {} attempts", object().name(), attempts);
}

// Behaviours.

void MayorRobot::HoldPosition(Vec2 position, direction forceDirection) {
  targetPos = position;
  behaviourState = behaviourEnum::StickToPos;
  forceOrientation = forceDirection;
  BehaviorUpdate = [this] { StickToPosUpdate(); };
  // Reads targetPos when it is replayed, so a target moved by Teleport is kept, while the
  // direction stays as given here.
  LastBehaviorAction = [this, forceDirection] { WalkTo(targetPos, forceDirection); };
}

void MayorRobot::WalkTo(Vec2 position, direction forceDirection) {
  // Has to arrive anew. BehaviorStart_StickTo leaves the flag alone, as the robot is already
  // there.
  onTarget = false;
  HoldPosition(position, forceDirection);
}

void MayorRobot::BehaviorStart_StickTo(direction forceDirection) {
  HoldPosition(bodyRb->position(), forceDirection);
  stickToPos_nextRefresh = Time::now() + Steering::secondsBetweenStallHops;
}

void MayorRobot::StickToPosUpdate() {
  Steering::Towards(*this, targetPos.x, 2);
  Steering::HopOverObstacles(*this, stickToPos_nextRefresh, {.side = ToSign(SideOf(axisHorizontal))});
}

void MayorRobot::BehaviorStart_Wander() {
  PickWanderTarget();
  forceOrientation = direction::none;
  behaviourState = behaviourEnum::Wander;
  BehaviorUpdate = [this] { WanderUpdate(); };
  LastBehaviorAction = [this] { BehaviorStart_Wander(); };
}

void MayorRobot::PickWanderTarget() {
  onTarget = false;
  // Without a rectangle the old target stays, though both times are still renewed.
  if (wanderRect) targetPos = wanderRect->GetRandomPosition();
  wander_nextRefresh = Time::now() + Random().Range(2.f, 7.f);
  stickToPos_nextRefresh = Time::now() + Steering::secondsBetweenStallHops;
}

void MayorRobot::WanderUpdate() {
  // A new target is due after 2 to 7 seconds, whether or not the old one was reached.
  if (Time::now() > wander_nextRefresh) PickWanderTarget();
  StickToPosUpdate();
}

void MayorRobot::BehaviorStart_Follow(NPC* target) {
  onTarget = false;
  AITarget = target;
  stickToPos_nextRefresh = Time::now() + Steering::secondsBetweenStallHops;
  behaviourState = behaviourEnum::Follow;
  BehaviorUpdate = [this] { Steering::Follow(*this, stickToPos_nextRefresh); };
  // Holds its own reference to the target, so a replay follows this character even if AITarget has
  // changed since.
  LastBehaviorAction = [this, target = AITarget] { BehaviorStart_Follow(target.get()); };
  // Waking restores the saved pack, so an order given during sleep has to be written into it or it
  // would be lost.
  if (isSleeping) Sleep_PrevStatePack.LastBehaviorAction = LastBehaviorAction;
}

// Sleeping.

void MayorRobot::Sleep_GoToSleep() {
  Sleep_PrevMovement = currentMovementState;
  Sleep_PrevStatePack = GetStatePack();
  Sleep_WasKine = bodyRb->type() == BodyType::Kinematic;
  Sleep_LegsKineBeforeSleep = legs[0]->type() == BodyType::Kinematic;
  Steering::FallAsleep(*this);
  for (const Ref<Collider> collider : legsCollider) collider->SetEnabled(false);
  for (const Ref<Body> leg : legs) {
    leg->SetType(BodyType::Kinematic);
    leg->SetSimulated(false);
    leg->Sleep();
  }
}

void MayorRobot::Sleep_WakeUp() {
  Steering::WakeUp(*this, Sleep_WasKine);
  for (const Ref<Body> leg : legs) {
    // Legs that were kinematic before the sleep stay so.
    if (!Sleep_LegsKineBeforeSleep) leg->SetType(BodyType::Dynamic);
    leg->SetSimulated(true);
  }
  for (const Ref<Collider> collider : legsCollider) collider->SetEnabled(true);
  // A wreck must not take up its rounds again.
  if (hasExploded) Sleep_PrevStatePack.LastBehaviorAction = [this] { CustomBehavior(nullptr); };
  SetStatePack(Sleep_PrevStatePack);
  // Set after the pack, so that the recorded movement state is what remains.
  currentMovementState = Sleep_PrevMovement;
}

// Blowing up.

void MayorRobot::SetLayers(int bodyLayer, int legLayer) {
  bodyRb->object().SetLayer(bodyLayer);
  bodyCollider->object().SetLayer(bodyLayer);
  for (const Ref<Body> leg : legs) leg->object().SetLayer(legLayer);
  for (const Ref<Collider> collider : legsCollider) collider->object().SetLayer(legLayer);
}

void MayorRobot::Explode(bool instant) {
  // Saved before movement and behaviour are cleared below. Call this once per ResetAfterExplosion,
  // because another call replaces the saved pack with that of the wreck.
  StateBeforeExplosion = GetStatePack();
  // Only the ground stops the pieces. RigidbodyNoCollision would drop them out of the world.
  SetLayers(Layers::Integer::TransparentFX, Layers::Integer::TransparentFX);
  CustomMove(nullptr);
  CustomBehavior(nullptr);
  bodyRb->SetMass(50);
  // Joints go first, or they would hold back the legs that are about to be thrown.
  for (const Ref<SliderJoint> joint : legsJoint) joint->SetEnabled(false);
  for (const Ref<Body> leg : legs) {
    leg->SetAngularVelocity(Random().Range(-10.f, 10.f));
    leg->SetVelocity(Random().InsideUnitCircle() * 3.f);
    // Detached, so that the legs no longer move along with the robot.
    leg->transform().SetParent(nullptr);
    leg->material = nullptr;
  }
  cover->SetLocalAngle(-45);
  particlesWrapper->SetActive(true);
  // An instant explosion leaves the same wreck, without sound or puff.
  if (!instant) {
    GameManager::SoundSystem->PlayW_SFX(SFX_Explosion, bodyRb->position());
    ScreenEffects::S->LaunchPuffParticle(bodyTransform->position());
  }
  hasExploded = true;
}

void MayorRobot::ResetAfterExplosion() {
  const auto still = [](Body& body) {
    body.SetVelocity({0, 0});
    body.SetAngularVelocity(0);
  };
  bodyRb->SetPosition(bodyRb->position() + up2 * 1.5f);
  bodyRb->SetAngle(0);
  still(*bodyRb);
  SetLayers(Layers::Integer::NPC, Layers::Integer::RigidbodyNotWalkable);
  bodyRb->SetMass(5);
  // Legs and joints are paired by index, so legsJoint needs an entry for each leg, in the same
  // order.
  for (size_t i = 0; i < legs.size(); ++i) {
    // A joint holds the angle that it is switched on at, so the leg goes back in its socket first.
    Transform& leg = legs[i]->transform();
    leg.SetParent(&transform());
    // The anchor is a point in the body's local space. A joint without one puts its leg at the
    // body's origin.
    leg.SetPosition2(XY(bodyTransform->PointToWorld(WithZ(legsJoint[i]->connectedAnchor.value_or(Vec2(0))))));
    leg.SetAngle(0);
    legs[i]->material = physMat_legs;
    // Stops the leg's spin and flight before the joint takes hold again.
    still(*legs[i]);
    legsJoint[i]->SetEnabled(true);
  }
  cover->SetLocalAngle(0);
  particlesWrapper->SetActive(false);
  Alarm_Hide(true);
  SetStatePack(StateBeforeExplosion);
  // Overrides the movement from the restored pack, since the robot now hangs 1.5 units higher and
  // has to land first.
  MoveStart_Fall(movementEnum::None);
  hasExploded = false;
}

void MayorRobot::Alarm_Show(bool instant) {
  // The alarm is optional, and a robot without one ignores both calls.
  if (alarm) alarm->Show(instant);
}

void MayorRobot::Alarm_Hide(bool instant) {
  if (alarm) alarm->Hide(instant);
}
