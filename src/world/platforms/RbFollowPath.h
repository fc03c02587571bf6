#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Signal.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
}
class PathBase;
class SFX_Object;
class SoundSystem_SFXPlayer;
class SpecialPlatform;

/// Moves a kinematic body along a path, by its velocity, so that it carries what stands on it.
class RbFollowPath : public engine::Component {
 public:
  /// The ONSTEP modes wait for a player to step on `specialPlatform`.
  enum class PathModeEnum { ONCE, PINGPONG, PINGPONG_ONSTEP, LOOP, ONCE_ONSTEP };

  static void Describe(engine::Type<RbFollowPath>& type);

  void Enable(bool killCooldown);
  void Disable();
  void EnableOnStep() { SetEnabled(true); }
  /// Mirrors both the progress and the direction.
  void SwitchEnd();
  void SwitchDirection(bool forward);
  void SwitchMode(PathModeEnum mode) { followMode = mode; }
  void InstantPosition(float progress, bool forward);
  void PutRbOnStart();
  /// Restores the starting progress and direction. The body gets there at its next step.
  void Reset();
  /// Starts the pause at an end.
  void CooldownEnding();

  float Progress = 0;
  engine::Ref<engine::Body> rb;
  engine::Ref<PathBase> path;
  PathModeEnum followMode = PathModeEnum::PINGPONG;
  engine::Ref<SpecialPlatform> specialPlatform;
  engine::Curve curve = engine::Curve::Linear();  ///< From the progress to the place on the path.
  float duration = 1000;                          ///< Of one way.
  float CooldownDuration = 0;                     ///< The pause at each end.
  engine::Vec2 offset{0};
  bool goingForward = true;
  bool withSound = false;
  engine::AssetPtr<SFX_Object> SFX_OnStart, SFX_OnEnd, SFX_Loop;
  /// With the progress and whether it is going forward.
  engine::Signal<float, bool> Event_OnFrame, Event_OnAfterFrame;

  bool isDone = false;
  bool isCoolingDown = false;
  float CurrentCooldown = 0;

 private:
  void OnStart() override;
  void OnUpdate() override { Event_OnFrame.Raise(Progress, goingForward); }
  void OnAfterFrame() override { Event_OnAfterFrame.Raise(Progress, goingForward); }
  void OnPhysicsStep() override;
  void OnDestroy() override { StopLoop(); }
  void WaitForStep();
  void ReachEnd();
  void ApplyEndRule();
  void TurnBack();
  void Park();
  void PlaySound(const engine::AssetPtr<SFX_Object>& sound) const;
  void StopLoop();

  float LerpOnStart = 0;
  bool goingForwardOnStart = true;
  engine::Ref<SoundSystem_SFXPlayer> SP;
};

/// A path follower that a `MiniCloud_Waker` sets going.
class MiniCloud : public RbFollowPath {
 public:
  static void Describe(engine::Type<MiniCloud>& type);
};

/// Holds some clouds still until a player first steps on its platform.
class MiniCloud_Waker : public engine::Component {
 public:
  static void Describe(engine::Type<MiniCloud_Waker>& type);

  void WakeUp();

  std::vector<engine::Ref<MiniCloud>> CloudsToWakeUp;
  engine::Ref<SpecialPlatform> specialPlatform;

 private:
  void OnStart() override;
};
