/*
 * Turns an expression into target angles for rows of appendages and eases them there. An
 * expression module hands each expression to the wrapper, which forwards it to its fans and can
 * restore the earlier one after a timer. Both the fans and the wrapper use their enabled flag as
 * the sign of pending work, so neither updates while idle.
 */
#include "areas/mountain/MountainVillager_Appendices.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"

using Fan = MountainVillager_Appendices;
using Fans = MountainVillager_AppendiceWrapper;

void Fan::AppendicesAngle::Describe(engine::Type<AppendicesAngle>& type) {
  type.Required("minAngle", &AppendicesAngle::minAngle).Required("maxAngle", &AppendicesAngle::maxAngle);
}

void Fan::Describe(engine::Type<Fan>& type) {
  type.Order(Tier::Modules)
      .Required("appendices", &Fan::appendices)
      .Field("angle_Norm", &Fan::angle_Norm)
      .Field("angle_Excited", &Fan::angle_Excited)
      .Field("angle_Mad", &Fan::angle_Mad)
      .Field("angle_Sad", &Fan::angle_Sad);
}
ENGINE_COMPONENT(MountainVillager_Appendices);

void Fan::Validate(engine::Problems& problems) const {
  // Blend divides by the count less one, so a single appendage would divide by zero.
  if (appendices.size() < 2) problems.Add("a fan needs at least two appendages");
}

// Starts from the angles the appendages have now, so a change in the middle of a blend carries on
// without a jump. The start angles must be refilled before Blend, which reads one per appendage.
void Fan::SetExpression(expressionEnum expression, float duration) {
  CurrentExpression = expression;
  currentAngle = FanFor(expression);
  startAngles_.clear();
  for (const auto& appendage : appendices) startAngles_.push_back(appendage->localAngle());
  time_ = 0;
  duration_ = duration;
  // A duration of 0 goes straight to the end and disables the component, so OnUpdate never divides
  // by it.
  Blend(duration > 0 ? 0 : 1);
}

Fan::AppendicesAngle Fan::FanFor(expressionEnum expression) const {
  switch (expression) {
    case expressionEnum::none:
      return angle_Norm;
    case expressionEnum::mad:
      return angle_Mad;
    case expressionEnum::passive:
    case expressionEnum::closed:
      return angle_Sad;
    case expressionEnum::surprised:
    case expressionEnum::happy:
    case expressionEnum::cute:
    case expressionEnum::excited:
      return angle_Excited;
    default:
      return currentAngle;
  }
}

void Fan::OnUpdate() {
  time_ += engine::Time::delta();
  Blend(engine::Clamp01(time_ / duration_));
}

void Fan::Blend(float progress) {
  for (size_t i = 0; i < appendices.size(); ++i) {
    // Spreads the targets evenly from first to last: five appendages between -40 and 40 degrees
    // get -40, -20, 0, 20 and 40.
    const float across = static_cast<float>(i) / static_cast<float>(appendices.size() - 1);
    const float target = engine::Lerp(currentAngle.minAngle, currentAngle.maxAngle, across);
    appendices[i]->SetLocalAngle(engine::LerpAngle(startAngles_[i], target, Ease::OutQuart(progress)));
  }
  // Enables updates when a blend begins and stops them once it reaches 1.
  SetEnabled(progress < 1);
}

void Fans::Describe(engine::Type<Fans>& type) {
  type.Required("appendices", &Fans::appendices)
      .Shorthand("appendices")
      .Action("DebugSad", &Fans::DebugSad)
      .Action("DebugHappy", &Fans::DebugHappy)
      .Action("DebugMad", &Fans::DebugMad)
      .Action("DebugNorm", &Fans::DebugNorm);
}
ENGINE_COMPONENT(MountainVillager_AppendiceWrapper);

void Fans::SetExpression(expressionEnum expression, float duration) {
  for (const auto& fan : appendices) fan->SetExpression(expression, duration);
  CurrentExpression = expression;
}

void Fans::SetExpressionWithTimer(expressionEnum expression, float duration) {
  // Must be read before SetExpression, which overwrites CurrentExpression.
  PastExpression = CurrentExpression;
  SetExpression(expression, usualBlend);
  expressionTimer_.duration = duration;
  expressionTimer_.Start(true);
  SetEnabled(true);
}

void Fans::OnUpdate() {
  if (!expressionTimer_.IsDone()) return;
  SetExpression(PastExpression, usualBlend);
  SetEnabled(false);
}

void ExpressionModule_MountainVillager::Describe(engine::Type<ExpressionModule_MountainVillager>& type) {
  type.Base<ExpressionModule>().Required("appendices", &ExpressionModule_MountainVillager::appendices);
}
ENGINE_COMPONENT(ExpressionModule_MountainVillager);

void ExpressionModule_MountainVillager::Act(expressionEnum expression, bool isTimed, bool withBodyFX) {
  ExpressionModule::Act(expression, isTimed, withBodyFX);
  appendices->SetExpression(expression, Fans::usualBlend);
}
