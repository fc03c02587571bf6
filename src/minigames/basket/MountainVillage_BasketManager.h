#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class BasketCourt;
class Bobo;
class Event_MountainVillage_Basket;
class SFX_Object;
class Villager;

/// A match of baskick between the player, on the left, and a villager.
class MountainVillage_BasketManager : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_BasketManager>& type);

  /// Over when both sides are back in the village, and free.
  engine::Sequence _StartMatch();
  /// Keeps just right of the ball, and now and then jumps, or kicks the ball or the player.
  void VillagerAI();

  engine::Ref<BasketCourt> court;
  engine::Ref<Bobo> Player1;
  engine::Ref<Villager> Player2;
  engine::Ref<engine::Transform> HousePos1, HousePos2;  ///< Where they stand afterwards.
  engine::AssetPtr<SFX_Object> SFX_OnWin, SFX_OnLoss;
  engine::Ref<Event_MountainVillage_Basket> eventScript;

  int winRow = 0, lossRow = 0;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence _EnterCourt();
  engine::Sequence _Play();
  engine::Sequence _LeaveCourt();
  engine::Sequence _Debrief();
  void CountStreak(bool won);
  void Decide(bool leftOfBall);

  float DistanceTiming = 1;  ///< Since the villager's last decision.
  float prevAxisHorizontal = 0;
};
