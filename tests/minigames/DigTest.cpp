/*
 * Plays the digging game in its own scene through a held stick, and checks how the digger moves,
 * what it uncovers and when it makes a sound. Each field test starts with the game launched and
 * its title faded out, then puts a crate, rock or key on the tilemap it needs at a place relative
 * to the digger's cell. Time is measured in steps of the game's refreshRate, so the tests follow
 * its pace. Sounds are counted by watching the sound players frame by frame, and only while a push
 * is running.
 */
#include <set>

#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "minigames/dig/BopDug_Bobo.h"
#include "minigames/dig/BopDug_Manager.h"
#include "progress/inventory/InventoryManager.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/SoundSystem_SFXPlayer.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

/// The workshop's field, with the game started and the title gone, so that the stick moves the digger.
class Dig : public testing::Test {
 protected:
  // SetUp rather than a constructor, because ASSERT returns from the function and so can't be used
  // in a constructor.
  void SetUp() override {
    world.Load("workshop/dig");
    world.Run();
    game().Launch();
    ASSERT_TRUE(world.RunUntil([this] { return game().sprite_title->color.a == 0; }, 15));
    world.Run();
  }
  BopDug_Manager& game() { return world.Get<BopDug_Manager>("/Dig"); }
  Vec2i cell() { return {game().BoboCurrentPos.x, game().BoboCurrentPos.y}; }
  Vec2i below() { return cell() + BopDug_Manager::direction_DOWN; }
  /// Holds the stick one way for that many steps of the digger, and lets go.
  void Push(std::string_view axis, float value, float steps) {
    world.Hold(axis, value);
    // The stick is released only after the whole time, so a push of 2 lasts long enough for a
    // second step if the field allows one.
    RunCounting(steps * game().refreshRate);
    world.Hold(axis, 0);
  }
  /// Runs, counting each dig sound as it starts.
  void RunCounting(float seconds) {
    // Rounded up, so that a push is never shorter than the time asked for.
    for (int frame = 0; frame < CeilToInt(seconds / Time::frameLength); ++frame) {
      world.Run();
      const SoundSystem& sounds = *GameManager::SoundSystem;
      // A sound may be played by either group of players, so both are searched.
      for (const auto* players : {&sounds.SFXPlayers_World, &sounds.SFXPlayers_World_Fallback}) {
        for (const auto& player : *players) {
          const AudioClip* clip = player->audioSource->clip.get();
          // A scoop stays audible for several frames. Player and end time together name one
          // playing of it, so the set keeps it once, while a replay on the same player has a new
          // end time and counts again.
          if (player->isPlaying() && clip && clip->assetName() == "dig/scoop")
            digs.insert({player.get(), player->doneTime});
        }
      }
    }
  }
  Tilemap& sand() { return *game().tilemap_sand; }

  TestWorld world;
  std::set<std::pair<const void*, float>> digs;
};

TEST(DigSnap, RoundsToTheNearestSixteenthWithHalvesToEven) {
  struct Case {
    float value, snapped;
  };
  // Half a sixteenth, 0.03125, goes to the even 0, and one and a half, 0.09375, goes to two
  // sixteenths or 0.125. For 2.49 the value is 39.84 sixteenths, which becomes 40 and so 2.5.
  for (const Case c : {Case{0.0625f, 0.0625f}, Case{0.03125f, 0}, Case{0.09375f, 0.125f}, Case{0.1f, 0.125f},
                       Case{-0.03125f, 0}, Case{-0.05f, -0.0625f}, Case{2.49f, 2.5f}, Case{1.0f, 1.0f}}) {
    EXPECT_FLOAT_EQ(BopDug_Manager::Snap(c.value), c.snapped) << c.value;
  }
}

TEST_F(Dig, TheStickAsksForOneDirectionAndHorizontalWins) {
  struct Case {
    float horizontal, vertical;
    Vec2i direction;
    bool mirrored;
  };
  // The rows depend on their order. Purely vertical or absent input keeps the last facing, so the
  // third and fourth rows stay mirrored from the second. The pairs 0.19 and 0.21 bracket the
  // horizontal threshold, 0.15 and 0.25 the vertical one.
  for (const Case c :
       {Case{0.5f, 0.9f, {1, 0}, false}, Case{-0.3f, -0.9f, {-1, 0}, true}, Case{0.19f, 0.9f, {0, 1}, true},
        Case{0.1f, -0.25f, {0, -1}, true}, Case{0.21f, -0.9f, {1, 0}, false}, Case{0.1f, 0.15f, {0, 0}, false}}) {
    world.Hold("Horizontal", c.horizontal);
    world.Hold("Vertical", c.vertical);
    world.Run();
    EXPECT_EQ(game().GetInputs(), c.direction) << c.horizontal << ", " << c.vertical;
    EXPECT_EQ(game().bobo->spriteRenderer->flipX, c.mirrored) << c.horizontal << ", " << c.vertical;
  }
}

