#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Benchmark.h"
#include "app/StartPoint.h"

/// The commands of bobolulu-dev. Each returns the exit code.
namespace DevCommands {

struct RunOptions {
  StartPoint start;
  std::optional<int> frames;
  std::string inputFile;
  uint64_t seed = 1;
  std::string saveDir;
  std::string contentDir;  ///< The installed content unless given.
  std::vector<std::string> watched;
  std::string shotFile;
  bool window = false;
};

int Check(const std::string& contentDir, bool listUnused);
int Map(const StartPoint& start, const std::string& pngFile);
int Benchmark(const BenchmarkOptions& options);
int Run(const RunOptions& options);

}  // namespace DevCommands
