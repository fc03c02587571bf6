/*
 * Tracks which of the two players are inside the trigger and puts each in the water once the
 * collider is tall enough. Entering checks at once and turns updates on, so that a pool which
 * deepens around a waiting player is noticed too; they go off when both have left.
 */
#include "world/water/WaterDetector.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

constexpr float wadingDepth = 0.5f;

}  // namespace

void WaterDetector::Describe(Type<WaterDetector>& type) { type.Field("collido", &WaterDetector::collido); }
ENGINE_COMPONENT(WaterDetector);

Collider& WaterDetector::trueCollido() const { return collido ? *collido : object().Require<Collider>(); }

void WaterDetector::OnTriggerEnter(Collider& other) {
  const Bobo* player = TouchingPlayer(other);
  if (!player) return;
  (player == LevelSpecific::S->Bobo.get() ? BoboInHere : LuluInHere) = true;
  CheckForAddWater();
  SetEnabled(true);
}

void WaterDetector::CheckForAddWater() {
  if (trueCollido().bounds().height() <= wadingDepth) return;
  // The order of the tests matters: the flag may be set only for a player who is inside. It makes
  // `AddToWater` run once a stay, and tells `OnTriggerExit` whether there is anything to undo.
  if (BoboInHere && !std::exchange(AddedBoboToWater, true)) LevelSpecific::S->Bobo->AddToWater();
  if (LuluInHere && !std::exchange(AddedLuluToWater, true)) LevelSpecific::S->Lulu->AddToWater();
}

void WaterDetector::OnTriggerExit(Collider& other) {
  Bobo* player = TouchingPlayer(other);
  if (!player) return;
  const bool isFirst = player == LevelSpecific::S->Bobo.get();
  (isFirst ? BoboInHere : LuluInHere) = false;
  if (std::exchange(isFirst ? AddedBoboToWater : AddedLuluToWater, false)) player->RemoveWater();
  SetEnabled(BoboInHere || LuluInHere);
}
