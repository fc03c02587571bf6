#pragma once

#include "progress/inventory/hats/HatScript.h"

namespace engine {
class LineRenderer;
}

/// Unfolds a long spout over something and waters it. A dab grows a flower on the ground ahead.
class HatScript_WaterCan : public HatScript {
 public:
  enum class WaterCanState { RESTING, UNFOLDING, WATERING, FOLDING };

  struct FlowerToGrow {
    static void Describe(engine::Type<FlowerToGrow>& type);

    engine::Ref<engine::Transform> flower;
    engine::Ref<AutoJuicer> autoJuicer;
    bool isUp = false;
    engine::Vec2 location{0};
  };

  static void Describe(engine::Type<HatScript_WaterCan>& type);

  void OnSpawn(Bobo* bobo) override;
  void OnDespawn(Bobo* bobo) override;
  /// Dropped during a dialogue, a pause or a menu.
  void LaunchAction(NPC* actor, engine::Ref<engine::Transform> actedOn, ActionEnd whenDone) override;

  float Duration_Unfolding = 0.7f;
  float Duration_Watering = 1;
  float Duration_Folding = 0.6f;
  int PointsNbr = 8;
  engine::Ref<engine::LineRenderer> lineRendo;
  engine::Ref<engine::Transform> LineOrigin;    ///< The spout's root; the line is in its space.
  engine::Ref<engine::Transform> waterCan_Top;  ///< The spout's tip, a child of its root.
  engine::Ref<engine::ParticleSystem> Particles_Water;
  engine::AssetPtr<SFX_Object> SFX_Water, SFX_OnGrow;
  std::vector<FlowerToGrow> flowers;  ///< Planted in turn; when they run out, the oldest moves.

  WaterCanState CurrentState = WaterCanState::RESTING;

 private:
  void OnUpdate() override;
  void OnAfterFrame() override;
  void StartWatering();
  void Enter(WaterCanState state);
  void Finish();
  void TryToPlant();
  void PlantFlower(engine::Vec2 position);
  void GrowFlower();

  engine::Ref<engine::Transform> target;
  ActionEnd OnActionEnd;
  float CurrentTime = 0;
  float CurrentLerp = 0;  ///< How far the spout is out.
  size_t flowerIndex = 0;
};
