/*
 * Hands each line to the sink, or to stderr when none is set; a fault is counted first, so the
 * count holds whatever the sink does.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>

namespace engine::Log {
namespace {

Sink currentSink;
int faults = 0;

}  // namespace

void Write(Level level, std::string_view text) {
  if (level == Level::Fault) ++faults;
  if (currentSink) return currentSink(level, text);
  constexpr std::array labels{"info", "warning", "error", "fault"};
  std::fputs(fmt::format("[{}] {}\n", labels[static_cast<int>(level)], text).c_str(), stderr);
}

int faultCount() { return faults; }

void SetSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace engine::Log
