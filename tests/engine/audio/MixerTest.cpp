/*
 * Checks the mixer in two ways: by calling Mixer::Render for a number of frames and comparing
 * samples, or by running world frames with no device and reading the sources' times and the
 * mixer's clock. Source makes an object with an AudioSource in the test's empty scene, and Steady
 * makes clips of one constant level, so expected samples can be worked out by hand. The mixer is
 * static, so a test that plays several sounds in turn stops each one and lets it fade before the
 * next.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"
#include "support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

class MixerTest : public testing::Test {
 protected:
  MixerTest() { world.LoadText("[]"); }

  static AudioSource& Source(AssetPtr<AudioClip> clip, Bus bus = Bus::SFX) {
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
    source.clip = std::move(clip);
    source.bus = bus;
    return source;
  }
  // A clip is one second long unless told otherwise.
  static AssetPtr<AudioClip> Steady(float level, int frames = sampleRate) {
    return AudioClip::FromSamples(std::vector<float>(frames, level));
  }
  static std::vector<float> Mix(int frames) {
    // Each frame holds two samples, left then right, which is why MixLeft takes every second one.
    std::vector<float> samples(2 * frames);
    Mixer::Render(samples);
    return samples;
  }
  static std::vector<float> MixLeft(int frames) {
    const std::vector<float> both = Mix(frames);
    std::vector<float> left;
    for (size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    return left;
  }

  TestWorld world;
};

TEST_F(MixerTest, EachBusTakesTheVolumesAboveIt) {
  for (const MixerParameter volume : {MixerParameter::MAIN_Vol, MixerParameter::MUSIC_FULL_Vol,
                                      MixerParameter::MUSIC_Vol, MixerParameter::MUSIC_WORLD_Vol}) {
    // -6.0206 dB halves the level, and the -20 dB below is a factor of 0.1. Factors multiply down
    // the tree: SFX gets 0.5 * 0.1 = 0.05, and MUSIC_WORLD, four levels deep, gets 0.0625.
    Mixer::Set(volume, -6.0206f);
  }
  Mixer::Set(MixerParameter::SFX_Vol, -20);
  for (const auto& [bus, gain] : std::map<Bus, float>{{Bus::MAIN, 0.5f},
                                                      {Bus::SFX, 0.05f},
                                                      {Bus::MUSIC_FULL, 0.25f},
                                                      {Bus::MUSIC, 0.125f},
                                                      {Bus::MUSIC_WORLD, 0.0625f}}) {
    AudioSource& source = Source(Steady(0.8f), bus);
    source.volume = 0.5f;
    source.pan = 0.75f;
    source.Play();
    // The clip's 0.8 at volume 0.5 is 0.4. Pan 0.75 leaves the right side whole and the left at a
    // quarter, 0.1.
    EXPECT_THAT(Mix(1), ElementsAre(FloatNear(0.1f * gain, 1e-5f), FloatNear(0.4f * gain, 1e-5f)));
    source.Stop();
    // The last sample must be silent, or the stopped source would add to the next bus measured.
    EXPECT_EQ(Mix(512).back(), 0);
  }
}

TEST_F(MixerTest, PitchResamplesAndLoopsCloseUp) {
  AudioSource& source = Source(AudioClip::FromSamples({0, 0.25f, 0.5f}), Bus::MUSIC_WORLD);
  source.loop = true;
  source.pitch = 0.25f;
  Mixer::Set(MixerParameter::MUSIC_Pitch, 2);
  source.Play();
  // The pitches multiply to 0.5, so each output frame moves half a source frame and every second
  // value lies between two samples. The 0.25 after 0.5 lies between the last sample and the first,
  // which shows that the loop joins without a gap.
  EXPECT_THAT(MixLeft(8), ElementsAre(0, 0.125f, 0.25f, 0.375f, 0.5f, 0.25f, 0, 0.125f));
}

TEST_F(MixerTest, TheCutoffMufflesOnlyTheMusic) {
  std::vector<float> tone(sampleRate);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(2 * pi * 1000 * i / sampleRate);
  // At a cutoff equal to the tone, the peak drops to 0.5 * 0.707 = 0.354. A cutoff ten times lower
  // leaves a hundredth, 0.005, and SFX is not filtered at all.
  for (const auto& [bus, cutoff, peak] :
       {std::tuple{Bus::MUSIC_WORLD, 1000.f, 0.354f}, std::tuple{Bus::MUSIC_WORLD, 100.f, 0.005f},
        std::tuple{Bus::SFX, 100.f, 0.5f}}) {
    Mixer::Set(MixerParameter::MUSIC_Cutoff, cutoff);
    AudioSource& source = Source(AudioClip::FromSamples(tone), bus);
    source.Play();
    // Lets the filter settle, so that the peak is not taken from its start.
    Mix(8000);
    EXPECT_NEAR(std::ranges::max(Mix(441)), peak, 0.002f);
    source.Stop();
  }
}

TEST_F(MixerTest, ManyLoudSoundsAreLimitedWithoutFlatTops) {
  // Four sources add up to 4, 2 and -4. Scaling the whole gives 1, 0.5 and -1, whereas cutting off
  // at 1 would give 1, 1 and -1.
  for (int i = 0; i < 4; ++i) Source(AudioClip::FromSamples({1, 0.5f, -1})).Play();
  EXPECT_THAT(MixLeft(3), ElementsAre(1, FloatNear(0.5f, 0.001f), -1));
}

TEST_F(MixerTest, ASilentStreamedLayerComesBackOnTheSameSample) {
  const AssetPtr<AudioClip> streamed = LoadAsset<AudioClip>("world/wind");
  AudioSource &left = Source(streamed), &right = Source(streamed);
  left.pan = -1;
  right.pan = 1;
  right.volume = 0;
  left.loop = right.loop = true;
  left.Play();
  right.Play();
  // Longer than the clip, so the silent source has to keep its place across the loop's end as
  // well.
  Mix(streamed->frames() + 30000);
  right.volume = 1;
  // Gives the change of volume time to finish before samples are compared.
  Mix(256);
  const std::vector<float> samples = Mix(10000);
  EXPECT_GT(std::ranges::max(samples), 0.01f);
  // Each source is panned fully to one side, so equal pairs mean that both are at the same sample.
  // The check above rules out comparing silence with silence.
  for (size_t i = 0; i < samples.size(); i += 2) ASSERT_EQ(samples[i], samples[i + 1]) << i;
}

TEST_F(MixerTest, PlaybackRunsInGameFramesWithNoDeviceAtAnyTimeScale) {
  Time::SetScale(0);
  AudioSource& source = Source(Steady(1));
  source.pitch = 2;
  source.Play();
  world.Run(15);
  // 15 frames are 0.25 seconds, doubled by the pitch, even with game time stopped.
  EXPECT_EQ(source.time(), 0.5f);
  source.Pause();
  world.Run(45);
  // The clock counts the paused frames too: 15 + 45 = 60 frames, one second.
  EXPECT_EQ(Mixer::clock(), 1);
  source.Resume();
  // Half a second of the clip is left, which takes 15 frames at double pitch. It still plays after
  // 14 and ends on the next.
  world.Run(14);
  EXPECT_TRUE(source.isPlaying());
  world.Run();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(MixerTest, ABuiltClipKnowsItsLengthAndIsPlayedToItsEndWithNoDevice) {
  AudioSource& source = Source(LoadAsset<AudioClip>("music/cage"));
  const float length = source.clip->length();
  ASSERT_GT(length, 1);
  source.Play();
  // As a script waits for a tune to be nearly over.
  int frames = 0;
  // The limit of 3600 frames ends the loop even if the source's time never moves.
  for (; source.time() < length - 0.85f && frames < 60 * 60; ++frames) world.Run();
  EXPECT_NEAR(frames / 60.f, length - 0.85f, 1.f / 60);
  world.RunSeconds(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(MixerTest, AMutedSourcePlaysOnSilentlyAndIsHeardFromWhereItHasGot) {
  std::vector<float> ramp(sampleRate);
  // Each sample's level equals its time in seconds, so the level heard tells the position.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / sampleRate;
  AudioSource& source = Source(AudioClip::FromSamples(ramp));
  source.mute = true;
  source.Play();
  world.Run(30);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.5f);
  source.mute = false;
  world.Run();
  EXPECT_THAT(MixLeft(1).front(), FloatNear(0.5f + 1.f / 60, 0.01f));
}

TEST_F(MixerTest, AScheduledSoundStartsOnItsSample) {
  Source(Steady(0.5f)).PlayScheduled(Mixer::clock() + 2.0 / sampleRate);
  // Two frames ahead of the clock means two silent frames, with the sound on the third.
  EXPECT_THAT(MixLeft(4), ElementsAre(0, 0, 0.5f, 0.5f));
}

TEST_F(MixerTest, AScheduledStartKeepsToTheClockAtTheSourcesPitchWithNoDevice) {
  AudioSource& ahead = Source(Steady(1, 4 * sampleRate));
  ahead.pitch = 1.5f;
  ahead.PlayScheduled(Mixer::clock() + 1);
  world.Run(60);
  // A source waiting for its start already counts as playing, with its time at 0. After the start,
  // 30 frames at pitch 1.5 give 0.75, and the pause adds nothing.
  EXPECT_TRUE(ahead.isPlaying());
  EXPECT_EQ(ahead.time(), 0);
  world.Run(30);
  EXPECT_EQ(ahead.time(), 0.75f);
  ahead.Pause();
  world.Run(30);
  ahead.Resume();
  world.Run(30);
  EXPECT_EQ(ahead.time(), 1.5f);

  AudioSource& behind = Source(Steady(1, 4 * sampleRate));
  // A start half a second in the past begins 0.5 into the clip, as if it had started on time.
  behind.PlayScheduled(Mixer::clock() - 0.5);
  EXPECT_EQ(behind.time(), 0.5f);
}

TEST_F(MixerTest, ASceneTakesItsSoundsWithIt) {
  Source(Steady(0.5f)).Play();
  // Makes the source sound once before its scene is replaced, so there is something to fall
  // silent.
  Mix(1);
  world.LoadText("[]");
  world.Run();
  EXPECT_EQ(Mix(512).back(), 0);
}

}  // namespace
