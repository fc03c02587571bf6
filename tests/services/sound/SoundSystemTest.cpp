/*
 * Tests the sound system from single effects to layered music, using the loaded sound prefab and
 * the mixer. Each test starts from a scene with that prefab, and Load replaces the scene while the
 * system itself lives on. Fades are checked by counting frames, 60 to the second, so a half-way
 * value shows both the length and the shape of a fade.
 */
#include "services/sound/SoundSystem.h"

#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "services/sound/LoopingAudioSource.h"
#include "services/sound/MusicSource.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/VisibilityDetector.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Tracks and the flags of ShouldPlay go by the same index, so the last two flags of each row have
// no track here. A track may be a bare path or a map with its own Volume, and the third one opts
// out of the common time.
constexpr char music[] = R"(
type: BackgroundMusicSO
Tracks: [world/wind, {Track: world/wind, Volume: 0.5}, {Track: world/wind, ShouldBeInSync: false}]
Settings:
  - {When: meetPainter, ShouldPlay: [true, false, false, false, false], fadeDuration: 1}
  - {When: seeRobot, ShouldPlay: [true, true, false, false, false], fadeDuration: 1}
  - {When: seeWiseOne, ShouldPlay: [false, false, true, false, false]}
)";

class SoundSystemTest : public testing::Test {
 protected:
  SoundSystemTest() { Load(""); }

  // The extra text must be a list at the top level, since it is joined to the prefab's entry.
  void Load(const std::string& more) {
    world.LoadText("- prefab: services/sound\n" + more);
    world.Run();
  }
  static SoundSystem& sound() { return *GameManager::SoundSystem; }
  static AssetPtr<SFX_Object> Set(std::string_view name) { return LoadAsset<SFX_Object>(name); }
  static AudioSource& Layer(int index) { return *sound().WorldMusic->Sources[index]->AS; }
  // A pause takes both steps: the time scale stops scaled time, and the event tells its listeners.
  static void SetPaused(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    GameManager::OnGamePaused.Raise(paused);
  }

  TestWorld world{{.files = {{"audio/music/test.yaml", music}}}};
};

TEST_F(SoundSystemTest, NumberedRecipesMakeOneSetThatCanPlayInOrder) {
  const AssetPtr<SFX_Object> steps = Set("bobo/step");
  steps->ShouldPlayInOrder = true;
  // Each SFX built from the set takes the next recipe, and after the last one the order begins
  // again.
  for (const char* name : {"bobo/step.1", "bobo/step.2", "bobo/step.1"}) EXPECT_EQ(SFX(steps).Name(), name);
  EXPECT_EQ(SFX(Set("ui/submit")).GetPitch(), 1);
  EXPECT_NE(SFX(steps).GetPitch(), 1);
}

TEST_F(SoundSystemTest, PlayersAreReusedAndOutliveTheScene) {
  const SoundSystem::Player loop = sound().PlayW_LoopingSFX(Set("world/hum"));
  const SoundSystem::Player once = sound().PlayW_SFX(Set("bobo/jump"));
  EXPECT_NE(once, loop);
  // An empty set still yields a player, one that isn't playing, so callers needn't test for null.
  EXPECT_FALSE(sound().PlayW_SFX(AssetPtr<SFX_Object>())->isPlaying());
  // The new scene brings the prefab again, yet one system remains. Three seconds let the jump end,
  // which frees its player for the next sound, while the loop holds on to its own.
  Load("");
  world.RunSeconds(3);
  EXPECT_EQ(Scenes::FindAll<SoundSystem>().size(), 1u);
  EXPECT_TRUE(loop->audioSource->isPlaying());
  EXPECT_EQ(sound().PlayW_SFX(Set("bobo/jump")), once);
  sound().ResetSFXPlayers();
  EXPECT_FALSE(loop->isPlaying() || loop->audioSource->isPlaying());
}

TEST_F(SoundSystemTest, APauseHoldsWorldSoundsOnly) {
  const SoundSystem::Player inWorld = sound().PlayW_SFX(Set("world/bell")),
                            inMenu = sound().PlayUI_SFX(Set("world/bell"));
  SetPaused(true);
  world.RunSeconds(1);
  EXPECT_EQ(inWorld->audioSource->time(), 0);
  // Frames go on during the pause, so the menu's sound gets through nearly a second while the
  // world's stays at 0.
  EXPECT_GT(inMenu->audioSource->time(), 0.9f);
  SetPaused(false);
  EXPECT_TRUE(inWorld->audioSource->isPlaying());
}

TEST_F(SoundSystemTest, ChannelsFadeInUnscaledTimeUntilSetAgain) {
  Time::SetScale(0);
  sound().SetSFXVolume(0, 1);
  sound().SetMainVolume(0.5f, 1);
  sound().SetMusicCutoff(0, 1);
  // Half of each fade: the SFX volume is 0.5, and 20 * log10(0.5) is -6.02 dB.
  world.Run(30);
  EXPECT_NEAR(Mixer::Get(MixerParameter::SFX_Vol), -6.02f, 0.01f);
  EXPECT_NEAR(Mixer::Get(MixerParameter::MUSIC_Cutoff), 11005, 1);
  // A duration of 0 sets the volume at once and must also end the fade to 0.5 still under way, or
  // the main channel would drift from 0 dB again. The other fades run on to their ends.
  sound().SetMainVolume(1, 0);
  world.Run(33);
  EXPECT_EQ(Mixer::Get(MixerParameter::SFX_Vol), -144);
  EXPECT_EQ(Mixer::Get(MixerParameter::MAIN_Vol), 0);
  // With no fade left to step, the system turns itself off.
  EXPECT_FALSE(sound().enabled());
}

