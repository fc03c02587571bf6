#pragma once

#include "engine/content/Asset.h"
#include "world/switches/BaseButton.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine
class KickModule;
class NPC;
class SFX_Object;

/// A switch with a cap to kick. It is only enabled while the cap moves.
class CapButton : public BaseButton {
 public:
  static void Describe(engine::Type<CapButton>& type);

  virtual void OnPushed(NPC* kicker, engine::Vec2 position, engine::Vec2 direction) = 0;

  engine::Ref<KickModule> km;
  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Transform> selfTransform;  ///< The space of the two rest points; its own unless set.
  engine::Vec3 normalPosition{-0.375f, 0, 0.1f};
  engine::Vec3 pushedPosition{0.1f, 0, 0.1f};
  engine::AssetPtr<SFX_Object> SFX_ButtonPushed;

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// In the world: 0 is up and 1 is down.
  engine::Vec2 CapPoint(float depth) const;
  void MoveCap(float depth);
};

/// A cap that goes down and springs back by itself.
class SpringButton : public CapButton {
 public:
  enum class Button_AnimState { SLEEPING, PUSHED, UNPUSHED };

  static void Describe(engine::Type<SpringButton>& type);

  Button_AnimState CurrentState = Button_AnimState::SLEEPING;
  float CurrentTime = 0;

 protected:
  virtual void OnCapAtRest() {}

 private:
  void OnPhysicsStep() final;
};

/// Turns on at every kick, and never off.
class SimpleButton : public SpringButton {
 public:
  static void Describe(engine::Type<SimpleButton>& type);

  void OnPushed(NPC* kicker, engine::Vec2 position, engine::Vec2 direction) override;
};

/// Turns on and off in turn.
class ButtonDoubleState : public SpringButton {
 public:
  static void Describe(engine::Type<ButtonDoubleState>& type);

  void OnPushed(NPC* kicker, engine::Vec2 position, engine::Vec2 direction) override;
  void OnPush_Animation(bool instant) override;
  void OnUnpushed_Animation(bool instant) override;

  bool isMoving = false;

 private:
  void OnCapAtRest() override { isMoving = false; }
};

/// Stays down after a kick, until it is re-armed.
class SingleUseButton : public CapButton {
 public:
  enum class SingleButtonState { PUSHED, UNPUSHED };

  static void Describe(engine::Type<SingleUseButton>& type);

  void OnPushed(NPC* kicker, engine::Vec2 position, engine::Vec2 direction) override;
  /// Re-arms it. Whoever holds it as a `BaseButton` gets that class's `Reset` instead, which leaves the cap down.
  void Reset();
  /// Locks the cap down without turning on.
  void Disable() { SendCap(SingleButtonState::PUSHED); }
  /// Lifts that lock. A button that was really pushed stays down.
  void Enable();

  engine::Ref<engine::Collider> buttonCollider;
  SingleButtonState CurrentState = SingleButtonState::UNPUSHED;

 private:
  void OnPhysicsStep() override;
  void SendCap(SingleButtonState state);
};

/// Stays on for a number of ticks after a kick.
class ButtonTimed : public CapButton {
 public:
  enum class TimedButtonState { RESTING, PUSHING, WAITING, UNPUSHED };

  static void Describe(engine::Type<ButtonTimed>& type);

  void OnPushed(NPC* kicker, engine::Vec2 position, engine::Vec2 direction) override;
  /// Starts the countdown afresh, whatever the state.
  void Pushed(bool instant);
  void OnPush_Animation(bool instant) override;

  float IntervalDuration = 1;
  int IntervalCount = 5;
  float AnimationDuration = 0.5f;
  engine::AssetPtr<SFX_Object> SFX_IntervalDone, SFX_NextInterval;
  TimedButtonState CurrentState = TimedButtonState::WAITING;  ///< Left at this, it counts down once at the start.
  float CurrentIntervalTime = 0;
  int CurrentIntervalCount = 0;
  float AnimationCurrentTime = 0;

 private:
  void OnPhysicsStep() override;
  void ClearCounters();
  /// These two return true when they had nothing left to do.
  bool SlideCap(float from, float to);
  bool CountIntervals();
  void Expire();
};
