/*
 * Passes expressions, talking and gazes on to the face, and adds body movement through
 * `autoJuicer`. Both are optional, and a missing one is skipped. A lasting expression is kept in
 * `CurrentExpression`; a timed one is shown over it, and `OnUpdate` counts down and brings the
 * lasting one back. The component disables itself when no countdown is left.
 */
#include "characters/face/ExpressionModule.h"

#include "characters/NPC.h"
#include "characters/face/NewFace.h"
#include "characters/face/NewMouth.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "services/util/AutoJuicer.h"

using namespace engine;

void ExpressionModule::Describe(Type<ExpressionModule>& type) {
  type.Order(Tier::Modules)
      .Field("face", &ExpressionModule::face)
      .Field("autoJuicer", &ExpressionModule::autoJuicer)
      .Field("CurrentExpression", &ExpressionModule::CurrentExpression);
}
ENGINE_COMPONENT(ExpressionModule);

void ExpressionModule_Mayor::Describe(Type<ExpressionModule_Mayor>& type) { type.Base<ExpressionModule>(); }
ENGINE_COMPONENT(ExpressionModule_Mayor);

void ExpressionModule_Worm::Describe(Type<ExpressionModule_Worm>& type) { type.Base<ExpressionModule>(); }
ENGINE_COMPONENT(ExpressionModule_Worm);

void ExpressionModule::Act(expressionEnum expression, bool isTimed, bool withBodyFX) {
  if (face) face->Act(expression, isTimed);
  // Only a lasting expression is recorded, so a timed one has something to go back to.
  if (!isTimed) CurrentExpression = expression;
  if (withBodyFX && autoJuicer) ActWithBody(expression);
}

// Strong expressions shake the body, `happy` and `cute` stretch it upwards, and the rest leave it
// still.
void ExpressionModule::ActWithBody(expressionEnum expression) {
  using enum expressionEnum;
  constexpr auto easing = AutoJuicer::EasingTypes::CUBIC_OUT;
  switch (expression) {
    case surprised:
    case mad:
    case excited:
    case sad:
    case desperate:
      return autoJuicer->Launch_Shake(0.075f, 0.075f, 0.3f, easing);
    case happy:
    case cute:
      return autoJuicer->Launch_Scale({0, 0.1f, 0}, 0.3f, easing);
    default:
      return;
  }
}

// A new call replaces the time left instead of adding to it. Enabling is needed because `OnUpdate`
// switches the component off after each countdown.
void ExpressionModule::ActWithTimer(expressionEnum expression, float duration) {
  expressionDuration = duration;
  Act(expression, true, true);
  SetEnabled(true);
}

// If `CurrentExpression` is `sad` and `happy` is timed for 2 seconds, `sad` is acted again, body
// movement included, once the 2 seconds are used up. Should the component begin enabled with no
// time left, its first update acts the starting expression and disables it.
void ExpressionModule::OnUpdate() {
  expressionDuration -= Time::delta();
  if (expressionDuration > 0) return;
  Act(CurrentExpression, false, true);
  SetEnabled(false);
}

void ExpressionModule::StartTalking() {
  if (face && face->mouth) face->mouth->Babble();
  if (autoJuicer) autoJuicer->Launch_Wiggle(0.2f, 0.2f, 1, 0.5f, AutoJuicer::EasingTypes::LINEAR);
}

void ExpressionModule::StopTalking() {
  if (face && face->mouth) face->mouth->ToPassive(false);
}

// Falls back to the body for a character without a face, and gives null for no character.
Ref<Transform> ExpressionModule::LookPointOf(Ref<NPC> character) {
  if (!character) return nullptr;
  return character->Face() ? Ref(&character->Face()->lookPoint()) : character->bodyTransform;
}

void ExpressionModule::LookIntenselyAt(Ref<Transform> target) {
  if (face) face->LookIntense(target);
}

void ExpressionModule::LookVaguelyAt(Ref<Transform> target) {
  if (face) face->LookPassively(target);
}

// Serves the vague gaze as well, since `LookStopVague` with a target forwards here.
void ExpressionModule::LookStopIntense(Ref<Transform> target) {
  if (face) face->StopLookingAt(target);
}

void ExpressionModule::LookStopIntense() {
  if (face) face->StopLooking_Intense();
}

void ExpressionModule::LookStopVague() {
  if (face) face->StopLooking_Vague();
}

void ExpressionModule::StopLookingEntirely() {
  if (face) face->StopLookingEntirely();
}

// Null without a face, just as when the face has no such target.
Ref<Transform> ExpressionModule::LookIntense_TargetTransform() const {
  return face ? face->LookIntense_TargetTransform : nullptr;
}

Ref<Transform> ExpressionModule::LookPassive_TargetTransform() const {
  return face ? face->LookPassive_TargetTransform : nullptr;
}
