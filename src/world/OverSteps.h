#pragma once

#include "engine/scene/Sequence.h"
#include "engine/scene/Time.h"

/// Calls `apply` once a physics step with t rising from 0. Unlike `engine::Over`, it stops short of 1.
inline engine::Sequence OverSteps(float seconds, engine::Callback<void(float)> apply) {
  for (float time = 0; time < seconds; time += engine::Time::step()) {
    apply(time / seconds);
    co_await engine::NextPhysicsStep;
  }
}
