/*
 * Drives a car through one coroutine per ride. _EnterCar seats the character, calls Drive each
 * frame until the action button is pressed, then has Park end the ride and let the character out.
 * Drive turns the passenger's input into movement, which the physics step hands to the wheel
 * motors while active is set. A small state machine, advanced from Drive, charges, offers and
 * times the boost. The passenger must stay set from the start of the coroutine until Exit clears
 * it, because the steps in between read it.
 */
#include "world/vehicles/NewBoboCar.h"

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/NPC.h"
#include "characters/Players.h"
#include "characters/TwoLeggedNPC.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/SoundSystem_SFXPlayer.h"
#include "services/util/Ease.h"

using namespace engine;

namespace {

constexpr float hopDuration = 0.2f;
constexpr float motorTorque = 10000;
constexpr float honkReach = 6;
constexpr float smokingSpeed = 0.1f;

}  // namespace

void NewBoboCar::Describe(Type<NewBoboCar>& type) {
  type.Base<Vehicle>()
      .Field("speed", &NewBoboCar::speed)
      .Field("Boost_ChargeDuration", &NewBoboCar::Boost_ChargeDuration)
      .Field("Boost_Duration", &NewBoboCar::Boost_Duration)
      .Field("Boost_SmallImpulse", &NewBoboCar::Boost_SmallImpulse)
      .Required("Boost_JaugeTransform", &NewBoboCar::Boost_JaugeTransform)
      .Required("Boost_JaugeRenderer", &NewBoboCar::Boost_JaugeRenderer)
      .Required("Boost_JaugeWrapper", &NewBoboCar::Boost_JaugeWrapper)
      .Required("selfTransform", &NewBoboCar::selfTransform)
      .Required("headCollider", &NewBoboCar::headCollider)
      .Field("carCollider", &NewBoboCar::carCollider)
      .Field("wheelColliders", &NewBoboCar::wheelColliders)
      .Required("CustomCenterOfMass", &NewBoboCar::CustomCenterOfMass)
      .Required("WheelLeft", &NewBoboCar::WheelLeft)
      .Required("WheelRight", &NewBoboCar::WheelRight)
      .Required("Particle_Smoke", &NewBoboCar::Particle_Smoke)
      .Required("Particle_Puff_Left", &NewBoboCar::Particle_Puff_Left)
      .Required("Particle_Puff_Right", &NewBoboCar::Particle_Puff_Right)
      .Required("Particle_Honk", &NewBoboCar::Particle_Honk)
      .Required("Particle_HonkTransform", &NewBoboCar::Particle_HonkTransform)
      .Field("SFX_engineSound", &NewBoboCar::SFX_engineSound)
      .Field("SFX_Puff", &NewBoboCar::SFX_Puff)
      .Field("SFX_Honk", &NewBoboCar::SFX_Honk)
      .Field("SFX_Wizz", &NewBoboCar::SFX_Wizz)
      .Field("Rumble_Boost", &NewBoboCar::Rumble_Boost)
      .Field("Rumble_BoostDuration", &NewBoboCar::Rumble_BoostDuration);
}
ENGINE_COMPONENT(NewBoboCar);

void NewBoboCar::OnStart() {
  rb->SetCenterOfMass(XY(CustomCenterOfMass->localPosition()));
  actionModule->Event_Activation.Add(this, &NewBoboCar::ActionOn);
}

void NewBoboCar::ActionOn(NPC* npc, int /*param*/) { StartSequence(_EnterCar(npc)); }

void NewBoboCar::OnPhysicsStep() {
  if (active) Move();
}

// At zero movement the motor is switched off rather than told to hold speed 0, which would brake
// the wheels with the full motorTorque instead of letting the car roll.
void NewBoboCar::Move() { WheelLeft->motor = WheelRight->motor = {movement != 0, movement, motorTorque}; }

