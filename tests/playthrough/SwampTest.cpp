/*
 * Plays the swamp by steering the pilot of a Playthrough, first in one full crossing and then in
 * shorter runs that begin at chosen points. CrossTheSwampToTheGardener chains four helpers, each
 * of which counts on Bobo standing where the one before left him, so their order is fixed. Where
 * the level gives a sign, such as a position or a saved flag, the helpers wait for that and not
 * for a set time. The other tests start from positions of their own and try the ways back, the
 * gorge and the scene changes at both ends.
 */
#include "areas/mountain/MountainVillage_Spider.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "playthrough/StorySteps.h"
#include "progress/inventory/Collectible.h"
#include "support/Playthrough.h"

namespace {

// The return visit in CanBeCrossedBackOnALaterVisit is the one start here that gives no story
// index; it opens on a folder that an earlier game has saved to.
constexpr int onTheWayToTheForest = 11;

/// Rides whatever lifts him until he is above `height`, then steers that way until he stands past `x`.
void RiseAndLand(Playthrough& play, float height, int side, float x) {
  play.WaitUntil("the lift", [&] { return play.bobo.position().y > height; });
  play.bobo.Hold("Horizontal", side);
  // Multiplying by `side` lets one test serve both directions. Heading left past 256, a position
  // of 255 gives (255 - 256) * -1 = 1, which is past the mark.
  play.WaitUntil("the ledge", [&] { return (play.bobo.position().x - x) * side > 0; });
  play.bobo.Hold("Horizontal", 0);
  play.bobo.WaitToLand();
}

void CrossThePondAndTheGorge(Playthrough& play) {
  play.bobo.WalkTo(8);

  play.bobo.TalkTo("/Folk/Fisher");

  for (const char* lily : {"/Pond/First", "/Pond/Second", "/Pond/Third", "/Pond/Fourth"}) play.bobo.JumpTo(lily);

  play.bobo.JumpTo({65, 0});
  play.bobo.WalkTo(83);

  // The push is held before the jump so that he travels while in the air. It ends beyond 85, and
  // from there the mushroom has to carry him above 11.5 before RiseAndLand steers again.
  play.bobo.Hold("Horizontal");
  play.bobo.Tap("Jump");
  play.WaitUntil("the mushroom's cap", [&] { return play.bobo.position().x > 85; });
  play.bobo.Hold("Horizontal", 0);
  RiseAndLand(play, 11.5f, 1, 92);
  play.bobo.WalkTo(112);

  // WalkTo was given only an x, so his height is checked apart from it: down in the gorge he could
  // be at the right x and still have missed the bridge.
  EXPECT_GT(play.bobo.position().y, 9.5f) << "the bridge carries him";
}

void ClearTheTreeAndRideDown(Playthrough& play) {
  play.bobo.WalkTo(129);

  play.bobo.Kick("/Boulder/Rock");
  play.WaitUntil("the boulder's fall", [] { return DataManager::Get<bool>("SWAMP_Boulder"); });
  play.Wait(1.5f);
  // The boulder leaves a gap in its pit that a walker drops into, as a player who doesn't jump does.
  play.bobo.JumpTo({146, 10});

  play.bobo.Interact("/Zipline/A");
  play.Wait(1.6f);

  // The position alone would be met while the ride still has him; asking for control as well keeps
  // the next step from steering too early.
  play.WaitUntil("the far shore", [&] { return play.bobo.position().x > 197 && play.bobo.hasControl(); });
  // No step steers for this one, so it has to be picked up by riding past it.
  EXPECT_TRUE(play.world.Get<Collectible>("/Treasure/OnZiplineMiddle").Collected);
}

void PassTheCrag(Playthrough& play) {
  play.bobo.WalkTo("/CliffFlower");
  play.Wait(1);
  play.bobo.Jump();
  play.bobo.WaitToLand();

  play.bobo.JumpTo({233, 10});
  play.bobo.TalkTo("/Folk/Plumber");

  play.bobo.Interact("/Pipe/MouthA");
  play.WaitUntil("the pipe's other end", [&] { return play.bobo.position().x > 264 && play.bobo.hasControl(); });
}

void FindTheInsect(Playthrough& play) {
  play.bobo.Kick("/HeliFlower/Bud");
  // He already pushes left while he rises. RiseAndLand holds the same push again and lets go once
  // he is left of 256.
  play.bobo.Hold("Horizontal", -1);
  RiseAndLand(play, 20.5f, -1, 256);

  play.bobo.Interact("/Insect");
  play.bobo.WatchUntil("the insect", [] { return DataManager::Get<bool>("INSECT_SWAMP"); });
}

}  // namespace

void CrossTheSwampToTheGardener(Playthrough& play) {
  CrossThePondAndTheGorge(play);
  ClearTheTreeAndRideDown(play);
  PassTheCrag(play);
  FindTheInsect(play);
  play.bobo.WalkTo(280);
  play.bobo.TalkTo("/Folk/Gardener");
}

