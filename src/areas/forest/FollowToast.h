#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Body;
class CircleCollider;
class MeshRenderer;
}  // namespace engine

class Bobo;
class CollisionWithBobo;
class SFX_Object;

/// A flying toast that chases its target, wavering, and slows as it turns.
class FollowToast : public engine::Component {
 public:
  static void Describe(engine::Type<FollowToast>& type);

  void Appear(engine::Vec2 position);
  void Disappear();

  engine::Ref<engine::Body> target;
  engine::Ref<engine::Body> rb;  ///< Moved by position.
  float speed = 5;
  float angleSpeed = 2;
  engine::Ref<engine::Transform> meshTransform;  ///< Its up axis points along the heading.
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::CircleCollider> collido;
  engine::Vec2 currentDirection{0, 1};
  engine::Vec2 targetDirection{0};
  engine::Ref<CollisionWithBobo> colwbop;
  float ChangeDuration = 1;
  float NextChange = 0;

 private:
  void OnPhysicsStep() override;
  void AimAgain();
};

/// The toasts of one chase: they kill whom they catch, vanish, and come back once that player lives again.
class FollowToast_Manager : public engine::Component {
 public:
  enum class FToastStates { DISABLED, FOLLOWING, KILL_COOLDOWN, WAITING_FOR_RESPAWN };
  struct FollowToastWrapper {
    static void Describe(engine::Type<FollowToastWrapper>& type);
    engine::Ref<FollowToast> toast;
    engine::Ref<engine::Transform> spawn;
  };

  static void Describe(engine::Type<FollowToast_Manager>& type);

  void Launch();
  void Stop();
  void SpawnAll();
  void DisappearAll();
  void OnCollisionWithBobo(Bobo* body);

  std::vector<FollowToastWrapper> toasts;
  engine::Ref<Bobo> bobo;  ///< Watched for its death.
  engine::Ref<engine::Transform> BoboRespawnPosition;
  FToastStates CurrentState = FToastStates::DISABLED;
  float killCooldown = 0.2f;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// A toaster that throws itself out on a beat, and kills whoever it touches.
class EvilToaster : public engine::Component {
 public:
  static void Describe(engine::Type<EvilToaster>& type);

  void PlaySFX();
  void PlaySFX_BackIn();
  void OnCollision(Bobo* body);

  engine::Ref<engine::Transform> SelfTransform;
  engine::Ref<CollisionWithBobo> cwb;
  engine::Ref<engine::Transform> RestartPosition;
  engine::Ref<engine::Animator> animator;
  engine::AssetPtr<SFX_Object> SFX_Jump, SFX_BackIn;
  float Interval = 1;
  float CurrentTime = 0;
  float initialDelay = 0;
  float TimeOnStart = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
};