TEST_F(SoundSystemTest, TheStoryBringsInLayersThatKeptTime) {
  WorldMusic_Manager& manager = *sound().WorldMusic;
  manager.SetAsset(LoadAsset<BackgroundMusicSO>("test"), true);
  // The entry used is the last one the story has reached: 9 still gives the first, 10 the second.
  for (const auto& [segment, settings] : {std::pair{2, 0}, {9, 0}, {10, 1}, {40, 2}}) {
    EXPECT_EQ(manager.GetBestSettings(segment), settings);
  }
  world.RunSeconds(2);
  EXPECT_EQ(Layer(0).volume, 1);
  EXPECT_FALSE(Layer(2).isPlaying());
  manager.SetSettings(10);
  // Half of the one-second fade towards the track's own Volume of 0.5 gives 0.25. The equal times
  // show that the layer was already running, unheard, before it was brought in.
  world.Run(30);
  EXPECT_NEAR(Layer(1).volume, 0.25f, 0.01f);
  EXPECT_EQ(Layer(1).time(), Layer(0).time());

  manager.Pause(0);
  // The track is stopped during the pause, so Resume must leave it silent and bring back only
  // layer 1.
  manager.StopTrack(0, 0);
  manager.Resume(1);
  world.RunSeconds(1.1f);
  EXPECT_EQ(Layer(0).volume, 0);
  EXPECT_EQ(Layer(1).volume, 0.5f);
}

TEST_F(SoundSystemTest, AnOrderEndsTheOppositeFadeBeforeItsFirstStep) {
  WorldMusic_Manager& manager = *sound().WorldMusic;
  manager.SetAsset(LoadAsset<BackgroundMusicSO>("test"), true);
  // Both orders come in one frame, before either fade has moved. The later one has to win; if the
  // earlier fade lived on, the two would pull the same volume in opposite directions.
  manager.StopTrack(0, 1);
  manager.PlayTrack(0, 1);
  manager.PlayTrack(1, 1);
  manager.StopTrack(1, 1);
  world.RunSeconds(2);
  EXPECT_EQ(Layer(0).volume, 1);
  EXPECT_EQ(Layer(1).volume, 0);
}

TEST_F(SoundSystemTest, FixedSourcesFadeOutAndStop) {
  Load(R"(
- {name: Simple, components: {AudioSource: world/wind, SimpleAudioSource: {desiredVolume: 0.8}}}
- {name: Tune, components: {AudioSource: {clip: world/wind, volume: 0.8}, MusicSource: {AS: ., isPlaying: true}}}
)");
  world.First<SimpleAudioSource>().Play(0);
  world.First<SimpleAudioSource>().Stop(2);
  world.First<MusicSource>().StopMusic(2);
  // Half of the two seconds takes 0.8 down to 0.4, and a source that is fading out still counts as
  // playing.
  world.Run(60);
  for (const char* path : {"/Simple", "/Tune"}) EXPECT_NEAR(world.Get<AudioSource>(path).volume, 0.4f, 0.01f) << path;
  EXPECT_TRUE(world.First<SimpleAudioSource>().isPlaying());
  // 122 frames in all, just past the 120 of the fade.
  world.Run(62);
  for (const char* path : {"/Simple", "/Tune"}) EXPECT_FALSE(world.Get<AudioSource>(path).isPlaying()) << path;
  EXPECT_FALSE(world.First<SimpleAudioSource>().isPlaying() || world.First<MusicSource>().isPlaying);
}

TEST_F(SoundSystemTest, ALoopFollowsVisibilityUntilItIsStopped) {
  Load(R"(
- name: Mill
  components:
    AudioSource: {clip: world/motor, loop: true}
    VisibilityDetector: {}
    LoopingAudioSource: {vd: ., shouldFadeOnPlay: true}
)");
  const AudioSource& source = world.Get<AudioSource>("/Mill");
  VisibilityDetector& detector = world.First<VisibilityDetector>();
  detector.ToVisible();
  world.RunSeconds(1);
  EXPECT_EQ(source.volume, 1);
  detector.ToInvisible();
  world.RunSeconds(1);
  EXPECT_FALSE(source.isPlaying());
  // The argument skips the fade, so one frame is enough for full volume, even though the detector
  // is still invisible.
  world.First<LoopingAudioSource>().Play(true);
  world.Run();
  EXPECT_EQ(source.volume, 1);
  // An explicit Stop ends the link to the detector: becoming visible no longer starts the loop.
  world.First<LoopingAudioSource>().Stop(true);
  detector.ToVisible();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