namespace {

TEST(Swamp, IsCrossedToTheBrambles) {
  Playthrough play("swamp", {.scene = "02_SWAMP", .story = onTheWayToTheForest});
  CrossTheSwampToTheGardener(play);

  EXPECT_TRUE(LevelSpecific::S->HasDialogueOccurred("gardener_hello"));
}

TEST(Swamp, AKickedSpiderSpinsABridgeToTheTreetop) {
  Playthrough play("swamp_spider", {.scene = "02_SWAMP", .story = onTheWayToTheForest, .at = engine::Vec2(248, 20.5f)});
  play.bobo.WalkTo(254);
  play.Wait(2);
  play.bobo.Kick("/BridgeSpider/Spider");
  play.WaitUntil("its landing", [&] { return play.world.First<MountainVillage_Spider>().IsDone; });
  play.Wait(2);
  play.bobo.WalkTo(268);
  play.bobo.WalkTo(277);
  // He starts at 20.5, so ending above 19 means that the spider's bridge bore him and he did not
  // drop on the way.
  EXPECT_GT(play.bobo.position().y, 19);
}

TEST(Swamp, HasAWayBackOutOfTheLongPondAndTheBouldersPit) {
  Playthrough play("swamp_pond", {.scene = "02_SWAMP", .story = onTheWayToTheForest, .at = engine::Vec2(180, 0)});
  play.bobo.WalkUntil(-1, "the vent", [&] { return play.bobo.position().x < 165; });
  play.bobo.Tap("Jump");
  RiseAndLand(play, 11.5f, -1, 160);
  play.bobo.WalkTo(141);
  // He turns round at 141 and must come back to 150 above 10.5, so a pit that kept him would show
  // here.
  play.bobo.WalkTo(150);
  EXPECT_GT(play.bobo.position().y, 10.5f);
}

TEST(Swamp, LeadsIntoTheGorgeAndOutAgainAndBackToTheVillage) {
  Playthrough play("swamp_back", {.scene = "02_SWAMP", .story = onTheWayToTheForest, .at = engine::Vec2(89, 1.5f)});
  play.bobo.TalkTo("/ShySpider/Thread/End/Spider");
  play.bobo.WalkTo(117);
  play.Wait(2);
  EXPECT_TRUE(play.world.Get<Collectible>("/Treasure/DeepInGorge").Collected);
  // Both walks aim past the edge of their scene: -10 leads out of the swamp's west end, and 570 in
  // the village leads back in.
  play.bobo.WalkTo(-10, 90);
  play.WaitForScene("02_VILLAGE");
  play.bobo.WalkTo(570);
  play.WaitForScene("02_SWAMP");
}

TEST(Swamp, CanBeCrossedBackOnALaterVisit) {
  const TemporaryFolder saves;
  {
    Playthrough play("swamp_boulder",
                     {.scene = "02_SWAMP", .story = onTheWayToTheForest, .at = engine::Vec2(122, 11.5f)},
                     {.saveDir = saves.path()});
    ClearTheTreeAndRideDown(play);
    // The second game never touches the boulder, so what was done to it here can reach that game
    // only through the shared folder. The block around this game ends it before the other one
    // opens.
    SlotManager::S->Save({});
  }
  Playthrough play("swamp_return", {.scene = "02_SWAMP", .at = engine::Vec2(300, 2)}, {.saveDir = saves.path()});
  play.bobo.Interact("/Pipe/MouthB", 60);
  play.WaitUntil("the pipe's first end", [&] { return play.bobo.position().x < 244 && play.bobo.hasControl(); });
  play.bobo.WalkTo(204);
  play.bobo.Interact("/Zipline/B");
  play.WaitUntil("the near shore", [&] { return play.bobo.position().x < 160 && play.bobo.hasControl(); });
  play.bobo.WalkTo(66, 90);

  play.bobo.WalkTo(60);
  play.bobo.RollTo(47);
  play.WaitUntil(
      "the coin on the bed", [&] { return play.world.Get<Collectible>("/Treasure/OnPondBed").Collected; }, 5);
  // He stays rolled up until the coin is taken, and only then gets up to walk out of the pond.
  play.bobo.Unroll();
  play.bobo.WalkTo(10);
}

}  // namespace

TEST(Swamp, LeadsThroughTheCutBramblesIntoTheForest) {
  Playthrough play("swamp_forest", {.scene = "02_SWAMP", .story = onTheWayToTheForest, .at = engine::Vec2(316, 1.5f)});
  play.bobo.WalkTo(345);
  play.WaitForScene("03_FOREST");
  play.bobo.WaitForControl();
  EXPECT_LT(play.bobo.position().x, 10) << "he arrives at the forest's west end";
  play.bobo.WalkTo(-14);
  play.WaitForScene("02_SWAMP");
  play.bobo.WaitForControl();
  // Arriving beyond 325 shows that he was put at the swamp's east end and not at its usual start.
  EXPECT_GT(play.bobo.position().x, 325) << "and comes back by the brambles";
}
