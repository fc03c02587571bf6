/*
 * Runs outside programs and carries audio between files and vectors of floats, for jobs that each
 * work in one folder. Delivering a clip writes it as 16-bit raw data, has `oggenc` encode that,
 * and only then appends to the index, so a failed encoding leaves no entry. The log and the raw
 * clip have fixed names in the scratch folder, so calls that overlap on one folder would overwrite
 * each other's files.
 */
#include "Workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace sounds {

Workshop::Workshop(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_ / "scratch"); }

std::string Workshop::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // These pointers lead into `command`'s own strings, which must stay unchanged until the spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::string log = Scratch("log");
  posix_spawn_file_actions_t redirect;
  posix_spawn_file_actions_init(&redirect);
  posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the opening of the log, or errors would go to the old standard output.
  posix_spawn_file_actions_adddup2(&redirect, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &redirect, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirect);
  if (error != 0) throw std::runtime_error(command[0] + " can't be run: " + std::strerror(error));

  int status = 0;
  // A status other than 0 covers both a failing exit code and death by a signal.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(command[0] + " failed: " + ReadFile(log));
  }
  return ReadFile(log);
}

void Workshop::Deliver(const std::string& name, const Samples& samples, int channels, bool varied) const {
  std::vector<int16_t> whole;
  // Samples must lie within -1 to 1 to fit: 0.5 becomes 16384, and 1 becomes 32767.
  for (const float sample : samples) whole.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
  WriteFile(Scratch("clip.raw"), {reinterpret_cast<const char*>(whole.data()), whole.size() * sizeof(int16_t)});

  const fs::path ogg = folder_ / "clips" / (name + ".ogg");
  fs::create_directories(ogg.parent_path());
  // A fixed serial, since `oggenc` otherwise picks a random one and equal input would give
  // different files.
  Run({"oggenc", "--quiet", "--serial=1", "--quality=4", "--raw", "--raw-chan=" + std::to_string(channels),
       "--raw-rate=" + std::to_string(sampleRate), "--output=" + ogg.string(), Scratch("clip.raw")});
  std::ofstream(folder_ / "index.txt", std::ios::app)
      << name << ' ' << samples.size() / channels << ' ' << channels << ' ' << varied << '\n';
}

std::string ReadFile(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path.string() + " can't be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  // Flushing here brings out write errors that the destructor would swallow.
  if (!(file << bytes << std::flush)) throw std::runtime_error(path.string() + " can't be written");
}

Samples ReadSamples(const fs::path& path) {
  const std::string bytes = ReadFile(path);
  // Rounds down, so 10 bytes give 2 samples.
  Samples samples(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
  return samples;
}

bool IsPlainName(std::string_view name) {
  // `isalnum` is undefined for negative values, hence the unsigned type.
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
  return !name.empty() && std::isalnum(static_cast<unsigned char>(name[0])) && std::ranges::all_of(name, allowed);
}

// For amplitudes: -20 gives 0.1.
float Gain(float decibels) { return std::pow(10.f, decibels / 20); }

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Scale(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

void MixInto(Samples& sum, std::span<const float> samples) {
  sum.resize(std::max(sum.size(), samples.size()));
  for (size_t i = 0; i < samples.size(); ++i) sum[i] += samples[i];
}

// Drops whole frames, so the size must be a multiple of `channels`. A floor of 0 drops nothing,
// not even pure silence.
void TrimSilence(Samples& samples, int channels, float floor) {
  while (!samples.empty() && Peak(std::span(samples).last(channels)) < floor) samples.resize(samples.size() - channels);
}

}  // namespace sounds
