/*
 * Turns and stretches one transform by how far another has moved since the last frame.
 */
#include "services/util/AutoStretch.h"

#include "engine/content/Type.h"

void AutoStretch::Describe(engine::Type<AutoStretch>& type) {
  type.Required("positionTransform", &AutoStretch::positionTransform)
      .Required("deformTransform", &AutoStretch::deformTransform)
      .Field("multiplier", &AutoStretch::multiplier);
}
ENGINE_COMPONENT(AutoStretch);

void AutoStretch::OnAfterFrame() {
  const engine::Vec2 position = positionTransform->position2();
  const engine::Vec2 travel = (position - lastPosition) * multiplier;
  // Never below 1, so a still object keeps its normal size. A scaled travel of 3 gives 4 along the
  // path and 0.5 across it.
  const float stretch = glm::length(travel) + 1;
  deformTransform->SetAngle(engine::Heading(travel));
  deformTransform->SetLocalScale({stretch, std::sqrt(1 / stretch), 1});
  lastPosition = position;
}
