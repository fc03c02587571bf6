#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A broken expectation in game code. The engine catches it at the edge of the callback or sequence, logs a fault
/// and goes on.
class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Content that the game can't use, with its errors one a line. No callback's edge catches it: it ends the run, since
/// no component could go on with what is missing.
class BrokenContent : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw GameError(fmt::vformat(format, fmt::make_format_args(args...)));
}

namespace Log {

/// Only a fault fails a test or a headless run.
enum class Level { Info, Warning, Error, Fault };

void Write(Level level, std::string_view text);
int faultCount();

using Sink = std::function<void(Level, std::string_view)>;
/// Takes the lines in place of stderr, until an empty sink is set.
void SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
}  // namespace engine
