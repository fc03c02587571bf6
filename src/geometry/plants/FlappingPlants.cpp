/*
 * Plays a staggered flap over a row of leaf pairs. A player's touch leads to Launch, which calls
 * Begin to reset the clock and enable the component; UpdateLeaves then evaluates one shared curve
 * for each pair at its own delay, and the derived class turns the result into angles.
 */
#include "geometry/plants/FlappingPlants.h"

#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Extensions.h"

using namespace engine;

void FlappingPlant::Describe(Type<FlappingPlant>& type) {
  type.Required("curve", &FlappingPlant::curve)
      .Field("duration", &FlappingPlant::duration)
      .Field("offset", &FlappingPlant::offset)
      .Field("SFX_OnShake", &FlappingPlant::SFX_OnShake)
      .Action("Launch", &FlappingPlant::Launch);
}

void FlappingPlant::OnTriggerEnter(Collider& other) {
  if (!enabled() && Collider2DExtension::IsBobo(other)) Launch();
}

void FlappingPlant::Begin(Vec2 soundPosition) {
  currentTime = 0;
  SetEnabled(true);
  GameManager::SoundSystem->PlayW_SFX(SFX_OnShake, soundPosition, 1);
}

void FlappingPlant::UpdateLeaves(float timeStep) {
  // The last pair starts latest, so four pairs with the default times need 0.65 + 0.05 * 3 = 0.8
  // seconds. The count becomes a float before 1 is taken off, as an unsigned 0 would wrap round.
  const float fullDuration = duration + offset * (static_cast<float>(groupCount()) - 1);
  if (currentTime >= fullDuration) {
    // The pairs are still posed once more below, at the time that ended the flap.
    SetEnabled(false);
  } else {
    currentTime += timeStep;
  }
  for (size_t group = 0; group < groupCount(); ++group) {
    Turn(group, curve.Evaluate(InverseLerp(0, duration, currentTime - offset * static_cast<float>(group))));
  }
}

void WingPlant::LeaveGroup::Describe(Type<LeaveGroup>& type) {
  type.Required("wingL", &LeaveGroup::wingL).Required("wingR", &LeaveGroup::wingR);
}

void WingPlant::LeaveGroup::SetRotation(float degree) const {
  wingL->SetLocalAngle(degree);
  wingR->SetLocalAngle(degree);
}

void WingPlant::Describe(Type<WingPlant>& type) {
  type.Base<FlappingPlant>().Required("leaves", &WingPlant::leaves).Field("maxAngle", &WingPlant::maxAngle);
}
ENGINE_COMPONENT(WingPlant);

void Palmtree::LeavesGroup::Describe(Type<LeavesGroup>& type) {
  type.Required("leaves_L", &LeavesGroup::leaves_L)
      .Required("leaves_R", &LeavesGroup::leaves_R)
      .Field("maxAngle", &LeavesGroup::maxAngle);
}

void Palmtree::LeavesGroup::SetRotation(float lerp) const {
  leaves_L->SetLocalAngle(-lerp * maxAngle_random);
  leaves_R->SetLocalAngle(lerp * maxAngle_random);
}

// A maxAngle of 10 gives a spread from 5 to 15 degrees.
void Palmtree::LeavesGroup::SetRandom() { maxAngle_random = maxAngle + Random().Range(-5.f, 5.f); }

void Palmtree::Describe(Type<Palmtree>& type) { type.Base<FlappingPlant>().Required("leaves", &Palmtree::leaves); }
ENGINE_COMPONENT(Palmtree);

void Palmtree::Launch() {
  // New random angles in mid-flap would make the leaves jump, so a running flap is left alone.
  if (enabled()) return;
  for (LeavesGroup& group : leaves) group.SetRandom();
  Begin(leaves.at(0).leaves_L->position2());
}
