#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/content/Node.h"

namespace engine {

/// Where content errors are reported. Each comes out as "file:line: message", and loading goes on to find the rest.
class Problems {
 public:
  /// `where` is the thing being loaded or validated.
  explicit Problems(SourceLine where) : where_(where) {}

  template <class... Args>
  void Add(fmt::format_string<Args...> format, Args&&... args) {
    Report(where_, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void At(SourceLine where, fmt::format_string<Args...> format, Args&&... args) {
    Report(where, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  SourceLine where() const { return where_; }

 private:
  static void Report(SourceLine where, const std::string& message);

  SourceLine where_;
};

}  // namespace engine
