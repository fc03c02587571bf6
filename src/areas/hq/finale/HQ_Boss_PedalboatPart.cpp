/*
 * Keeps the mayor's boat ahead of the player's by rewriting its horizontal axis on each update
 * from the x distance between the two bodies, once the mayor has been put aboard at the start.
 */
#include "areas/hq/finale/HQ_Boss_PedalboatPart.h"

#include "characters/Bobo.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "npcs/Villager.h"
#include "world/vehicles/PedalBoat.h"

using namespace engine;

float ChaseThrottle(float gap, float minDistance, float maxDistance) {
  if (minDistance == maxDistance) return 0;
  // Both differences are negative inside the range: with 20 and 30, a gap of 25 gives -5 / -10 =
  // 0.5. A player who has overtaken clamps to 1.
  return Clamp01((gap - maxDistance) / (minDistance - maxDistance));
}

void HQ_Boss_PedalboatPart::Describe(Type<HQ_Boss_PedalboatPart>& type) {
  using Self = HQ_Boss_PedalboatPart;
  type.Required("pedalboat_mayor", &Self::pedalboat_mayor)
      .Required("pedalboat_bobo", &Self::pedalboat_bobo)
      .Required("bobo", &Self::bobo)
      .Required("mayor", &Self::mayor)
      .Field("minDistance", &Self::minDistance)
      .Field("maxDistance", &Self::maxDistance);
}
ENGINE_COMPONENT(HQ_Boss_PedalboatPart);

void HQ_Boss_PedalboatPart::OnStart() { pedalboat_mayor->ActionOn(mayor.get(), 0); }

void HQ_Boss_PedalboatPart::OnUpdate() {
  const float gap = pedalboat_mayor->rb->position().x - pedalboat_bobo->rb->position().x;
  pedalboat_mayor->axisHorizontal = ChaseThrottle(gap, minDistance, maxDistance);
}
