/*
 * Checks how a sound's place on the screen sets its volume and pan. The fixture loads a scene with
 * a camera and stops scaled time; the tests then choose points by their viewport x, where 0.5 is
 * the middle and 1 the right edge.
 */
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "services/sound/SoundSystem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class ScreenSoundTest : public testing::Test {
 protected:
  ScreenSoundTest() {
    world.LoadText("[{include: kit/adventure}]");
    world.Run();
    Time::SetScale(0);
  }

  static Vec2 AtViewportX(float x) { return LevelSpecific::S->BoboCam->camComp->ViewportToWorld({x, 0.5f, 10}); }

  TestWorld world;
  AssetPtr<SFX_Object> bell = LoadAsset<SFX_Object>("world/bell");
};

TEST_F(ScreenSoundTest, ASoundAtAPointIsPlacedOnScreenOrDropped) {
  // Pan is 1.4 times the distance from the middle: 0.2 gives -0.3 * 1.4 = -0.42. Volume is still
  // full there, but down to 0.6 at the edge.
  for (const auto& [x, volume, pan] : {std::tuple{0.5f, 1.f, 0.f}, {0.2f, 1.f, -0.42f}, {1.f, 0.6f, 0.7f}}) {
    const AudioSource& source = *GameManager::SoundSystem->PlayW_SFX(bell, AtViewportX(x))->audioSource;
    EXPECT_NEAR(source.volume, volume, 0.001f);
    EXPECT_NEAR(source.pan, pan, 0.001f);
  }
  EXPECT_FALSE(GameManager::SoundSystem->PlayW_SFX(bell, AtViewportX(1.25f))->isPlaying());
}

TEST_F(ScreenSoundTest, ALoopFollowsItsTargetAndFallsSilentWithoutIt) {
  Object& target = Object::Create("Bell");
  target.transform().SetPosition2(AtViewportX(3));
  const SoundSystem::Player player = GameManager::SoundSystem->PlayW_LoopingSFX(bell, &target.transform(), 0.5f);
  // Unlike a single sound, a loop that starts off screen keeps its player, silent, so it can be
  // heard once its target comes into view.
  EXPECT_EQ(player->audioSource->volume, 0);
  target.transform().SetPosition2(AtViewportX(0.5f));
  world.Run();
  EXPECT_EQ(player->audioSource->volume, 0.5f);
  target.Destroy();
  world.Run(2);
  EXPECT_EQ(player->audioSource->volume, 0);
}

}  // namespace
