/*
 * Shows the mouth that the asset gives for an expression and animates its closing weight. Act
 * swaps the mesh and records the passive behaviour, Begin starts a movement and enables the
 * component, and OnUpdate steps the weight until Animate reports rest, then disables it.
 */
#include "characters/face/NewMouth.h"

#include "characters/face/MouthSO.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void NewMouth::Describe(Type<NewMouth>& type) {
  type.Order(Tier::Modules)
      .Required("MouthObject", &NewMouth::MouthObject)
      .Required("SMR", &NewMouth::SMR)
      .Required("wrapper", &NewMouth::wrapper)
      .Field("Behavior", &NewMouth::Behavior)
      .Field("PassiveBehavior", &NewMouth::PassiveBehavior)
      .Field("MouthValue", &NewMouth::MouthValue)
      .Action("Act", &NewMouth::Act)
      .Action("Babble", &NewMouth::Babble)
      .Action("ToPassive", &NewMouth::ToPassive);
}
ENGINE_COMPONENT(NewMouth);

bool NewMouth::Animate(float& weight, MouthBehavior behavior, bool& opening) {
  const bool babbling = behavior == MouthBehavior::BABBLE;
  const float target = (babbling ? opening : behavior == MouthBehavior::OPEN) ? openWeight : closedWeight;
  // At 900 a second, a full move from 0 to 100 takes about 0.11 s. MoveTowards stops exactly on
  // the target, so the equality tests below are reliable.
  weight = MoveTowards(weight, target, 900 * Time::delta());
  // Babbling turns round at each end and never reports rest, which keeps the component enabled.
  if (babbling && weight == target) opening = !opening;
  return !babbling && weight == target;
}

void NewMouth::Act(expressionEnum expression) {
  SwitchMouth(MouthObject->GetClass(expression));
  CurrentExpression = expression;
}

void NewMouth::SwitchMouth(const MouthClass& mouth) {
  SMR->mesh = mouth.mesh;
  if (!mouth.materials.empty()) SMR->SetMaterials(mouth.materials);
  wrapper->SetLocalAngle(mouth.FlipY ? 180 : 0);
  // Recorded even while babbling, so that ToPassive later returns to the newest expression's
  // behaviour.
  PassiveBehavior = mouth.Behavior;
  if (Behavior != MouthBehavior::BABBLE) SetBehavior(PassiveBehavior);
}

void NewMouth::SetBehavior(MouthBehavior behavior, bool instant) {
  if (behavior != Behavior) Begin(behavior, instant && behavior != MouthBehavior::BABBLE);
}

void NewMouth::Begin(MouthBehavior behavior, bool instant) {
  Behavior = behavior;
  if (instant) SMR->blendWeights.x = MouthValue = behavior == MouthBehavior::CLOSE ? closedWeight : openWeight;
  SetEnabled(true);
}

void NewMouth::OnUpdate() {
  if (Animate(MouthValue, Behavior, ShouldBeOpen)) SetEnabled(false);
  SMR->blendWeights.x = MouthValue;
}
