#pragma once

#include "engine/scene/Component.h"

class Bobo;
class PedalBoat;
class Villager;

/// How hard the mayor pedals, from how far his boat is ahead of the player's: flat out when the player is within
/// `minDistance`, not at all beyond `maxDistance`, in a straight line between. Equal distances give 0.
float ChaseThrottle(float gap, float minDistance, float maxDistance);

/// The mayor's boat keeping its lead on the player's, on its own: he boards when the scene starts and then pedals by
/// the gap for as long as the component lives.
class HQ_Boss_PedalboatPart : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_Boss_PedalboatPart>& type);

  engine::Ref<PedalBoat> pedalboat_mayor, pedalboat_bobo;
  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> mayor;
  float minDistance = 20;
  float maxDistance = 30;

 private:
  void OnStart() override;
  void OnUpdate() override;
};
