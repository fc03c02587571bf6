#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class ParticleSystem;
}  // namespace engine
class ArrowLauncher;
class SFX_Object;

/// One arrow of a launcher's pool.
class Arrow : public engine::Component {
 public:
  static void Describe(engine::Type<Arrow>& type);

  void Activate();
  void Deactivate();

  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Collider> collido;
  engine::Ref<ArrowLauncher> launcher;
  bool isActive = false;

 private:
  void OnContactEnter(const engine::Contact& contact) override;
};

/// Shoots deadly arrows along its right axis while a player is in its trigger.
class ArrowLauncher : public engine::Component {
 public:
  enum class ArrowLaunchState { PAUSING, SETTING, LAUNCHING };

  static void Describe(engine::Type<ArrowLauncher>& type);

  void OnArrowHit(const engine::Contact& contact, Arrow& arrow);
  void ResetArrow(Arrow& arrow);
  void LaunchNextArrow();
  void OnBoboEnter();
  void OnBoboExit();

  std::vector<engine::Ref<Arrow>> ArrowPool;
  float RespawnDuration = 0.25f;  ///< For the next arrow to slide out.
  float PauseBeforeShoot = 0.75f;
  float PauseAfterShoot = 0.25f;
  float ArrowVelocity = 10;
  float ReadyOffset = 0.5f;
  engine::Ref<engine::Transform> DeathCheckpoint;
  engine::Ref<engine::ParticleSystem> hitParticles;
  engine::AssetPtr<SFX_Object> SFX_OnLaunch;

  ArrowLaunchState state = ArrowLaunchState::SETTING;
  int CurrentIndex = 0;
  int boboCount = 0;
  bool ShouldDisable = false;  ///< It stops before the next shot.

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Enter(ArrowLaunchState next);
  /// True once the state has lasted that long; until then it counts the frame.
  bool HasLasted(float seconds);
  void ShootOrRest();
  engine::Vec2 PointAhead(float distance) const;
  Arrow& current() const { return *ArrowPool.at(CurrentIndex); }

  float CurrentTime = 0;
};
