/*
 * Coroutines that call back once a physics step; they differ in whether time advances before or
 * after the call. With 0 seconds neither calls back.
 */
#include "services/util/Tween.h"

using namespace engine;

Sequence OverPhysicsSteps(float seconds, Callback<void(float)> apply) {
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::step();
    // For 0.05 seconds in steps of 0.02 this gives 0.4, 0.8 and 1, the last cut from 1.2.
    apply(Clamp01(elapsed / seconds));
    co_await NextPhysicsStep;
  }
}

Sequence OverSteps(float seconds, Callback<void(float)> apply) {
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::step()) {
    apply(elapsed / seconds);
    co_await NextPhysicsStep;
  }
}
