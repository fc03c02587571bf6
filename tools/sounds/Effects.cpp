#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <sstream>
#include <utility>

#include "Loudness.h"
#include "Workshop.h"

namespace sounds {
namespace {

/// Leaves room for the overshoot of the encoder, which still ends below -1 dB.
constexpr float loudestPeak = -2;
/// A player's ears and speakers have this much room: quieter is lost under the music, louder only limited.
constexpr float quietest = -40, loudest = -8;
constexpr size_t edgeFrames = sampleRate / 500;

constexpr std::string_view waves[]{"sine", "square", "triangle", "sawtooth", "trapezium", "exp", "pluck"};
/// The first of these ends a part's `synth`.
constexpr std::string_view knownEffects[]{"fade",     "vol",     "pad",       "lowpass",   "highpass",
                                          "bandpass", "tremolo", "equalizer", "overdrive", "reverb",
                                          "echo",     "bend",    "repeat",    "reverse"};

bool IsWave(const std::string& word) { return word.ends_with("noise") || std::ranges::count(waves, word) > 0; }

/// One line of a recipe file: `name loudness kind part + part...`.
struct Effect {
  std::string name;
  float loudness = 0;
  std::string kind;
  std::vector<std::vector<std::string>> parts;
};

Effect Parse(const std::string& line) {
  Effect effect;
  std::istringstream words(line);
  if (!(words >> effect.name >> effect.loudness >> effect.kind) || !IsPlainName(effect.name)) {
    throw std::runtime_error("expected a name, a loudness in LUFS, a kind and a recipe");
  }
  if (!(effect.loudness >= quietest && effect.loudness <= loudest)) {
    throw std::runtime_error("the loudness must be from -40 to -8");
  }
  if (effect.kind != "varied" && effect.kind != "fixed" && effect.kind != "loop") {
    throw std::runtime_error("the kind must be varied, fixed or loop");
  }
  effect.parts.emplace_back();
  for (std::string word; words >> word;) {
    word == "+" ? void(effect.parts.emplace_back()) : effect.parts.back().push_back(word);
  }
  return effect;
}

Samples RenderPart(const Workshop& workshop, const std::vector<std::string>& part) {
  // Without a length SoX would go on for ever.
  if (part.size() < 2 || part[0] != "synth" || !(std::atof(part[1].c_str()) > 0)) {
    throw std::runtime_error("each part of a recipe starts with 'synth SECONDS'");
  }
  const auto effects = std::ranges::find_first_of(part, knownEffects);
  const auto waveCount = std::ranges::count_if(part.begin(), effects, IsWave);
  const std::string raw = workshop.Scratch("part.raw");
  const std::string rate = std::to_string(sampleRate);
  // Each wave is a channel of its own until the output mixes them.
  std::vector<std::string> command{"sox", "-R", "-r", rate, "-c", std::to_string(waveCount), "-n"};
  command.insert(command.end(), {"-c", "1", "-t", "f32", raw});
  command.insert(command.end(), part.begin(), effects);
  command.insert(command.end(), {"vol", "0.1"});  // Headroom for the effects.
  command.insert(command.end(), effects, part.end());
  if (workshop.Run(command).find("clipped") != std::string::npos) {
    throw std::runtime_error("the recipe clips: lower its 'vol'");
  }
  return ReadSamples(raw);
}

/// Blends the last tenth into the first, so that the end leads into the start.
void CloseLoop(Samples& samples) {
  const size_t overlap = samples.size() / 10, length = samples.size() - overlap;
  for (size_t i = 0; i < overlap; ++i) {
    const float share = static_cast<float>(i) / overlap;
    samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
  }
  samples.resize(length);
}

/// Whatever lies below hearing makes no sound but clicks and fools the measure of loudness. A wave that SoX sweeps
/// drifts far off centre, so a loop loses its mean, and anything else all below 25 Hz, forward and back again so as to
/// move nothing in time.
void Centre(Samples& samples, bool loops) {
  if (loops) {
    const float mean = std::accumulate(samples.begin(), samples.end(), 0.f) / samples.size();
    for (float& sample : samples) sample -= mean;
    return;
  }
  const double k = std::tan(std::numbers::pi * 25 / sampleRate), norm = 1 + std::numbers::sqrt2 * k + k * k;
  const double b0 = 1 / norm, a1 = 2 * (k * k - 1) / norm, a2 = (1 - std::numbers::sqrt2 * k + k * k) / norm;
  const auto pass = [&](auto begin, auto end) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (auto sample = begin; sample != end; ++sample) {
      const double y = b0 * (*sample - 2 * x1 + x2) - a1 * y1 - a2 * y2;
      x2 = std::exchange(x1, *sample);
      y2 = std::exchange(y1, y);
      *sample = static_cast<float>(y);
    }
  };
  pass(samples.begin(), samples.end());
  pass(samples.rbegin(), samples.rend());
}

void SoftenEdges(Samples& samples) {
  for (size_t i = 0; i < std::min(edgeFrames, samples.size()); ++i) {
    samples[i] *= static_cast<float>(i) / edgeFrames;
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / edgeFrames;
  }
}

void Render(const Workshop& workshop, const std::string& group, const Effect& effect) {
  Samples samples;
  for (const std::vector<std::string>& part : effect.parts) MixInto(samples, RenderPart(workshop, part));
  const bool loops = effect.kind == "loop";
  if (loops) {
    CloseLoop(samples);
    Centre(samples, true);
  } else {
    Centre(samples, false);
    TrimSilence(samples, 1, Peak(samples) * Gain(-60));
    SoftenEdges(samples);
  }
  if (Peak(samples) == 0) throw std::runtime_error("the recipe is silent");
  Scale(samples, Gain(effect.loudness - static_cast<float>(Measure(samples, 1, loops).loudest)));
  ApplyGain(samples, 1, LimiterGain({&samples}, 1, loops, loudestPeak));
  workshop.Deliver(group + "/" + effect.name, samples, 1, effect.kind == "varied");
}

}  // namespace

std::vector<Job> ReadEffects(const fs::path& file) {
  const std::string group = file.stem();
  std::vector<Job> jobs;
  std::istringstream lines(ReadFile(file));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line[start] == '#') continue;
    if (start > 0 && !jobs.empty()) {
      jobs.back().source += line;
    } else {
      jobs.push_back({file.string() + ":" + std::to_string(number), line, {}});
    }
  }
  for (Job& job : jobs) {
    job.render = [group, line = job.source](const Workshop& workshop) { Render(workshop, group, Parse(line)); };
    job.source = group + "/" + job.source;
  }
  return jobs;
}

}  // namespace sounds
