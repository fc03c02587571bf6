#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class Animator;
class Body;
class Mesh;
class MeshRenderer;
}  // namespace engine

class ActionModule;
class AutoJuicer;
class Bobo;
class ConstantTransformRotation;
class KickModule;
class NewFace;
class NPC;
class TriggerWithBobo;
class VisibilityDetector;

/// Watches whoever stands before it, and pricks whoever bumps into it.
class NewCactus : public engine::Component {
 public:
  static void Describe(engine::Type<NewCactus>& type);

  void LookAtIntense(engine::Ref<engine::Transform> target);
  void LookAtIntense(NPC* character, int id);
  void LookAtPassive(engine::Ref<engine::Transform> target);
  void LookAtPassive(NPC* character, int id);
  void StopLookAt(engine::Ref<engine::Transform> target);
  void StopLookAt(NPC* character, int id);

  engine::Ref<ActionModule> actionModule;
  engine::Ref<NewFace> face;
  engine::Ref<engine::Collider> collido;
  float CollisionJumpForce = 20;
  Timer CollisionTimer{-100, 0.5f};
  bool IsInCollision = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnContactEnter(const engine::Contact& contact) override;
};

/// Dozes through kicks, and leaves by propeller when a scene tells it to.
class Owl : public engine::Component {
 public:
  static void Describe(engine::Type<Owl>& type);

  void FlyAway();
  void OnKicked(NPC* kicker, engine::Vec2 point, engine::Vec2 heading);

  engine::Ref<engine::Object> selfGO;
  engine::Ref<engine::Body> rb;
  engine::Ref<VisibilityDetector> vd;
  engine::Ref<ConstantTransformRotation> constantRot;
  engine::Ref<engine::MeshRenderer> meshFilter_eyes;
  engine::AssetPtr<engine::Mesh> mesh_eyesOpen;
  engine::Ref<AutoJuicer> autoJuicer_helix, autoJuicer_body;
  engine::Ref<KickModule> km;
  float acceleration = 2;
  float time = 0;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
};

class Butterfly : public engine::Component {
 public:
  static void Describe(engine::Type<Butterfly>& type);

  engine::Ref<engine::Transform> transform_wings;
  engine::Vec3 currentScale{1};
  float speed = 15;
  float random = 0;  ///< Keeps a swarm from beating in step.

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// Darts up its tree when a player comes, and is back once nobody can see the spot.
class Squirrel : public engine::Component {
 public:
  static void Describe(engine::Type<Squirrel>& type);

  void StartRunning();
  void Disappear();
  bool CheckForReset() const;
  void Reset();
  void SetRenderers(bool visible);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> bodyTransform;  ///< Runs along its own up.
  engine::Ref<VisibilityDetector> vd;
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  engine::Ref<engine::Collider> collido;
  float speed = 0;
  float cooldownDuration = 5;
  bool isRunning = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void SetRunning(bool running);

  engine::Vec3 startPosition{0};
  engine::Rect collidoBounds;
  engine::Ref<Bobo> lastAskedBobo;
  float CheckForResetTime = 0;
};

/// Scuttles to the right for as long as a player keeps up, as far as `crabLimit`.
class Crab : public engine::Component {
 public:
  enum class CrabStates { WAITING, WALKING, DIGGING, RESTING };

  static void Describe(engine::Type<Crab>& type);

  void Walk(float timeStep);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Body> rb;
  engine::Ref<TriggerWithBobo> triggerWithBobo;
  engine::Ref<engine::Transform> crabLimit;
  float speed = 7.5f;
  float minWalkDuration = 1.1f;
  CrabStates currentState = CrabStates::WAITING;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Vec2 currentPos{0};
  float currentAngle = 0;
  float nextStop = 0;
};
