#include "app/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/platform/Window.h"
#include "engine/scene/Time.h"

namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds frameLength(engine::Time::frameLength);
/// After a stall, such as a load or a dragged window, the game goes on rather than racing to catch up.
constexpr Seconds mostToCatchUp = 5 * frameLength;
/// For displays that don't hold the loop back themselves.
constexpr int highestPictureRate = 240;

Seconds ShortestPicture() {
  const int wanted = engine::Window::Get().targetFrameRate;
  return Seconds(1.0 / (wanted > 0 ? wanted : highestPictureRate));
}

}  // namespace

void PlayInRealTime(engine::Engine& game, const engine::Callback<bool()>& runFrame) {
  WallClock::time_point previous = WallClock::now();
  Seconds owed = frameLength;
  while (!game.quitRequested()) {
    const WallClock::time_point now = WallClock::now();
    owed = std::min<Seconds>(owed + (now - std::exchange(previous, now)), mostToCatchUp);
    game.PumpEvents();
    for (; owed >= frameLength; owed -= frameLength) {
      if (!runFrame()) return;
    }
    // A hidden or minimised window shows nothing, so the game plays on without drawing, at the pace of its frames.
    if (engine::Window::Get().isSeen()) {
      game.onDraw.Raise(static_cast<float>(owed / frameLength));
      std::this_thread::sleep_until(now + ShortestPicture());
    } else {
      std::this_thread::sleep_until(now + frameLength);
    }
  }
}
