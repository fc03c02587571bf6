#pragma once

#include <vector>

#include "characters/NPC.h"
#include "progress/dialogue/dialogueSegment.h"

class SFX_Object;
class VisibilityDetector;

/// Pecks and hops about, flies off when a player comes close, and is back when nobody is looking.
class Bird : public NPC {
 public:
  static void Describe(engine::Type<Bird>& type);

  void StartUp() override;
  void OnSpeechStart() override;
  void OnSpeechEnd() override;
  using NPC::Teleport;
  void Teleport(engine::Vec2 position, bool forceGround = true, bool setTargetPos = true) override;
  /// It doesn't walk: these only make it stand still.
  void WalkTo(engine::Vec2, direction forceDirection = direction::none) override {
    BehaviorStart_StickTo(forceDirection);
  }
  void WalkTo(engine::Ref<engine::Transform>, direction forceDirection = direction::none) override {
    BehaviorStart_StickTo(forceDirection);
  }
  void BehaviorStart_StickTo(direction forceDirection = direction::none) override;
  void BehaviorStart_Wander() override;

  /// A side is 1 for right and -1 for left.
  void FlyAway(int side);
  /// Beats its wings while the caller moves it.
  void ManualFly(int side, bool clearParent);
  void GoToSleep();
  void Reset();
  bool SafeToReappear() const;
  void DebugFlyAnimation() { ManualFly(1, true); }
  void DebugFlyAway() { FlyAway(-1); }

  void SetHeadAngle(bool down);
  void SetMouthAngle(bool open);
  void SetWingAngle(bool open);
  void SetBodyDirection(int side);
  void SetRenderersVisibility(bool visible);

  engine::Ref<VisibilityDetector> vd;
  engine::Ref<engine::Transform> Mouth_Up, Mouth_Down, Head, Wing;
  std::vector<engine::Ref<engine::MeshRenderer>> bird_bodyRenderers;
  /// Each part's two angles: at rest, then down or open.
  engine::Vec2 Head_Angle{0}, Mouth_Up_Angle{0}, Mouth_Down_Angle{0}, Wing_Angle{0};
  engine::AssetPtr<SFX_Object> SFX_Chirp, SFX_Wings;

  /// The seconds between decisions, and the random value that each has to exceed.
  float wander_mouthFrame = 0.5f, wander_mouthProbability = 0.5f;
  float wander_headFrame = 0.3f, wander_headProbability = 0.75f;
  float wander_moveFrame = 0.5f, wander_moveProbability = 0.85f;
  bool wander_canMove = true;
  float Fly_Frame = 3;
  float FlySpeedBase = 12;
  float Sleep_Duration = 5;
  float Talk_Frame = 0.1f;
  bool ShouldFlyWhenNear = true;
  bool ShouldAngerWhenSteppedOn = false;
  bool CanGetBackToOrigin = true;
  dialogueSegment angerSegment;

  bool HeadDown = false;
  bool MouthOpen = false;
  bool OpenWings = false;
  bool wander_isMovingUp = false;
  engine::Vec2 FlyDirection{0};
  float FlySpeed = 12;

 private:
  void OnUpdate() override;
  void OnApproached(NPC* player, int param);
  void Become(behaviourEnum state, void (Bird::*update)());
  void TakeOff(int side, behaviourEnum state, void (Bird::*update)());
  void WanderUpdate();
  bool CheckForMovement();
  bool CheckForOrientation();
  void StickToUpdate();
  void FlyToUpdate();
  void ManualFlyUpdate();
  void SleepUpdate();
  void FoldWing();
  void SetApproachable(bool approachable);

  float wander_mouthTimer = 0, wander_headTimer = 0, wander_moveTimer = 0;
  float Fly_Timer = 0;
  float Sleep_Timer = 0;
  float Talk_Time = 0;
};
