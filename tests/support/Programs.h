#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/TemporaryFolder.h"

/// Runs the real programs in a folder of their own, as a person or a script would.
class Programs {
 public:
  struct Outcome {
    /// The last line that `bobolulu-dev run` prints.
    nlohmann::json summary() const;

    int exitCode;
    std::string out, err;
  };

  /// `command` starts with the program's name; `environment` is "NAME=value ...".
  Outcome Run(const std::string& command, const std::string& environment = "") const;
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, std::string_view text) const;
  std::string PathOf(const std::string& name) const { return folder_.path() + "/" + name; }

 private:
  TemporaryFolder folder_;
};
