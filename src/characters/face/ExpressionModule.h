/*
 * Declares the component through which other code drives a character's face, and two types derived
 * from it. Gazes come in two strengths, intense and vague, and each can be aimed at a transform or
 * at an `NPC`, which is first turned into the transform to look at. Expressions and talking are
 * virtual, so a derived type can change them while the gaze calls stay fixed.
 */
#pragma once

#include "characters/face/Expression.h"
#include "engine/scene/Component.h"

class AutoJuicer;
class NewFace;
class NPC;

/// A character's way to its face: it acts, talks and looks, and moves the body along with it.
class ExpressionModule : public engine::Component {
 public:
  static void Describe(engine::Type<ExpressionModule>& type);

  /// A timed expression doesn't replace `CurrentExpression`.
  virtual void Act(expressionEnum expression, bool isTimed = false, bool withBodyFX = true);
  // Shows the expression for `duration` seconds, then returns to `CurrentExpression`.
  void ActWithTimer(expressionEnum expression, float duration);
  virtual void StartTalking();
  virtual void StopTalking();

  void LookIntenselyAt(engine::Ref<engine::Transform> target);
  void LookIntenselyAt(engine::Ref<NPC> target) { LookIntenselyAt(LookPointOf(target)); }
  void LookVaguelyAt(engine::Ref<engine::Transform> target);
  void LookVaguelyAt(engine::Ref<NPC> target) { LookVaguelyAt(LookPointOf(target)); }
  void LookStopIntense(engine::Ref<engine::Transform> target);
  void LookStopIntense(engine::Ref<NPC> target) { LookStopIntense(LookPointOf(target)); }
  void LookStopIntense();
  // With a target given, both strengths stop the same way: the face is told which target to drop,
  // not which gaze.
  void LookStopVague(engine::Ref<engine::Transform> target) { LookStopIntense(target); }
  void LookStopVague(engine::Ref<NPC> target) { LookStopVague(LookPointOf(target)); }
  // Without a target, this ends only the vague gaze, whatever it is aimed at.
  void LookStopVague();
  void StopLookingEntirely();
  engine::Ref<engine::Transform> LookIntense_TargetTransform() const;
  engine::Ref<engine::Transform> LookPassive_TargetTransform() const;

  // May be null; the calls then leave the face out.
  engine::Ref<NewFace> face;
  engine::Ref<AutoJuicer> autoJuicer;
  // What a timed expression gives way to when it ends.
  expressionEnum CurrentExpression = expressionEnum::none;
  float expressionDuration = 0;  ///< What is left of a timed expression.

 private:
  static engine::Ref<engine::Transform> LookPointOf(engine::Ref<NPC> character);
  void OnUpdate() override;
  void ActWithBody(expressionEnum expression);
};

// Adds no behaviour of its own; it is a separate component type with the base's fields.
class ExpressionModule_Mayor : public ExpressionModule {
 public:
  static void Describe(engine::Type<ExpressionModule_Mayor>& type);
};

class ExpressionModule_Worm : public ExpressionModule {
 public:
  static void Describe(engine::Type<ExpressionModule_Worm>& type);
};
