#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace sounds {

namespace fs = std::filesystem;

inline constexpr int sampleRate = 44100;
using Samples = std::vector<float>;

/// The folder in which one job renders. Every failure throws a `std::runtime_error`.
class Workshop {
 public:
  explicit Workshop(fs::path folder);

  /// For a file in between, which the job's next use of that name overwrites.
  std::string Scratch(const std::string& name) const { return folder_ / "scratch" / name; }
  /// Runs a program, without a shell, and gives what it printed.
  std::string Run(std::vector<std::string> command) const;
  /// Encodes a finished clip and lists it in the folder's index.
  void Deliver(const std::string& name, const Samples& samples, int channels, bool varied) const;

 private:
  fs::path folder_;
};

/// Something to render: one effect, or one score.
struct Job {
  std::string where;   ///< "file:line", for errors.
  std::string source;  ///< All that the result depends on.
  std::function<void(const Workshop&)> render;
};

std::vector<Job> ReadEffects(const fs::path& file);
Job ReadScore(const fs::path& file, const std::string& soundFont);

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);
/// Raw 32-bit floats.
Samples ReadSamples(const fs::path& path);
/// Letters, digits, dots, dashes and underscores, starting with a letter or digit.
bool IsPlainName(std::string_view name);

float Gain(float decibels);
float Peak(std::span<const float> samples);
void Scale(Samples& samples, float gain);
/// Lengthens `sum` as needed.
void MixInto(Samples& sum, std::span<const float> samples);
/// Drops the end that stays below `floor`.
void TrimSilence(Samples& samples, int channels, float floor);

}  // namespace sounds
