#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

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

  /// While one lives, what this thread reports is kept in it, for the game's thread to report later.
  class Held {
   public:
    Held();
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    std::vector<std::pair<SourceLine, std::string>> Take() { return std::move(held_); }

   private:
    friend class Problems;
    std::vector<std::pair<SourceLine, std::string>> held_;
    Held* outer_;
  };

 private:
  static void Report(SourceLine where, const std::string& message);

  SourceLine where_;
};

}  // namespace engine
