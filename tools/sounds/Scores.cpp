#include <algorithm>
#include <cmath>
#include <sstream>

#include "Loudness.h"
#include "Workshop.h"

namespace sounds {
namespace {

constexpr int channels = 2;
/// Every piece, with all its layers, is brought to one loudness in LUFS, and its rare peaks limited to leave room for
/// the encoder's overshoot. The effects' loudness is set against it, so that footsteps and voices are heard over it.
constexpr float musicLoudness = -16, loudestPeak = -2;
constexpr std::string_view layerMark = "% layer ", onceMark = "% once", chartMark = "% chart";

struct Score {
  struct Layer {
    std::string name, voices;
  };

  std::string header;
  std::vector<Layer> layers;  ///< One, with no name, when the score names none.
  /// Voices that a game reads and nobody hears, such as a dance's steps: checked with the rest, never played.
  std::string chart;
  bool loops = true;
};

Score Parse(const std::string& text) {
  Score score;
  std::istringstream lines(text);
  bool inChart = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == onceMark) score.loops = false;
    if (line == chartMark) inChart = true;
    if (line.starts_with(layerMark)) {
      inChart = false;
      score.layers.push_back({line.substr(layerMark.size()), ""});
      if (!IsPlainName(score.layers.back().name)) throw std::runtime_error("'" + line + "' is not a layer's name");
    }
    // An empty line would end the tune.
    std::string& section = inChart ? score.chart : score.layers.empty() ? score.header : score.layers.back().voices;
    section += (line.empty() ? "%" : line) + "\n";
  }
  if (score.layers.empty()) score.layers.emplace_back();
  return score;
}

/// abc2midi wants voices numbered from 1, also when a layer is played alone.
std::string Renumbered(const std::string& voices) {
  std::vector<std::string> seen;
  std::string result;
  std::istringstream lines(voices);
  for (std::string line; std::getline(lines, line); result += line + "\n") {
    if (!line.starts_with("V:")) continue;
    auto voice = std::ranges::find(seen, line);
    if (voice == seen.end()) voice = seen.insert(voice, line);
    line = "V:" + std::to_string(voice - seen.begin() + 1);
  }
  return result;
}

std::string WriteMidi(const Workshop& workshop, const std::string& abc) {
  const std::string score = workshop.Scratch("score.abc"), midi = workshop.Scratch("score.mid");
  WriteFile(score, abc);
  const std::string report = workshop.Run({"abc2midi", score, "-o", midi});
  if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos) {
    throw std::runtime_error(report);
  }
  return midi;
}

/// The length in frames, to the half beat, of a MIDI file as abc2midi writes it: one tempo, no running status.
size_t MeasureMidi(const std::string& midi) {
  size_t at = 0;
  const auto fixed = [&](int bytes) {
    uint32_t number = 0;
    while (bytes-- > 0) number = number << 8 | static_cast<uint8_t>(midi.at(at++));
    return number;
  };
  const auto variable = [&] {
    uint32_t number = 0, byte = 0x80;
    while (byte & 0x80) number = number << 7 | ((byte = fixed(1)) & 0x7f);
    return number;
  };

  at = 12;
  const double ticksPerBeat = fixed(2);
  uint32_t longest = 0, microsecondsPerBeat = 0;
  while (at < midi.size()) {
    at += 4;
    const size_t trackSize = fixed(4), trackEnd = at + trackSize;
    for (uint32_t ticks = 0; at < trackEnd;) {
      longest = std::max(longest, ticks += variable());
      const uint32_t status = fixed(1);
      if (status != 0xff) {
        at += (status & 0xe0) == 0xc0 ? 1 : 2;
        continue;
      }
      const bool isTempo = fixed(1) == 0x51;
      const uint32_t size = variable();
      if (!isTempo) at += size;
      const uint32_t tempo = isTempo ? fixed(3) : microsecondsPerBeat;
      if (microsecondsPerBeat && tempo != microsecondsPerBeat) throw std::runtime_error("a loop keeps one tempo");
      microsecondsPerBeat = tempo;
    }
  }
  return std::lround(std::round(2 * longest / ticksPerBeat) / 2 * microsecondsPerBeat / 1e6 * sampleRate);
}

Samples Perform(const Workshop& workshop, const std::string& midi, const std::string& soundFont) {
  const std::string raw = workshop.Scratch("layer.raw");
  workshop.Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(sampleRate), "-O",
                "float", "-T", "raw", "-F", raw, soundFont, midi});
  return ReadSamples(raw);
}

/// Lays whatever still rings at the end over the start.
Samples FoldIntoLoop(const Samples& samples, size_t frames) {
  if (frames == 0) throw std::runtime_error("the score is empty");
  Samples loop(frames * channels);
  for (size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
  return loop;
}

/// Brings the layers, played together, to the music's loudness, and limits their peaks alone and together.
void Level(std::vector<Samples>& layers, bool loops) {
  Samples sum;
  for (const Samples& layer : layers) MixInto(sum, layer);
  if (Peak(sum) == 0) throw std::runtime_error("the score is silent");
  const float gain = Gain(musicLoudness - static_cast<float>(Measure(sum, channels, loops).integrated));
  Scale(sum, gain);
  std::vector<const Samples*> mixes{&sum};
  for (Samples& layer : layers) {
    Scale(layer, gain);
    mixes.push_back(&layer);
  }
  const Samples limit = LimiterGain(mixes, channels, loops, loudestPeak);
  for (Samples& layer : layers) ApplyGain(layer, channels, limit);
}

void Render(const Workshop& workshop, const std::string& name, const Score& score, const std::string& soundFont) {
  // The whole score first, so that errors carry its line numbers and layers of unequal length are caught.
  std::string whole = score.header;
  for (const Score::Layer& layer : score.layers) whole += layer.voices;
  whole += score.chart;
  const std::string wholeMidi = ReadFile(WriteMidi(workshop, whole));

  std::vector<Samples> layers;
  for (const Score::Layer& layer : score.layers) {
    Samples samples = Perform(workshop, WriteMidi(workshop, score.header + Renumbered(layer.voices)), soundFont);
    if (!score.loops) TrimSilence(samples, channels, Peak(samples) * Gain(-50));
    layers.push_back(score.loops ? FoldIntoLoop(samples, MeasureMidi(wholeMidi)) : std::move(samples));
  }
  Level(layers, score.loops);
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string& layer = score.layers[i].name;
    workshop.Deliver("music/" + name + (layer.empty() ? "" : "/" + layer), layers[i], channels, false);
  }
}

}  // namespace

Job ReadScore(const fs::path& file, const std::string& soundFont) {
  const std::string name = file.stem(), text = ReadFile(file);
  return {file.string() + ":1", name + soundFont + text,
          [=](const Workshop& workshop) { Render(workshop, name, Parse(text), soundFont); }};
}

}  // namespace sounds
