/*
 * Redraws the arm at the start and after each frame, flattening the joints to the arm's own depth
 * and turning the hand's up axis back towards the joint before it.
 */
#include "characters/BoboArm.h"

#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

void BoboArm::Describe(Type<BoboArm>& type) {
  type.Required("segments", &BoboArm::segments).Required("lr", &BoboArm::lr).Required("hand", &BoboArm::hand);
}
ENGINE_COMPONENT(BoboArm);

void BoboArm::Draw() {
  const float depth = transform().position().z;
  points.clear();
  for (const Ref<Transform> segment : segments) points.push_back(WithZ(segment->position2(), depth));
  lr->points = points;
  // The hand's direction needs two joints.
  if (points.size() < 2) return;
  hand->SetPosition(points.back());
  hand->SetUp(points[points.size() - 2] - points.back());
}
