/*
 * Tests how villagers walk, follow, lose their temper, sleep and wake, with the arena's player as
 * kicker, leader or passer-by. Place puts a farmer called V at a given x, together with any
 * further scene text, and returns it. An order such as WalkTo only sets the goal, so the tests run
 * the world until onTarget holds or for a fixed time, and then compare positions read through X.
 */
#include "npcs/Villager.h"

#include "characters/Arena.h"
#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "npcs/FollowersManager.h"
#include "progress/dialogue/DialogueManager.h"

namespace {

using namespace engine;

class VillagerTest : public Arena {
 protected:
  Villager& Place(float x, const std::string& more = "") {
    // The extra text is joined on after a line break, so it has to be complete list entries of its
    // own.
    Build(fmt::format("- {{name: V, prefab: npcs/villagers/farmer, position: [{}, 1.4]}}\n", x) + more);
    return world.Get<Villager>("/V");
  }
  static float X(const NPC& npc) { return npc.bodyRb->position().x; }
  void ReadToTheEnd() {
    // The limit of 600 taps keeps a dialogue that does not close from hanging the test.
    for (int taps = 0; DialogueManager::S->isPlaying() && taps < 600; ++taps) world.Tap("Dialogue");
  }
};

TEST_F(VillagerTest, HopsOverWhatIsInTheWayAndHoldsItsSpotWhenKicked) {
  Villager& villager = Place(4, Block("Wall", 9, 0, 10, 2));
  EXPECT_TRUE(villager.isStandingUp);
  // The villager walks to the right but is asked to face left on arrival; the -1 checked at the
  // end shows that the kick did not change this.
  villager.WalkTo(Vec2(15, 0), direction::left);
  ASSERT_TRUE(world.RunUntil([&] { return villager.onTarget; }));
  villager.OnKicked(nullptr, {}, {});
  // The kick carries no kicker and no force here, so the throw is given as a velocity. Five
  // seconds leave time to land and walk back to 15.
  villager.bodyRb->SetVelocity({12, 9});
  world.RunSeconds(5);
  EXPECT_NEAR(X(villager), 15, 0.3);
  EXPECT_EQ(villager.lastAxisHorizontal, -1);
  EXPECT_EQ(villager.currentMovementState, State::Walk);
}

// A worm's ear is a trigger at the height of a walker's body: only something solid is worth a hop.
TEST_F(VillagerTest, WalkersPassAWormWithoutHoppingOverIt) {
  constexpr const char* worm = "- {name: Worm, prefab: npcs/worm, position: [9, 0]}\n";
  Villager& villager = Place(4, worm);
  bool hopped = false;
  villager.WalkTo(Vec2(15, 0), direction::none);
  ASSERT_TRUE(world.RunUntil([&] {
    // The condition is evaluated again and again along the way, so hopped keeps even a short jump
    // that is over before the arrival.
    hopped |= villager.currentMovementState == State::Jump;
    return villager.onTarget;
  }));
  EXPECT_FALSE(hopped) << "the villager";

  Build(worm);
  hopped = false;
  bobo->WalkTo(Vec2(15, 0));
  ASSERT_TRUE(world.RunUntil([&] {
    hopped |= state() == State::Jump;
    return bobo->onTarget;
  }));
  EXPECT_FALSE(hopped) << "Bobo, walked by the story";
}

TEST_F(VillagerTest, IsOnTargetOnlyAtTheLastOfSeveralNodes) {
  Villager& villager = Place(4, "- {name: A, position: [10, 1]}\n- {name: B, position: [-6, 1]}\n");
  // A lies to the right of the start at 4 and B to the left. The wait ends at the first onTarget,
  // so had it been set at A, the villager would not be found near -6.
  villager.MultiWalkTo({&world.Find("/A").transform(), &world.Find("/B").transform()});
  float farthest = 0;
  ASSERT_TRUE(world.RunUntil([&] {
    // The farthest point proves that A was visited and not skipped for the last node.
    farthest = std::max(farthest, X(villager));
    return villager.onTarget;
  }));
  EXPECT_GT(farthest, 9.6);
  EXPECT_NEAR(X(villager), -6, 0.4);
  world.RunSeconds(2);
  EXPECT_TRUE(villager.onTarget);
}

TEST_F(VillagerTest, ComplainsAtEveryThirdKickAndGivesChaseAtTheNinth) {
  Villager& villager = Place(12);
  for (int kick = 1; kick <= 9; ++kick) {
    villager.OnKicked(bobo.get(), {}, {});
    EXPECT_EQ(DialogueManager::S->isPlaying(), kick % 3 == 0) << kick;
    // The dialogue is cleared after every kick; left open, it would make the next kick look like
    // another complaint.
    ReadToTheEnd();
    world.Run(5);
  }
  // The spot is noted before the chase, as the villager must come back to it once its anger is
  // over.
  const float home = X(villager);
  EXPECT_EQ(villager.behaviourState, NPC::behaviourEnum::Pursuit);
  EXPECT_FALSE(villager.canTalk());
  world.RunSeconds(10.5f);
  EXPECT_GT(std::abs(position().x), 3) << "Bobo was never kicked";
  EXPECT_NEAR(X(villager), home, 1.5);
  // The chase switches off talking and the reactions to kicks, and all of them must be restored
  // afterwards.
  EXPECT_TRUE(villager.canTalk() && villager.canAnger && villager.canAnnoyedByKick);
  EXPECT_EQ(villager.behaviourState, NPC::behaviourEnum::StickToPos);
}

TEST_F(VillagerTest, SleepsFarAwayAndWakesToTheOrdersItGotMeanwhile) {
  Villager& villager = Place(60);
  ASSERT_TRUE(villager.isSleeping);
  // The order is given to a sleeper: it stays at exactly 60 for now, and carries the order out
  // once the player comes within reach.
  villager.WalkTo(Vec2(66, 0));
  world.RunSeconds(2);
  EXPECT_EQ(X(villager), 60);
  bobo->Teleport(Vec2(55, 2));
  ASSERT_TRUE(world.RunUntil([&] { return villager.onTarget; }));
  EXPECT_NEAR(X(villager), 66, 0.4);
}

TEST_F(VillagerTest, OneThatATeleportWokeKeepsItsNewOrders) {
  Villager& villager = Place(60);
  villager.Teleport(Vec2(5, 2));
  // The order follows in the same frame as the teleport. Waking must not put the former behaviour
  // back over it.
  villager.BehaviorStart_Follow(bobo.get());
  world.RunSeconds(1);
  EXPECT_FALSE(villager.isSleeping);
  EXPECT_EQ(villager.behaviourState, NPC::behaviourEnum::Follow);
}

TEST_F(VillagerTest, ItsFeetComeAndGoWithIt) {
  Build("- {name: Ann, prefab: npcs/villagers/farmer, position: [4, 1.4]}\n");
  Object& ann = world.Find("/Ann");
  const Ref<Transform> annsFoot = ann.Require<Villager>().legSystem->legs[0]->footTransform;
  // The foot does not hang below the villager in the object tree, so hiding and destroying do not
  // reach it by themselves. Were it a child, the checks below would pass without any work by the
  // leg system.
  ASSERT_FALSE(annsFoot->IsUnder(ann.transform()));
  for (const bool shown : {false, true}) {
    ann.SetActive(shown);
    world.Run();
    EXPECT_EQ(annsFoot->object().active(), shown);
  }
  ann.Destroy();
  world.Run(2);
  // The reference turns empty when its object is gone, so it can be tested after the destruction.
  EXPECT_FALSE(annsFoot);
}

TEST_F(VillagerTest, ThePlayerWalksPastWithoutTrippingButCanLandOnItsHead) {
  std::string crowd;
  // Eight villagers stand 2.5 apart, from 2.5 to 20; the player is later dropped onto the last of
  // them.
  for (int i = 1; i <= 8; ++i) {
    crowd += fmt::format("- {{name: Farmer{}, prefab: npcs/villagers/farmer, position: [{}, 1.4]}}\n", i, 2.5f * i);
  }
  Build(crowd);
  world.Hold("Horizontal");
  // The wait is meant to run out: the player's body must not rise above 1.53 at any moment of the
  // four seconds.
  EXPECT_FALSE(world.RunUntil([&] { return position().y > 1.53f; }, 4));
  world.Hold("Horizontal", 0);
  bobo->Teleport({20, 5}, false);
  world.RunSeconds(2);
  EXPECT_NEAR(position().y, 3.5f - 0.18f, 0.1f) << "the villager sags under his weight";
}

TEST_F(VillagerTest, CanDabWhileWalking) {
  Villager& villager = Place(4);
  villager.Dab();
  world.Run(3);
  // Three frames are enough to bring the body down to half its height, and the dab ends by itself
  // within the next half second.
  EXPECT_EQ(villager.height, villager.Get_DefaultBodyHeight() / 2);
  world.RunSeconds(0.5f);
  EXPECT_FALSE(villager.isDabbing);
}

TEST_F(VillagerTest, FollowersChainTowardsTheLeaderFromBothSides) {
  Villager& nearRight = Place(9, R"(
- {name: Far, prefab: npcs/villagers/baker, position: [14, 1.4]}
- {name: Left, prefab: npcs/villagers/child, position: [-12, 1.4]})");
  const Ref<NPC> far = &world.Get<NPC>("/Far"), left = &world.Get<NPC>("/Left");
  // Far is listed before the nearer villager, and the leader himself is in the list. The chain
  // must still go by distance and side: Far follows the one at 9, and Left, alone on its side,
  // follows Bobo directly.
  const auto group = FollowersManager::S().StartFollowing(bobo, {far, left, bobo, &nearRight});
  EXPECT_EQ(far->AITarget.get(), &nearRight);
  EXPECT_EQ(left->AITarget.get(), bobo.get());
  EXPECT_EQ(group->GetClosestFollower(), &nearRight);
  world.RunSeconds(8);
  EXPECT_LT(X(nearRight), 3.2);
  EXPECT_LT(X(*far) - X(nearRight), 3.6);
}

}  // namespace
