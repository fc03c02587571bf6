#include "Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <utility>

namespace sounds {
namespace {

constexpr size_t blockFrames = sampleRate * 4 / 10, blockStep = sampleRate / 10;
/// Blocks this far below the mean of the louder ones are pauses, not part of what is heard.
constexpr double silenceGate = -70, relativeGate = -10;
constexpr int oversampling = 4, interpolationReach = 12;
/// The limiter's look-ahead, and how fast it gives the gain back.
constexpr size_t limiterReach = sampleRate / 500;
constexpr float limiterRecovery = 1.f / (sampleRate / 20);

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = std::exchange(x1, x);
    y2 = std::exchange(y1, y);
    return y;
  }
};

/// A meter's ear: a shelf that lifts what lies above 1.7 kHz by 4 dB, then a cut below 38 Hz.
std::array<Biquad, 2> EarFilters() {
  const double shelf = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate), shelfQ = 0.7071752369554196;
  const double high = std::pow(10., 3.999843853973347 / 20), band = std::pow(high, 0.4996667741545416);
  const double shelfNorm = 1 + shelf / shelfQ + shelf * shelf;
  const double cut = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate), cutQ = 0.5003270373238773;
  const double cutNorm = 1 + cut / cutQ + cut * cut;
  return {Biquad{.b0 = (high + band * shelf / shelfQ + shelf * shelf) / shelfNorm,
                 .b1 = 2 * (shelf * shelf - high) / shelfNorm,
                 .b2 = (high - band * shelf / shelfQ + shelf * shelf) / shelfNorm,
                 .a1 = 2 * (shelf * shelf - 1) / shelfNorm,
                 .a2 = (1 - shelf / shelfQ + shelf * shelf) / shelfNorm},
          Biquad{.b0 = 1,
                 .b1 = -2,
                 .b2 = 1,
                 .a1 = 2 * (cut * cut - 1) / cutNorm,
                 .a2 = (1 - cut / cutQ + cut * cut) / cutNorm}};
}

/// The weighted power of each frame as heard. A loop is heard after itself, so a first round settles the filters.
std::vector<double> HeardPower(std::span<const float> samples, int channels, bool loops) {
  const size_t frames = samples.size() / channels;
  std::vector<double> power(frames);
  const double speakers = channels == 1 ? 2 : 1;
  for (int channel = 0; channel < channels; ++channel) {
    std::array<Biquad, 2> ear = EarFilters();
    for (int round = loops ? 0 : 1; round < 2; ++round) {
      for (size_t i = 0; i < frames; ++i) {
        const double heard = ear[1](ear[0](samples[i * channels + channel]));
        if (round == 1) power[i] += speakers * heard * heard;
      }
    }
  }
  return power;
}

double Lufs(double meanPower) { return -0.691 + 10 * std::log10(meanPower); }

/// The mean power of each block of 400 ms, a tenth of a second apart. A loop's blocks go on round its start. A clip
/// shorter than a block is one block, as if it were played again and again.
std::vector<double> BlockPowers(const std::vector<double>& power, bool loops) {
  if (power.size() < blockFrames) return {std::accumulate(power.begin(), power.end(), 0.) / power.size()};
  std::vector<double> sums(power.size() + 1);
  std::partial_sum(power.begin(), power.end(), sums.begin() + 1);
  const auto sumUpTo = [&](size_t end) {
    return end <= power.size() ? sums[end] : sums.back() + sums[end - power.size()];
  };
  std::vector<double> blocks;
  for (size_t start = 0; start < power.size() && (loops || start + blockFrames <= power.size()); start += blockStep) {
    blocks.push_back((sumUpTo(start + blockFrames) - sums[start]) / blockFrames);
  }
  return blocks;
}

double MeanAbove(const std::vector<double>& blocks, double gate) {
  double sum = 0;
  size_t count = 0;
  for (const double block : blocks) {
    if (Lufs(block) > gate) sum += block, ++count;
  }
  return count == 0 ? 0 : sum / count;
}

float Interpolation(float distance) {
  if (distance == 0) return 1;
  const float x = std::numbers::pi_v<float> * distance;
  const float window = 0.5f + 0.5f * std::cos(x / interpolationReach);
  return std::sin(x) / x * window;
}

