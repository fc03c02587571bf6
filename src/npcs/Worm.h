#pragma once

#include <vector>

#include "characters/NPC.h"

namespace engine {
class LineRenderer;
}

class SFX_Object;
class VisibilityDetector;

/// A worm in a hole. It comes up for a visitor, follows what it looks at with its whole neck, and can be blown up
/// into a balloon.
class Worm : public NPC {
 public:
  static void Describe(engine::Type<Worm>& type);

  void StartUp() override;
  void GetUp();
  void GetDown();
  bool isFullyUp() const { return std::abs(CurrentBodyLerp - MaxBodyHeight) <= 0.01f; }
  void PumpItUp();
  void OnDetected(NPC* npc, int param);
  void OnUndetection(NPC* npc, int param);
  using NPC::Teleport;
  /// Always onto the ground; nothing happens if there is none.
  void Teleport(engine::Vec2 position, bool forceGround = true, bool setTargetPos = true) override;
  void Debug_Teleportation();

  using Target = engine::Ref<engine::Transform>;
  Target GetIntenseLookTarget() override { return LookIntense_TargetTransform; }
  Target GetPassiveLookTarget() override { return LookPassive_TargetTransform; }
  void LookIntenselyAt(Target target) override { LookIntense_TargetTransform = target; }
  void LookIntenselyAt(engine::Ref<NPC> target) override { LookIntenselyAt(EyesOf(target)); }
  void LookPassiveAt(Target target) override { LookPassive_TargetTransform = target; }
  void LookVaguelyAt(engine::Ref<NPC> target) override { LookPassiveAt(EyesOf(target)); }
  void LookStopIntense(Target target) override;
  void LookStopIntense(engine::Ref<NPC> target) override { LookStopIntense(EyesOf(target)); }
  void LookStopIntense() override { LookIntense_TargetTransform = nullptr; }
  void LookStopPassive(Target target) override;
  void LookStopPassive(engine::Ref<NPC> target) override { LookStopPassive(EyesOf(target)); }
  void LookStopPassive() override { LookPassive_TargetTransform = nullptr; }
  void LookStopAll() override { LookIntense_TargetTransform = LookPassive_TargetTransform = nullptr; }

  engine::Ref<engine::LineRenderer> lineRendo;
  engine::Ref<engine::Transform> faceTransform;
  engine::Ref<VisibilityDetector> vd;
  engine::Ref<engine::Transform> transform_roundBody;
  engine::Ref<engine::Collider> collider_roundBody;
  engine::AssetPtr<SFX_Object> SFX_OnPopup;
  int PointsNbr = 8;
  float height = 1.5f;
  float bodyHeadRatio = 0.75f;  ///< The share of the height that lies below the neck.
  float HeadBobSpeed = 0.5f;
  float maxHeadBobbing = 0.3f;
  float targetTrackingSpeed = 10;  ///< A smoothing time, like `GetUpSpeed`: less is quicker.
  float GetUpSpeed = 0.4f;
  float MinBodyHeight = 0;
  float MaxBodyHeight = 1;
  float duration_roundBodyTransition = 0.2f;
  bool shouldBeUp = false;
  bool GetDownWhenUndetected = true;

  float CurrentBodyLerp = 1;  ///< How far out of the ground it is.
  bool isRound = false;
  bool isFullyRound = false;

 private:
  static Target EyesOf(engine::Ref<NPC> character);

  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  void OnUpdate() override;
  void RiseOrSink();
  engine::Vec2 HeadTarget() const;
  engine::Vec2 HeadBob() const;
  void UpdateCurveLocal(bool instant);
  bool UpdateRoundBodyTransition();

  Target LookIntense_TargetTransform;
  Target LookPassive_TargetTransform;
  engine::Vec2 lookTargetPosition{0};
  engine::Vec2 CurrentHeadVelocity{0};
  float GetUpVelocity = 0;
  float perlinAdd_X = 0;
  float perlinAdd_Y = 0;
  std::vector<engine::Vec3> pointsBeforeRound;
  engine::Vec3 pos_faceTransformBeforeRound{0};
  float duration_roundBodyCurrentTime = 0;
};
