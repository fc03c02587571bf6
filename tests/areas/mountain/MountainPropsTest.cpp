/*
 * Tests the temple entrance, the boulder and the well, the first two for what they keep between
 * visits. Building the same scene text again stands for a later visit: the objects are new, and
 * whatever they still know must come from stored progress. The well test instead follows one trip
 * down and back up by Bobo's position.
 */
#include "areas/mountain/MountainVillage_TempleEntrance.h"
#include "characters/Arena.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"

using namespace engine;

namespace {

class MountainPropsTest : public Arena {
 protected:
  // Hands over apples as a player would: they go into the inventory, Action is tapped, and the
  // helper waits until the scene gives control back. Offer(0) plays the same exchange with nothing
  // to give.
  void Offer(int apples) {
    for (int i = 0; i < apples; ++i) InventoryManager::S->Object_Add(apple(), fmt::format("Apple{}", ++applesPicked));
    world.RunSeconds(0.5f);
    world.Tap("Action");
    ASSERT_TRUE(world.RunUntil([&] { return bobo->behaviourState == NPC::behaviourEnum::PlayerInput; }, 30));
  }
  static AssetPtr<Inventory_Object> apple() { return LoadAsset<Inventory_Object>("objects/apple"); }
  bool IsUsable(const std::string& part) const {
    return world.Get<ActionModule>("/TempleEntrance/" + part + "/Usable").isEnabled;
  }

  // Runs on across calls and rebuilds, so that each apple gets an id of its own.
  int applesPicked = 0;
};

TEST_F(MountainPropsTest, TheTempleTakesThreeApplesOverSeveralVisits) {
  const std::string entrance = "- {prefab: village/temple_entrance, position: [-6.5, 0]}\n";
  Build(entrance);
  Offer(0);
  Offer(1);
  EXPECT_FALSE(IsUsable("Door"));

  Build(entrance);
  EXPECT_EQ(world.First<MountainVillage_TempleEntrance>().CurrentAppleCount, 1);
  // One apple was given before, so the temple takes only two of these three. The two checks after
  // the door say that exactly one is left.
  Offer(3);
  EXPECT_TRUE(IsUsable("Door"));
  EXPECT_TRUE(InventoryManager::S->Object_CheckForTypePossession(apple(), 1));
  EXPECT_FALSE(InventoryManager::S->Object_CheckForTypePossession(apple(), 2));

  Build(entrance);
  EXPECT_TRUE(IsUsable("Door"));
  EXPECT_FALSE(IsUsable("Altar"));
  EXPECT_LT(world.Find("/TempleEntrance/Slab").transform().position().y, -4);
}

TEST_F(MountainPropsTest, TheBoulderFallsOnceAndStays) {
  const std::string pit =
      Block("Bottom", 4, -30, 10, -4) + Block("Bank", 10, -30, 30, 0) + "- {prefab: swamp/boulder, position: [3, 0]}\n";
  // The floor ends at x 5 and the bank begins at 10, with the bottom at -4 between them, so the
  // boulder at 3 stands just before a pit 5 wide.
  Build(pit, 5);
  world.Tap("Action");
  ASSERT_TRUE(world.RunUntil([] { return !Scenes::Find("/Boulder/Fall"); }));
  // The save must come after the fall has finished and before the rebuild, or the second scene
  // would have no fallen boulder to restore.
  SlotManager::S->Save(LevelSpecific::S->Save_AtRuntime);
  Build(pit, 5);
  EXPECT_NEAR(world.Find("/Boulder/Rock").transform().position().y, -2, 0.1f);
}

TEST_F(MountainPropsTest, TheWellCarriesThePlayerDownAndUpAgain) {
  // A floor end of -50 takes the arena's ground away from under Bobo, who starts at x 0 above the
  // well. On the cellar's top at -12.9 he stands at about -11.4, which is why -10.3 counts as
  // having arrived.
  Build(Block("Cellar", -20, -30, 20, -12.9f) + "- {prefab: village/well, position: [0, 0]}\n", -50);
  ASSERT_TRUE(world.RunUntil([&] { return position().y < -10.3f; }));
  world.RunSeconds(2);
  EXPECT_LT(position().y, -10);
  // He first walks clear of the well to x 4 and then back to its middle, so that he comes to it
  // afresh for the way up.
  for (const float side : {1.f, -1.f}) {
    world.Hold("Horizontal", side);
    ASSERT_TRUE(world.RunUntil([&] { return side > 0 ? position().x > 4 : position().x < 0.8f; }));
  }
  world.Hold("Horizontal", 0);
  EXPECT_TRUE(world.RunUntil([&] { return position().y > 1.3f; }));
}

}  // namespace
