#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "services/util/Timer.h"
#include "world/vehicles/Vehicle.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class WheelJoint;
}  // namespace engine
class NPC;
class RumbleAsset;
class SFX_Object;
class SoundSystem_SFXPlayer;

/// The points of a loop-the-loop that a car passes.
enum class LoopPosition { UP, LEFT, RIGHT, DOWN };

/// A two-wheeled car. Its driver steers, honks with the talk button, boosts with jump and gets out with action.
class NewBoboCar : public Vehicle {
 public:
  static void Describe(engine::Type<NewBoboCar>& type);

  void ActionOn(NPC* npc, int param);
  void Move();
  void Honk(int side);
  /// Puts the passenger back on foot.
  void Exit();

  float speed = 1500;  ///< Of the wheels, in degrees a second.
  float Boost_ChargeDuration = 5;
  float Boost_Duration = 1.75f;
  float Boost_SmallImpulse = 10;
  engine::Ref<engine::Transform> Boost_JaugeTransform;
  engine::Ref<engine::MeshRenderer> Boost_JaugeRenderer;
  engine::Ref<engine::Transform> Boost_JaugeWrapper;
  engine::Ref<engine::Transform> selfTransform;  ///< The chassis.
  engine::Ref<engine::Collider> headCollider, carCollider;
  std::vector<engine::Ref<engine::Collider>> wheelColliders;
  engine::Ref<engine::Transform> CustomCenterOfMass;
  engine::Ref<engine::WheelJoint> WheelLeft, WheelRight;
  engine::Ref<engine::ParticleSystem> Particle_Smoke, Particle_Puff_Left, Particle_Puff_Right, Particle_Honk;
  engine::Ref<engine::Transform> Particle_HonkTransform;
  engine::AssetPtr<SFX_Object> SFX_engineSound, SFX_Puff, SFX_Honk, SFX_Wizz;
  engine::AssetPtr<RumbleAsset> Rumble_Boost;
  float Rumble_BoostDuration = 0;

  bool active = false;  ///< Being driven.
  float movement = 0;   ///< The wheels' motor speed.
  bool Boost_Active = false;
  bool SmokeActive = false;
  LoopPosition LastLoopPosition = LoopPosition::DOWN;

 private:
  enum class BoostPhase { Charging, Ready, Boosting };

  void OnStart() override;
  void OnPhysicsStep() override;
  engine::Sequence _EnterCar(engine::Ref<NPC> npc);
  engine::Sequence _HopIntoSeat();
  engine::Sequence _JaugePunch();
  void StartDriving();
  void Drive();
  void Park();
  void UpdateBoost();
  void Boost();
  void EnterPhase(BoostPhase phase, float duration);
  void ShowCharge(float charge);
  void SetSmoke(bool on);
  void StartleOtherPlayer() const;
  float forwardSpeed() const;

  BoostPhase phase_ = BoostPhase::Charging;
  Timer phaseTimer_;
  engine::Ref<SoundSystem_SFXPlayer> engineSound_;
};
