#pragma once

#include "characters/camera/BoboCamera.h"

/// Follows one target, with any others that it is asked to keep in frame.
class BoboCamera_SinglePlayer : public BoboCamera {
 public:
  static inline engine::Ref<BoboCamera_SinglePlayer> S;
  static void Describe(engine::Type<BoboCamera_SinglePlayer>& type);

  void AddTarget(engine::Ref<engine::Transform> target);
  void RemoveTarget(engine::Ref<engine::Transform> target);
  void ClearAdditionalTargets() { AdditionalTargets.clear(); }
  void ResetToDefaultBobo();
  void DeathScreenshake(float duration, float maxOffset) override;
  void InstantMove(engine::Vec2 position, bool withOffset = true) override;
  engine::Vec3 GetStartPosition() override;
  void Settle() override;
  /// Where those bounds hold the camera for that target, before their `targetOffset`.
  engine::Vec2 GetPositionInBounds(const CamBounds& bounds, engine::Vec2 targetPosition) const;
  void CameraUpdate(float timeStep);

  engine::Ref<engine::Transform> TargetToFollow;
  std::vector<engine::Ref<engine::Transform>> AdditionalTargets;
  engine::Vec3 defaultOffset{0, 2.5f, 0};
  float SmoothTime = 0.4f;
  float defaultSmoothTime = 0.4f;
  bool MoveToTargetOnStart = true;
  bool useAfterFrameStep = false;
  float CamBounds_TotalInfluence = 0;  ///< 1 while bounds steer the camera.
  bool isDeathScreenshake = false;

 private:
  /// Where the camera wants to be, and how much it wants to show.
  struct Shot {
    engine::Vec2 position;
    float size;
  };

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;
  bool hasGroup() const { return TargetToFollow && !AdditionalTargets.empty(); }
  engine::Rect BoundsOfTargets() const;
  engine::Vec2 CenterOfTargets(engine::Vec2 withoutTarget) const;
  Shot FrameTargets() const;
  /// Where following heads for, shakes aside.
  Shot Aim();
  void ApplyInfluencePoints(Shot& shot) const;
  void ApplyBounds(Shot& shot);
  void ApplyDeathShake(Shot& shot);

  float deathScreenShake_CurrentTime = 0;
  float deathScreenShake_FullDuration = 0;
  float deathScreenShake_maxOffset = 0.5f;
};
