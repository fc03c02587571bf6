#pragma once

#include "engine/scene/Component.h"

// Animations over time that `engine::Over` doesn't cover: by hand from a per-frame call, or in physics steps.

/// One frame of an animation that is stepped by hand. It returns the share that was over before this frame, so that
/// the first frame shows exactly 0 and the last exactly 1, and then adds `step` to `elapsed`.
inline float StepTween(float& elapsed, float duration, float step) {
  if (elapsed >= duration) return 1;
  const float t = elapsed / duration;
  elapsed += step;
  return t;
}

/// Calls `apply` once a physics step with t rising to exactly 1, and waits for each of those steps.
engine::Sequence OverPhysicsSteps(float seconds, engine::Callback<void(float)> apply);
/// The same with t rising from 0 and stopping short of 1, for callers that set the end themselves.
engine::Sequence OverSteps(float seconds, engine::Callback<void(float)> apply);