/// The highest level in each frame and on the way to the next, as a converter draws the wave between samples.
std::vector<float> TruePeaks(const Samples& samples, int channels, bool loops) {
  const ptrdiff_t frames = std::ssize(samples) / channels;
  std::array<std::array<float, 2 * interpolationReach>, oversampling - 1> taps;
  for (int phase = 1; phase < oversampling; ++phase) {
    for (int k = 0; k < 2 * interpolationReach; ++k) {
      taps[phase - 1][k] = Interpolation(static_cast<float>(phase) / oversampling - (k - interpolationReach + 1));
    }
  }
  std::vector<float> peaks(frames), padded(frames + 2 * interpolationReach);
  for (int channel = 0; channel < channels; ++channel) {
    // Before and after a clip lies silence, and around a loop, its other end.
    for (ptrdiff_t i = 0; i < std::ssize(padded); ++i) {
      ptrdiff_t frame = i - interpolationReach;
      if (loops) frame = (frame % frames + frames) % frames;
      padded[i] = frame < 0 || frame >= frames ? 0.f : samples[frame * channels + channel];
    }
    for (ptrdiff_t i = 0; i < frames; ++i) {
      const float* window = &padded[i + 1];  // From frame i - reach + 1 on.
      float peak = std::abs(window[interpolationReach - 1]);
      for (const auto& phase : taps) {
        float between = 0;
        for (int k = 0; k < 2 * interpolationReach; ++k) between += phase[k] * window[k];
        peak = std::max(peak, std::abs(between));
      }
      peaks[i] = std::max(peaks[i], peak);
    }
  }
  return peaks;
}

}  // namespace

Loudness Measure(const Samples& samples, int channels, bool loops) {
  if (samples.empty()) return {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  const std::vector<double> blocks = BlockPowers(HeardPower(samples, channels, loops), loops);
  const double loudEnough = Lufs(MeanAbove(blocks, silenceGate)) + relativeGate;
  float peak = 0;
  for (const float framePeak : TruePeaks(samples, channels, loops)) peak = std::max(peak, framePeak);
  return {.integrated = Lufs(MeanAbove(blocks, std::max(silenceGate, loudEnough))),
          .loudest = Lufs(*std::ranges::max_element(blocks)),
          .truePeak = 20 * std::log10(peak)};
}

Samples LimiterGain(const std::vector<const Samples*>& mixes, int channels, bool loops, float ceiling) {
  size_t frames = 0;
  for (const Samples* mix : mixes) frames = std::max(frames, mix->size() / channels);
  std::vector<float> need(frames, 1.f);
  for (const Samples* mix : mixes) {
    const std::vector<float> peaks = TruePeaks(*mix, channels, loops);
    for (size_t i = 0; i < peaks.size(); ++i) need[i] = std::min(need[i], Gain(ceiling) / std::max(peaks[i], 1e-9f));
  }
  // Past either end of a clip that doesn't loop, its first or last frame goes on.
  const auto around = [&](const std::vector<float>& values, size_t i, auto&& fold) {
    const ptrdiff_t size = std::ssize(values), reach = limiterReach;
    float result = values[i];
    for (ptrdiff_t j = static_cast<ptrdiff_t>(i) - reach; j <= static_cast<ptrdiff_t>(i) + reach; ++j) {
      if (j != static_cast<ptrdiff_t>(i)) {
        result = fold(result, values[loops ? (j % size + size) % size : std::clamp<ptrdiff_t>(j, 0, size - 1)]);
      }
    }
    return result;
  };
  // The least need within reach, averaged over as far again, is already down before each peak that asks for it.
  std::vector<float> lowest(frames), smooth(frames);
  for (size_t i = 0; i < frames; ++i) lowest[i] = around(need, i, [](float a, float b) { return std::min(a, b); });
  for (size_t i = 0; i < frames; ++i) smooth[i] = around(lowest, i, std::plus<float>()) / (2 * limiterReach + 1);
  // Gain given back slowly sounds less like a gain at all. A loop goes round twice, to meet its own start.
  Samples gain(frames, 1.f);
  float current = 1;
  for (int round = loops ? 0 : 1; round < 2; ++round) {
    for (size_t i = 0; i < frames; ++i) gain[i] = current = std::min(smooth[i], current + limiterRecovery);
  }
  return gain;
}

void ApplyGain(Samples& samples, int channels, const Samples& gain) {
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain[i / channels];
}

}  // namespace sounds
