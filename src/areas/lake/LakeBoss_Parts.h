#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Collider;
class Material;
class MeshRenderer;
class Renderer;
}  // namespace engine
class AutoJuicer;
class Bobo;
class Lake_Boss_Manager;
class NewFace;
class SpecialPlatform;
class VisibilityDetector;
enum class expressionEnum;

/// The giant robot of the lake. It recoils when it fires a ball and shakes when it sprays.
class Lake_Boss_GiantRobot : public engine::Component {
 public:
  static void Describe(engine::Type<Lake_Boss_GiantRobot>& type);

  void Launch_ProjectileAnimation();
  void Launch_Shake();

  engine::Ref<AutoJuicer> autoJuicer;
  engine::Ref<engine::Transform> projectilesOrigin;
  engine::Ref<engine::Body> rb;
  engine::Ref<VisibilityDetector> vd;
  engine::Vec3 projectileAnimation_position{1.5f, 0, 0};
  float projectileAnimation_angle = -40;
  engine::Vec3 shake_amplitude{0.5f, 0.5f, 0};
  float shake_duration = 0.5f;
};

/// One floating platform, held up by two worms in the water. It bobs on its own, and follows `targetPosition`,
/// which the fight moves to make a staircase of the platforms.
class Lake_Boss_Worms : public engine::Component {
 public:
  static void Describe(engine::Type<Lake_Boss_Worms>& type);

  void BeginShake();
  void StopShake();
  /// Both faces, until told otherwise.
  void Act(expressionEnum expression);
  void LookAt(engine::Ref<engine::Transform> target);
  void StopLook();

  engine::Ref<engine::Body> rb, platformRb;
  engine::Vec2 targetPosition{0};
  float sinOffset = 0.5f;
  float sinSpeed = 1;
  float randomOffset = 0;
  bool verticalSin = true;
  engine::Ref<engine::Transform> waterTarget;  ///< Where the robot aims, and where a player is put back.
  engine::Ref<NewFace> faceL, faceR;
  engine::Ref<AutoJuicer> autoJuicerL, autoJuicerR;
  engine::Ref<SpecialPlatform> sp;
  bool onIt = false;
  engine::Ref<engine::Transform> wormTransformL, wormTransformR;
  engine::Vec3 wormStartL{0}, wormStartR{0};
  float localMove_speed = 15;
  float localMove_offset = 0.2f;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnStepOn(Bobo*) { onIt = true; }
  void OnStepOff(Bobo*) { onIt = false; }
  std::vector<engine::Ref<NewFace>> faces() const { return {faceL, faceR}; }
};

/// The robot's drinking straw: a bump runs along it from node to node, and it can swell and shrink.
class Lake_Boss_Straw : public engine::Component {
 public:
  static void Describe(engine::Type<Lake_Boss_Straw>& type);

  void SetSize(float newSize, float duration);

  std::vector<engine::Ref<engine::Transform>> nodes;
  engine::Ref<engine::Renderer> meshRenderer;
  float speed = 5;
  float reachDistance = 0.05f;  ///< Against the squared distance.
  float zOffset = 0.1f;
  engine::Ref<engine::Transform> selfTransform;
  bool shouldMove = true;
  float bumpSize = 1;
  float sizeMultiplier = 1;
  engine::Ref<engine::Body> rb;

  int currentIndex = 0;
  engine::Vec2 currentPosition{0};

 private:
  void OnStart() override;
  void OnUpdate() override;
  void MoveBump();
  void UpdateSize();

  engine::AssetPtr<engine::Material> mat;
  float sizeOnStart = 1, sizeOnEnd = 1;
  float sizeDuration = 0, sizeCurrentTime = 0;
  bool isUpdatingSize = false;
};

/// One ball of a volley. It tells the fight when it meets a player.
class Lake_Boss_Waterball : public engine::Component {
 public:
  static void Describe(engine::Type<Lake_Boss_Waterball>& type);

  engine::Ref<Lake_Boss_Manager> manager;
  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Transform> meshTransform;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::MeshRenderer> meshRenderer;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

/// The lake's surface, shown at a level from 1, full, to 0, empty: its material's texture moves down by what is gone.
class Lake_Boss_WaterLevel : public engine::Component {
 public:
  static void Describe(engine::Type<Lake_Boss_WaterLevel>& type);

  /// Goes from where it stands to `value` in a straight line.
  void SetLevel(float value, float duration);
  float level() const { return 1 - offset.y; }

  std::vector<engine::Ref<engine::Renderer>> renderers;
  engine::Vec2 offset{0};
  float levelTarget = 1;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Show();

  engine::AssetPtr<engine::Material> mat;
  float levelOnStart = 1, currentTime = 0, currentDuration = 0;
};
