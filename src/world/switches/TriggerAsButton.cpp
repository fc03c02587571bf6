/*
 * Switches a button on when a collider enters or leaves a trigger box. Both trigger callbacks end
 * in OnCrossing, which drops the wrong kind of crossing and the wrong collider before
 * IsOnChosenSide compares the two bounds.
 */
#include "world/switches/TriggerAsButton.h"

#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "services/util/Extensions.h"

using namespace engine;

void TriggerAsButton::Describe(Type<TriggerAsButton>& type) {
  type.Base<BaseButton>()
      .Required("boxCollider", &TriggerAsButton::boxCollider)
      .Field("detectionType", &TriggerAsButton::detectionType)
      .Field("WhichSide", &TriggerAsButton::WhichSide)
      .Field("CustomTarget", &TriggerAsButton::CustomTarget);
}
ENGINE_COMPONENT(TriggerAsButton);

void TriggerAsButton::OnCrossing(TriggerEnum crossing, Collider& other) {
  if (crossing != detectionType) return;
  const bool wanted = CustomTarget ? CustomTarget.get() == &other : Collider2DExtension::IsBobo(other);
  if (wanted && IsOnChosenSide(other.bounds())) TurnIt_ON(false);
}

// Entering needs only one edge of the body to stick out of the box, while leaving needs the whole
// body past an edge. With a box from x 0 to 2, a body that leaves at 2.1 to 3.1 passes for LEFT
// and fails for RIGHT.
bool TriggerAsButton::IsOnChosenSide(const Rect& body) const {
  const Rect box = boxCollider->bounds();
  const bool entering = detectionType == TriggerEnum::OnEnter;
  switch (WhichSide) {
    case SideEnum::UP:
      return (entering ? body.max.y : body.min.y) > box.max.y;
    case SideEnum::DOWN:
      return (entering ? body.min.y : body.max.y) < box.min.y;
    case SideEnum::LEFT:
      return entering ? body.min.x < box.min.x : body.min.x > box.max.x;
    case SideEnum::RIGHT:
      return entering ? body.max.x > box.max.x : body.max.x < box.min.x;
    case SideEnum::ALL:
      break;
  }
  return true;
}
