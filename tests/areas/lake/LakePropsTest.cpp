/*
 * Plays two props of the lake scene through a Playthrough, which loads the scene at a chosen story
 * point and position and then steers Bobo. Each test moves him into a prop's reach, waits with a
 * time limit for the prop's own state to change, and compares body positions read before and
 * after. The weed test depends on its order, since each check builds on where the last one left
 * both the weed and Bobo.
 */
#include "areas/lake/Lake_Props.h"
#include "characters/Bobo.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

constexpr const char* lake = "05_LAKE";

TEST(LakeTumbleweed, RollsOncePerPassageAndOnlyAgainOnceItHasLeftTheScreen) {
  Playthrough play("tumbleweed", {.scene = lake, .story = Story::lakeBoss, .at = Vec2(36, 1.5f)});
  const Lake_Tumbleweed& weed = play.world.Get<Lake_Tumbleweed>("/Gusts/FirstGust");
  Body& body = *weed.rb;
  // Kept for the whole test: the weed must first move left of this x, and the second gust must put
  // it back within 0.5 of it.
  const float start = body.position().x;
  EXPECT_FALSE(weed.enabled());
  EXPECT_FALSE(weed.meshRenderer->enabled()) << "nothing lies about before the wind";

  play.bobo.WalkTo(48);
  EXPECT_TRUE(weed.enabled());
  play.WaitUntil("the weed to roll into view", [&] { return weed.state == Lake_Tumbleweed::onScreen; }, 10);
  EXPECT_LT(body.position().x, start) << "the gust blows it towards the station";

  // Back and forth across the gust's line while it rolls in view: it doesn't start over.
  play.WaitUntil("the weed to come near", [&] { return body.position().x < 54; }, 10);
  // A restart would throw the body back to the right, near its start, so a smaller x after both
  // walks proves that the same roll went on.
  const float rolling = body.position().x;
  play.bobo.WalkTo(41);
  play.bobo.WalkTo(47);
  EXPECT_LT(body.position().x, rolling);
  play.WaitUntil("the weed to leave the screen", [&] { return !weed.enabled(); }, 20);
  EXPECT_LT(body.position().x, 30) << "it went out by the far side";
  EXPECT_FALSE(weed.meshRenderer->enabled());
  EXPECT_FALSE(weed.collido->enabled());

  play.bobo.Hold("Horizontal", -1);
  play.WaitUntil("the next gust", [&] { return weed.enabled(); }, 5);
  play.bobo.Hold("Horizontal", 0);
  // Only two steps pass after the weed wakes, so it can't have rolled far and a tolerance of 0.5
  // around the start is enough.
  play.Step(2);
  EXPECT_NEAR(body.position().x, start, 0.5f) << "it rolls again from where it first lay";
}

TEST(LakeMineElevator, TakesThePlayerDownIntoTheMine) {
  Playthrough play("mine_elevator", {.scene = lake, .story = Story::enterMine, .at = Vec2(144, 1.5f)});
  play.bobo.Interact("/Cabin/Door");
  play.Wait(1);
  // The room behind the door lies below y -90, so a height above -1 after a second shows that he
  // is still outside.
  EXPECT_GT(play.bobo.position().y, -1) << "only the cabin's key opens it";

  InventoryManager::S->Object_Add(LoadAsset<Inventory_Object>("objects/cabin_key"), "LAKE_CabinKey");
  play.bobo.Interact("/Cabin/Door");
  play.WaitUntil("the room", [&] { return play.bobo.position().y < -90; }, 5);
  play.bobo.WaitForControl(5);
  const Lake_MineElevator& elevator = play.world.Get<Lake_MineElevator>("/Cabin/Inside/Elevator");
  // Read before the kick, as the cage must sink 2 below this height and Bobo must end up under it
  // as well.
  const float floorAt = elevator.rb->position().y;
  play.bobo.Kick("/Cabin/Inside/Elevator/Button");
  play.WaitUntil("the cage to go down", [&] { return elevator.rb->position().y < floorAt - 2; }, 8);
  EXPECT_NEAR(play.bobo.position().x, elevator.collido->bounds().center().x, 1.2f) << "he rides in the cage";
  EXPECT_LT(play.bobo.position().y, floorAt) << "and goes down with it";
  play.WaitForScene("05_MINE", 15);
}

}  // namespace
