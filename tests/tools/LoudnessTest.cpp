/*
 * Checks the loudness meter and the limiter on made-up tones whose levels can be worked out by
 * hand, then measures the game's own audio. For that, each clip is decoded by an outside program,
 * and the layers of a score are summed before they are measured as one piece.
 */
#include "sounds/Loudness.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

#include "app/Installation.h"

namespace {

namespace fs = std::filesystem;
using sounds::Samples;

Samples Tone(float seconds, float amplitude, int channels) {
  Samples samples(static_cast<size_t>(seconds * sounds::sampleRate) * channels);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Stereo samples are interleaved, and the whole-number division gives both channels of a pair
    // the same moment: samples 6 and 7 both belong to moment 3.
    samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * 1000 * (i / channels) / sounds::sampleRate);
  }
  return samples;
}

Samples Then(Samples first, const Samples& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(LoudnessTest, AToneReadsAsAMeterShowsIt) {
  struct Case {
    const char* what;
    Samples samples;
    int channels;
    double integrated, loudest;
  };
  // An amplitude of 0.1 is 20 * log10(0.1) = -20 dB, and a 1 kHz tone in both channels reads just
  // that. For the quieter stretch, half the amplitude is a quarter of the energy: the mean of 1
  // and 0.25 is 0.625, which is 2 dB less, so -22.
  const Case cases[] = {
      {"stereo", Tone(3, 0.1f, 2), 2, -20, -20},
      {"mono, from both speakers", Tone(3, 0.1f, 1), 1, -20, -20},
      {"a blip, shorter than a meter's window", Tone(0.07f, 0.1f, 1), 1, -20, -20},
      // Of the blocks that end in the pause, those that are still loud enough count.
      {"with a pause", Then(Tone(1, 0.1f, 1), Samples(3 * sounds::sampleRate)), 1, -20.7, -20},
      {"with a quieter stretch", Then(Tone(1, 0.1f, 1), Tone(1, 0.05f, 1)), 1, -22.0, -20},
  };
  for (const Case& given : cases) {
    const sounds::Loudness loudness = sounds::Measure(given.samples, given.channels, false);
    EXPECT_NEAR(loudness.integrated, given.integrated, 0.1) << given.what;
    EXPECT_NEAR(loudness.loudest, given.loudest, 0.1) << given.what;
    EXPECT_NEAR(loudness.truePeak, -20, 0.1) << given.what;
  }
}

TEST(LoudnessTest, TheLimiterHoldsPeaksDownAndLeavesTheRestAlone) {
  Samples samples = Tone(2, 0.1f, 1);
  // The click peaks at about 0.1 * 15 = 1.5, above full scale, while the tone around it is far
  // below the limit.
  for (size_t i = sounds::sampleRate; i < sounds::sampleRate + 500; ++i) samples[i] *= 15;  // A click at 1 s.
  const Samples gain = sounds::LimiterGain({&samples}, 1, false, -2);
  sounds::ApplyGain(samples, 1, gain);
  EXPECT_LT(sounds::Measure(samples, 1, false).truePeak, -1.95);
  // Half a second before the click and at the very end the gain must be exactly 1, so the limiter
  // has to let go again.
  EXPECT_EQ(gain[sounds::sampleRate / 2], 1);
  EXPECT_EQ(gain.back(), 1);
}

Samples Decode(const fs::path& clip, int& channels) {
  // The process number keeps test processes that run side by side from overwriting each other's
  // file.
  const fs::path raw = fs::temp_directory_path() / fmt::format("loudness-{}.raw", getpid());
  const std::string command = fmt::format("oggdec --quiet --raw --output='{}' '{}'", raw.string(), clip.string());
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << command;
  const std::string bytes = sounds::ReadFile(raw);
  fs::remove(raw);
  Samples samples(bytes.size() / sizeof(int16_t));
  for (size_t i = 0; i < samples.size(); ++i) {
    int16_t sample = 0;
    std::memcpy(&sample, bytes.data() + i * sizeof(int16_t), sizeof(int16_t));
    samples[i] = sample / 32768.f;
  }
  // The folder decides, not the file: "music/a.ogg" and "music/cave/a.ogg" count as stereo,
  // anything else as mono.
  channels = clip.parent_path().filename() == "music" || clip.parent_path().parent_path().filename() == "music" ? 2 : 1;
  return samples;
}

TEST(LoudnessTest, EveryPieceOfMusicIsEquallyLoudAndNoSoundClips) {
  const fs::path audio = Installation::EngineOptions().audioDir;
  std::map<std::string, Samples> pieces;  // All layers of a score play together.
  int clips = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(audio)) {
    if (entry.path().extension() != ".ogg") continue;
    ++clips;
    int channels = 1;
    const Samples samples = Decode(entry.path(), channels);
    const fs::path where = fs::relative(entry.path(), audio);
    if (channels == 1) {
      EXPECT_LT(sounds::Measure(samples, 1, false).truePeak, -1) << where;
      continue;
    }
    // The key is the second part of the path, so "music/cave/a.ogg" and "music/cave/b.ogg" both
    // add to "cave".
    Samples& piece = pieces[*std::next(where.begin())];
    // Layers may differ in length; the piece grows to the longest, padded with silence.
    piece.resize(std::max(piece.size(), samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) piece[i] += samples[i];
  }
  // Without these two, an empty or misplaced audio folder would pass.
  EXPECT_GT(clips, 100);
  EXPECT_GT(pieces.size(), 10u);
  for (const auto& [name, piece] : pieces) {
    const sounds::Loudness loudness = sounds::Measure(piece, 2, true);
    EXPECT_NEAR(loudness.integrated, -16, 0.5) << name;
    EXPECT_LT(loudness.truePeak, -1) << name;
  }
}

}  // namespace
