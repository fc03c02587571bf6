/*
 * Walks the player through a breeze zone and checks that its wind starts and stops with them.
 */
#include "characters/Arena.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

using Breeze = Arena;

TEST_F(Breeze, TheWindIsHeardOnlyWhileThePlayerIsInside) {
  // The box spans x 11 to 17. The first bound is 10 because the player may touch the box before
  // their centre is in it.
  Build(
      "- {name: Hill, prefab: weather/breeze, position: [14, 0], components: {BoxCollider: {size: [6, 8], offset: [0, "
      "4]}}}\n");
  const AudioSource& wind = world.Get<AudioSource>("/Hill");
  EXPECT_FALSE(wind.isPlaying());
  world.Hold("Horizontal", 1);
  ASSERT_TRUE(world.RunUntil([&] { return wind.isPlaying() && wind.volume > 0.4f; }));
  EXPECT_GT(position().x, 10);
  ASSERT_TRUE(world.RunUntil([&] { return !wind.isPlaying(); }));
  EXPECT_GT(position().x, 17);
}

}  // namespace
