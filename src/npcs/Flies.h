/*
 * Declares the fly, the guide that leads a player with it, a free hovering insect and a path start
 * for a fly. Fly knows nothing of its movers: HelpFly and FlyPath hold a reference to one and
 * place its selfTransform. The public fields are mostly tuning values and references filled in
 * through Describe, while the private ones carry motion from one update to the next.
 */
#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class Bobo;
class SFX_Object;
class VisibilityDetector;

/// A little fly's body: it beats its wings, drifts about its place and can wink. Others move it.
class Fly : public engine::Component {
 public:
  static void Describe(engine::Type<Fly>& type);

  void Wink();
  void UnWink();
  void ToVisible() { SetEnabled(true); }
  void ToInvisible() { SetEnabled(false); }

  // Movers place selfTransform. The fly itself writes bodyWrapper and the wings.
  engine::Ref<engine::Transform> selfTransform, bodyWrapper, wingL, wingR;
  engine::Ref<VisibilityDetector> visibilityDetector;
  engine::Ref<engine::MeshRenderer> eyeL;
  engine::AssetPtr<engine::Mesh> winkMesh, normalMesh;
  engine::Ref<engine::ParticleSystem> winkParticle;
  float wingSpeed = 20;
  // Angles for the left wing; the right one gets the same angle negated.
  float wingMin = 15;
  float wingMax = 55;
  float winkDuration = 0.5f;
  float maxWanderOffsetX = 0, maxWanderOffsetY = 0;
  float wanderSpeedX = 0, wanderSpeedY = 0;
  // Centre of the drift, in bodyWrapper's local space.
  engine::Vec3 PosWithoutWander{0};
  // Strength of the drift: 0 brings the body to rest at PosWithoutWander, 1 gives the full
  // offsets.
  float wanderMultiplier = 1;
  bool isWinking = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Timer winkTimer;
  float smoothedWanderMultiplier = 1;
};

/// Leads the player somewhere, by keeping to the side of them on which the target lies.
class HelpFly : public engine::Component {
 public:
  // SPAWN leads to TRACKING within one step. TRACKING ends in INHOUSE or FLYINGAWAY, FLYINGAWAY in
  // RESTING, and both INHOUSE and RESTING go back to SPAWN.
  enum class HelpFlyState { SPAWN, TRACKING, INHOUSE, FLYINGAWAY, RESTING };

  static void Describe(engine::Type<HelpFly>& type);

  void StartTracking(engine::Ref<Bobo> player, engine::Ref<engine::Transform> destination);
  void StopTracking();
  void EnableRenderers() { SetRenderers(true); }
  void DisableRenderers() { SetRenderers(false); }

  engine::Ref<Bobo> bobo;
  engine::Ref<engine::Transform> target;
  engine::Ref<Fly> fly;
  std::vector<engine::Ref<engine::MeshRenderer>> FlyRenderers;
  engine::AssetPtr<SFX_Object> SFX_Puff;
  float MinRadiusToBobo = 5;
  // Distance between player and target below which the fly takes its leave. It returns beyond
  // twice this.
  float DisappearDistance = 5;
  HelpFlyState CurrentState = HelpFlyState::RESTING;
  bool disableNextPuff = false;

 private:
  void OnPhysicsStep() override;
  void Spawn();
  void Track();
  void FlyAway();
  void Puff() const;
  void SetRenderers(bool visible);
  engine::Vec2 GuidingPoint() const;
  float distanceLeft() const;

  engine::Vec2 CurrentVelocity{0};
};

/// Hovers about its place, and rises out of the way of a player below it.
class FlyingInsect : public engine::Component {
 public:
  static void Describe(engine::Type<FlyingInsect>& type);

  engine::Ref<VisibilityDetector> vd;
  engine::Ref<engine::Transform> insect;
  float xScale = 1, yScale = 1;
  float positionSpeed = 4;
  float angleSpeed = 0.3f;
  float maxAngle = 25;
  // Height added to the starting height while isInside is above zero.
  float avoidanceHeight = 5;
  engine::Vec3 currentRotation{0};
  int isInside = 0;  ///< How many players are in its trigger.

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Stays as it was at the start, so the insect can find its way back down.
  engine::Vec3 startPosition{0};
  // Centre of the hovering. Its y alone changes after the start.
  engine::Vec3 anchorPos{0};
  float localTime = 0;
  float currentVelocity = 0;
};

// Holds a path's points and can put a fly on the first of them.
class FlyPath : public engine::Component {
 public:
  static void Describe(engine::Type<FlyPath>& type);

  void SetFlyFirstPosition();

  engine::Ref<engine::Transform> selfTransform;
  engine::Ref<Fly> fly;
  std::vector<engine::Vec3> curvePoints;  ///< From `selfTransform`.
};