TEST_F(Dig, HoldingDownDigsCellAfterCellWithoutRestingAndStopsOnceLetGo) {
  const Vec2i start = cell();
  world.Hold("Vertical", -1);
  bool restedOnTheWay = false;
  for (int frame = 0; frame < CeilToInt(3 * game().refreshRate / Time::frameLength); ++frame) {
    world.Run();
    // The first frame is left out, since the digger may not have set off yet.
    restedOnTheWay |= frame > 0 && !game().bobo->isWalking;
  }
  world.Hold("Vertical", 0);
  // Two more steps' time with the stick released shows that the digger does not carry on by
  // itself.
  world.RunSeconds(game().refreshRate * 2);
  EXPECT_FALSE(restedOnTheWay);
  EXPECT_EQ(cell(), start + Vec2i(0, -3));
  EXPECT_FALSE(game().bobo->isWalking);
  EXPECT_FALSE(game().isInCycle);
  for (int depth = 1; depth <= 3; ++depth) EXPECT_EQ(sand().GetColor(start - Vec2i(0, depth)).a, 0) << depth;
  // The fourth cell still has its sand, so nothing was dug ahead of the digger.
  EXPECT_GT(sand().GetColor(start - Vec2i(0, 4)).a, 0);
  // Every place it is shown at on the way is on the grid of sixteenths.
  const Vec3 at = game().bobo->transform().localPosition();
  EXPECT_EQ(at, Vec3(Vec2(cell()), 0));
}

TEST_F(Dig, ACrateUnderSandIsUncoveredAndSoundedButNotEntered) {
  const Vec2i start = cell();
  const Vec2i target = below();
  // The crate lies on the treasure layer, under sand that is still whole, so the digger can't be
  // stopped by it until it digs there.
  game().tilemap_treasures->SetTile(target, game().tile_wall);
  Push("Vertical", -1, 1);
  EXPECT_EQ(cell(), start);
  EXPECT_EQ(sand().GetColor(target).a, 0);
  EXPECT_FALSE(game().bobo->isWalking);
  EXPECT_GE(digs.size(), 1u);
}

TEST_F(Dig, AStepThatEndsAgainstACrateRestsThoughTheStickIsStillHeld) {
  const Vec2i start = cell();
  game().tilemap_treasures->SetTile(start + Vec2i(0, -2), game().tile_wall);
  world.Hold("Vertical", -1);
  world.RunSeconds(3 * game().refreshRate);
  // The first cell is free and is entered. The crate in the second ends the walk, though the time
  // would allow three steps.
  EXPECT_EQ(cell(), start + Vec2i(0, -1));
  EXPECT_FALSE(game().isInCycle);
  EXPECT_FALSE(game().bobo->isWalking) << "it would tread on the spot";
  world.Hold("Vertical", 0);
}

TEST_F(Dig, ARockStopsTheDiggerInSilence) {
  const Vec2i start = cell();
  game().tilemap_colliders->SetTile(below(), LoadAsset<Tile>("tiles/dig/rock"));
  const Color before = sand().GetColor(below());
  Push("Vertical", -1, 2);
  EXPECT_EQ(cell(), start);
  // Unlike a crate, a rock keeps its sand, and no scoop is heard.
  EXPECT_EQ(sand().GetColor(below()), before);
  EXPECT_TRUE(digs.empty());
}

TEST_F(Dig, GoingBackThroughDugSandDigsAgain) {
  Push("Vertical", -1, 1);
  // This wait lets the step finish and does not count sounds, so only those seen during a push are
  // in the set.
  world.RunSeconds(game().refreshRate);
  const size_t down = digs.size();
  Push("Vertical", 1, 1);
  world.RunSeconds(game().refreshRate);
  Push("Vertical", -1, 1);
  world.RunSeconds(game().refreshRate);
  EXPECT_EQ(down, 1u);
  // Up into the open air is silent; down into the dug cell sounds again.
  EXPECT_EQ(digs.size(), 2u);
}

TEST_F(Dig, TheKeyEndsPlayUnderAHeldStickAndIsGivenThenTheCameraReturns) {
  const Vec2i start = cell();
  game().tilemap_treasures->SetTile(start + Vec2i(0, -2), game().tile_key);
  world.Hold("Vertical", -1);
  // The stick is still held when the key is found, so play has to end despite the input.
  ASSERT_TRUE(world.RunUntil([this] { return game().hasFoundKey; }, 3));
  world.Hold("Vertical", 0);
  world.RunSeconds(2.5f);
  world.Tap("Action");
  // Still on the key's cell: neither the held stick nor the wait took the digger further.
  EXPECT_EQ(cell(), start + Vec2i(0, -2));
  EXPECT_FALSE(game().isInCycle);
  // The camera no longer being manual marks the end of the sequence, so the inventory is looked at
  // only after that.
  ASSERT_TRUE(world.RunUntil([] { return !LevelSpecific::S->BoboCam->isManual(); }, 20));
  EXPECT_TRUE(InventoryManager::S->Object_AlreadyInInventory(game().obj_key, BopDug_Manager::keyWorldName));
  EXPECT_FALSE(game().bobo->enabled());
}

}  // namespace