Sequence NewBoboCar::_EnterCar(Ref<NPC> npc) {
  passenger = npc;
  npc->CurrentVehicle = this;
  actionModule->Disable();
  npc->CustomMove({});
  // Taken out of the simulation, the body follows the seat it is parented to, so the hop can
  // animate its local transform without physics moving it as well.
  npc->bodyRb->SetSimulated(false);
  npc->bodyRb->SetVelocity({0, 0});
  npc->bodyRb->SetAngularVelocity(0);
  if (const auto walker = npc.As<TwoLeggedNPC>()) walker->legSystem->TuckIn(true);
  npc->bodyTransform->SetParent(passengerSeat.get());
  co_await _HopIntoSeat();

  StartDriving();
  while (!passenger->buttonAction) {
    Drive();
    co_await NextFrame;
  }
  Park();
}

// Works in the seat's local space, so the body must already be a child of the seat, and the hop
// follows a car that still rolls. It rises to a point above the seat while turning upright, then
// drops to the seat's origin, 0.4 s in all. The lambdas may capture locals by reference, because
// the coroutine keeps them alive across each co_await.
Sequence NewBoboCar::_HopIntoSeat() {
  Transform& body = *passenger->bodyTransform;
  const Quat tilt = body.localRotation();
  const Vec3 from = body.localPosition(), above = up * passenger->bodyBounds().extents().y;
  co_await Over(hopDuration, [&](float t) {
    body.SetLocalRotation(Lerp(tilt, noRotation, Ease::OutBack(t)));
    body.SetLocalPosition(Lerp(from, above, Ease::OutQuad(t)));
  });
  co_await Over(hopDuration, [&](float t) { body.SetLocalPosition(Lerp(above, Vec3(0), Ease::OutBounce(t))); });
}

void NewBoboCar::StartDriving() {
  headCollider->SetEnabled(true);
  engineSound_ = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_engineSound, selfTransform, 1);
  // Park moves the centre of mass to the origin, so each ride has to set it again.
  rb->SetCenterOfMass(XY(CustomCenterOfMass->localPosition()));
  active = true;
  EnterPhase(BoostPhase::Charging, Boost_ChargeDuration);
  Boost_JaugeRenderer->material = passenger->bodyRenderer->material;
}

void NewBoboCar::Drive() {
  const float axis = passenger->axisHorizontal;
  // Without steering, forwardSpeed() picks the side, and exactly 0 counts as 1.
  if (passenger->buttonDialogue) Honk((Approximately(axis, 0) ? forwardSpeed() : axis) >= 0 ? 1 : -1);
  UpdateBoost();
  axisHorizontal = axis;
  // A wheel that rolls right turns clockwise, hence the minus sign: full right at the default
  // speed gives -1500.
  movement = speed * -axisHorizontal;
  if (engineSound_) {
    float& pitch = engineSound_->audioSource->pitch;
    // The target pitch is 0.8 at a forwardSpeed() of 10 and stops rising at 1.5, reached at 18.75.
    // Each pass closes only part of the gap, 16% for a step of 0.02 s, so the engine note glides.
    pitch = Lerp(pitch, std::min(std::abs(0.08f * forwardSpeed()), 1.5f), 8 * Time::step());
  }
  SetSmoke(std::abs(rb->velocity().x) > smokingSpeed);
}

void NewBoboCar::Park() {
  active = false;
  SetSmoke(false);
  rb->SetCenterOfMass({0, 0});
  headCollider->SetEnabled(false);
  // Move no longer runs once active is false, so the motors have to be switched off directly. The
  // old movement value stays until the first Drive of the next ride overwrites it.
  WheelLeft->motor.on = WheelRight->motor.on = false;
  ShowCharge(0);
  Exit();
  if (engineSound_) std::exchange(engineSound_, nullptr)->Stop();
}

// Needs a passenger, and clears it only after the last use here. The loop in _EnterCar reads it
// every frame, so this belongs after that loop, where Park calls it.
void NewBoboCar::Exit() {
  passenger->bodyRb->SetSimulated(true);
  passenger->bodyTransform->SetParent(nullptr);
  if (const auto walker = passenger.As<TwoLeggedNPC>()) walker->legSystem->TuckIn(false);
  passenger->Jump(passenger->jumpPower);
  passenger->CurrentVehicle = nullptr;
  if (const auto player = passenger.As<Bobo>()) player->PlayerInput();
  passenger = nullptr;
  axisHorizontal = 0;
  actionModule->Enable();
  actionModule->StartCooldown(1);
}

