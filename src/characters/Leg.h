#pragma once

#include <array>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Mesh;
class MeshRenderer;
enum class BodyType;
}  // namespace engine

class LegSystem;
class NPC;

/// One procedural leg: a hip on the body, a foot that the leg system moves, and a springy knee between the two.
/// It draws itself as a ribbon through hip, knee, foot and toes.
class Leg : public engine::Component {
 public:
  static void Describe(engine::Type<Leg>& type);

  void SetShouldBeVisible(bool visible);
  void InitMesh();
  void SetVertices();
  void UpdateMesh();
  void UpdateKnee();

  void InstantTuckedIn();
  /// Also stops the foot.
  void SetBodytype(engine::BodyType type);
  void KillVelocity();
  void ResetPos();
  void BackToParent();
  /// Makes the planted foot ride on moving ground until it is next lifted.
  void StandOn(engine::Transform& ground);
  /// Moves the foot below `parent`, or out of the body's tree when that is null.
  void SetFootParent(engine::Transform* parent);
  /// Points the toes to the side -1 or 1.
  void Flip(int side);
  /// Whether this leg's kick is under way; its leg system keeps that.
  bool isKicking() const;
  /// Neither kicking nor holding on to something.
  bool isFree() const { return !isKicking() && !isUsedForAction; }

  // Poses off the ground. Each drives the foot to its place within one physics step.

  void Update_BendKnees(const NPC& npc, int relativeOrientation, bool isSurprised, int legIndex);
  void Update_NormalJump(const NPC& npc, int relativeOrientation, int legIndex);
  void Update_SurpriseJump(const NPC& npc);
  void Update_Swim(const NPC& npc, float radians);

  engine::Ref<LegSystem> legSystem;
  engine::Ref<engine::Transform> selfTransform;
  engine::Ref<engine::MeshRenderer> meshRenderer;  ///< Draws the ribbon.
  engine::Ref<engine::MeshRenderer> toeRenderer;
  engine::Ref<engine::MeshRenderer> kneeRenderer;
  engine::Ref<engine::MeshRenderer> footRenderer;
  engine::Ref<engine::Transform> baseTransform;  ///< The hip.
  engine::Ref<engine::Body> baseRb;
  engine::Ref<engine::Transform> kneeTransform;
  engine::Ref<engine::Transform> kneeLineTransform;
  engine::Ref<engine::Transform> footTransform;
  engine::Ref<engine::Transform> footLineTransform;
  engine::Ref<engine::Body> footRb;
  engine::Ref<engine::Transform> toesTransform;
  engine::Ref<engine::Transform> toesLineTransform;

  float width = 0.1f;
  float height = 1;  ///< From hip to foot, when straight.
  engine::Vec2 footPosOnStart{0};
  bool startTuckedIn = false;
  float knee_mass = 1;
  float knee_k = 0.2f;
  float knee_damp = 0.7f;
  float knee_maxBend = 1;  ///< 0 straightens the knee.
  bool debuglog = false;

  int orientation = 0;  ///< The side the toes point to; 0 until first set.
  bool isTuckedIn = false;
  bool isWalking = false;
  bool isUsedForAction = false;
  bool isOnGround = false;
  bool shouldBend = false;
  bool shouldCycleWhenFalling = false;
  engine::Vec3 basePosAtStart{0};
  engine::AssetPtr<engine::Mesh> mesh;

 private:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroy() override;
  void OnAfterFrame() override;
  void RideGround();
  engine::Sequence _RideThroughSteps();
  void FitRibbonToDrawnJoints(const engine::Mat4& toWorld);
  /// Through hip, knee, foot and toes, in the leg's own space.
  void LayRibbon(const std::array<engine::Vec2, 4>& joints);
  void PlaceKneeAndFoot(engine::Vec2 localPosition);
  void DriveFoot(const NPC& npc, engine::Vec2 target, float toeLift);

  // The foot follows its ground by pose: as a child it would be lost whenever that ground is destroyed or hidden.
  engine::Ref<engine::Transform> ridden_;
  engine::Vec3 positionOnRidden_{0};
  float angleOnRidden_ = 0;
  engine::RunningSequence riding_;

  float knee_velocity = 0;
  float knee_lerpedHeight = 0;  ///< How far the knee stands off the line from hip to foot.
};
