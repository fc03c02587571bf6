#pragma once

#include "characters/face/Expression.h"
#include "engine/scene/Component.h"

class Eyes;
class NewMouth;

/// Eyes and a mouth that slide over the head towards what they look at. It is only enabled while it has work to do.
class NewFace : public engine::Component {
 public:
  static void Describe(engine::Type<NewFace>& type);
  /// The point in the direction of `target` on the ellipse that a face of `insideSize` has room to move on.
  static engine::Vec2 EllipseClamp(engine::Vec2 OutsideSize, engine::Vec2 target, engine::Vec2 insideSize);

  void Act(expressionEnum expression, bool isTimed = false);
  /// Goes back afterwards, unless the eyes show something else by then.
  void ActWithTimer(expressionEnum expression, float duration);
  expressionEnum GetCurrentExpression() const { return CurrentExpression; }

  /// An intense look wins over a passive one.
  void LookIntense(engine::Ref<engine::Transform> target);
  void LookPassively(engine::Ref<engine::Transform> target);
  void StopLookingAt(engine::Ref<engine::Transform> target);
  void StopLooking_Intense();
  void StopLooking_Vague();
  void StopLookingEntirely();
  /// Between the eyes: where others look, and where this face looks from.
  engine::Transform& lookPoint() const;

  engine::Ref<engine::Transform> selfTransform;
  engine::Ref<engine::Transform> wrapper;  ///< The part that slides.
  engine::Ref<Eyes> eyes;
  engine::Ref<NewMouth> mouth;
  engine::Vec2 OutsideBounds{1.5f, 1.5f};
  engine::Vec2 InsideBounds{0.75f, 0.85f};
  float speed = 5;
  bool WithEyes = true;
  bool WithMouth = false;
  bool Allow_LookAt = true;

  expressionEnum CurrentExpression = expressionEnum::none;
  engine::Ref<engine::Transform> LookIntense_TargetTransform;
  engine::Ref<engine::Transform> LookPassive_TargetTransform;
  bool ShouldSleep = false;  ///< Sliding back to rest.

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void StartMoving(bool toRest);
  void UpdatePosition();
  void UpdateTimedExpression();

  engine::Vec3 point{0};
  bool isUpdatingPosition = true;
  bool isActingWithTimer = false;
  float actTimedStopTime = 0;
  expressionEnum pastExpression = expressionEnum::none;
  expressionEnum timedExpression = expressionEnum::none;
};