// Charging fills the gauge, Ready waits for the jump button without a time limit, and Boosting
// runs out into Charging again. With the defaults, two boosts are at least 1.75 + 5 = 6.75 s
// apart. The gauge is not redrawn while Ready or Boosting, so it stays as the end of the charge
// left it.
void NewBoboCar::UpdateBoost() {
  switch (phase_) {
    case BoostPhase::Charging:
      ShowCharge(phaseTimer_.GetNormalised());
      if (!phaseTimer_.IsDone()) return;
      StartSequence(_JaugePunch());
      return EnterPhase(BoostPhase::Ready, 0);
    case BoostPhase::Ready:
      if (passenger->buttonJump) Boost();
      return;
    case BoostPhase::Boosting:
      if (phaseTimer_.IsDone()) EnterPhase(BoostPhase::Charging, Boost_ChargeDuration);
  }
}

// Phases change only through here, which keeps the timer and Boost_Active in step with phase_.
void NewBoboCar::EnterPhase(BoostPhase phase, float duration) {
  phase_ = phase;
  phaseTimer_ = {Time::now(), duration};
  Boost_Active = phase == BoostPhase::Boosting;
}

void NewBoboCar::Boost() {
  EnterPhase(BoostPhase::Boosting, Boost_Duration);
  const float side = Sign(passenger->axisHorizontal != 0 ? passenger->axisHorizontal : forwardSpeed());
  // The push follows the car's own tilt, so on a slope it acts along the chassis. This one impulse
  // is all the thrust; the Boosting phase only delays the next charge and holds Boost_Active.
  rb->AddImpulse(Rotated(right2, rb->angle()) * (Boost_SmallImpulse * side));
  (side > 0 ? Particle_Puff_Left : Particle_Puff_Right)->Play();
  GameManager::SoundSystem->PlayW_SFX(SFX_Puff, rb->position(), 0.65f);
  GameManager::SoundSystem->PlayW_SFX(SFX_Wizz, selfTransform, 0.65f);
  if (const Bobo* player = AsPlayer(passenger.get())) Vibrate(*player, Rumble_Boost, Rumble_BoostDuration);
}

void NewBoboCar::ShowCharge(float charge) { Boost_JaugeTransform->SetLocalScale({charge, 1, 1}); }

// Scales the wrapper, not the gauge itself, whose scale ShowCharge uses for the charge.
Sequence NewBoboCar::_JaugePunch() {
  co_await Over(0.5f, [&](float t) { Boost_JaugeWrapper->SetLocalScale(Vec3(Lerp(1.33f, 1, Ease::OutQuad(t)))); });
}

void NewBoboCar::SetSmoke(bool on) {
  // Drive calls this every frame, so the particle system is touched only when the state changes.
  if (std::exchange(SmokeActive, on) != on) on ? Particle_Smoke->Play() : Particle_Smoke->Stop();
}

void NewBoboCar::Honk(int side) {
  Particle_HonkTransform->SetLocalAngle(side == 1 ? 0 : 90);
  Particle_Honk->Play();
  GameManager::SoundSystem->PlayW_SFX(SFX_Honk, rb->position(), 0.4f);
  if (LevelSpecific::S->Lulu) StartleOtherPlayer();
}

// Needs Lulu in the level, which Honk checks first. When neither player is driving, the one
// startled is Bobo.
void NewBoboCar::StartleOtherPlayer() const {
  const LevelSpecific& level = *LevelSpecific::S;
  Bobo& other = passenger.get() == level.Bobo.get() ? *level.Lulu : *level.Bobo;
  if (glm::distance(other.bodyTransform->position2(), passenger->bodyTransform->position2()) > honkReach) return;
  other.Act(expressionEnum::surprised, 0.3f, false);
  other.FX_Shake(0.075f, 0.075f, 0.2f);
  if (other.state_Movement() == NPC::movementEnum::Walk) other.Jump(3, true);
}

float NewBoboCar::forwardSpeed() const { return selfTransform->DirectionToWorld(WithZ(rb->velocity())).x; }
