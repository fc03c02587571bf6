#pragma once

#include <vector>

#include "characters/face/Expression.h"
#include "characters/face/ExpressionModule.h"
#include "services/util/Timer.h"

/// A fan of leaves or petals on a villager, which spreads or droops with the mood.
class MountainVillager_Appendices : public engine::Component {
 public:
  /// The angles of the first and the last appendage.
  struct AppendicesAngle {
    static void Describe(engine::Type<AppendicesAngle>& type);

    float minAngle = 0;
    float maxAngle = 0;
  };

  static void Describe(engine::Type<MountainVillager_Appendices>& type);

  /// An expression that has no fan of its own keeps the current one.
  void SetExpression(expressionEnum expression, float duration);

  std::vector<engine::Ref<engine::Transform>> appendices;
  AppendicesAngle angle_Norm, angle_Excited, angle_Mad, angle_Sad, currentAngle;
  expressionEnum CurrentExpression = expressionEnum::none;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override { SetExpression(expressionEnum::none, 1); }
  void OnUpdate() override;
  AppendicesAngle FanFor(expressionEnum expression) const;
  void Blend(float progress);

  std::vector<float> startAngles_;
  float time_ = 0;
  float duration_ = 2;
};

/// All the fans of one villager.
class MountainVillager_AppendiceWrapper : public engine::Component {
 public:
  static constexpr float usualBlend = 1;

  static void Describe(engine::Type<MountainVillager_AppendiceWrapper>& type);

  void SetExpression(expressionEnum expression, float duration);
  /// Goes back to the present expression after `duration`.
  void SetExpressionWithTimer(expressionEnum expression, float duration);
  void DebugSad() { SetExpression(expressionEnum::closed, usualBlend); }
  void DebugHappy() { SetExpression(expressionEnum::happy, usualBlend); }
  void DebugMad() { SetExpression(expressionEnum::mad, usualBlend); }
  void DebugNorm() { SetExpression(expressionEnum::none, usualBlend); }

  std::vector<engine::Ref<MountainVillager_Appendices>> appendices;
  expressionEnum CurrentExpression = expressionEnum::none;
  expressionEnum PastExpression = expressionEnum::none;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnUpdate() override;

  Timer expressionTimer_;
};

/// Passes every expression on to the villager's fans.
class ExpressionModule_MountainVillager : public ExpressionModule {
 public:
  static void Describe(engine::Type<ExpressionModule_MountainVillager>& type);

  void Act(expressionEnum expression, bool isTimed = false, bool withBodyFX = true) override;

  engine::Ref<MountainVillager_AppendiceWrapper> appendices;
};
