/*
 * Keeps scaled and unscaled time, moved on by a fixed frame length, and lets physics steps catch
 * up with scaled time. Inside a step, the delta and now getters answer for the step instead of the
 * frame.
 */
#include "engine/scene/Time.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Clock.h"

namespace engine {
namespace {

Clock& TheClock() { return System::Get<Clock>(); }

}  // namespace

ENGINE_SYSTEM(Clock);

void Clock::AdvanceFrame() {
  ++frame;
  delta = Time::frameLength * scale;
  frameTime += delta;
  unscaledTime += Time::frameLength;
}

bool Clock::TryEnterStep() {
  // With steps of 0.02 s, a first frame ending at 0.0167 has none and the second, at 0.0333, has
  // one. The test of `delta` keeps a paused frame free of steps even if the step was just
  // shortened.
  if (delta == 0 || stepTime + step > frameTime) return false;
  stepTime += step;
  return inStep = true;
}

float Time::delta() { return inStep() ? step() : TheClock().delta; }
float Time::unscaledDelta() { return inStep() ? step() : frameLength; }
float Time::now() { return static_cast<float>(inStep() ? TheClock().stepTime : TheClock().frameTime); }
float Time::unscaledNow() { return static_cast<float>(TheClock().unscaledTime); }
int Time::frame() { return TheClock().frame; }
float Time::step() { return TheClock().step; }
bool Time::inStep() { return TheClock().inStep; }
float Time::scale() { return TheClock().scale; }

float Time::stepFraction() { return Clamp01(static_cast<float>(TheClock().frameTime - TheClock().stepTime) / step()); }

void Time::SetStep(float seconds) {
  constexpr float shortestStep = 1e-4f;
  if (!std::isfinite(seconds)) Fail("a physics step can't last {} seconds", seconds);
  // A step of 0 would never bring `stepTime` past `frameTime`, so steps would be granted without
  // end.
  TheClock().step = std::max(seconds, shortestStep);
}

void Time::SetScale(float scale) {
  // Written as a negation so that NaN is refused too.
  if (!(scale >= 0 && scale <= 100)) Fail("the time scale can't be {}", scale);
  TheClock().scale = scale;
}

}  // namespace engine
