#pragma once

/// One frame of an animation that is stepped by hand. It returns the share that was over before this frame, so that
/// the first frame shows exactly 0 and the last exactly 1, and then adds `step` to `elapsed`.
inline float StepTween(float& elapsed, float duration, float step) {
  if (elapsed >= duration) return 1;
  const float t = elapsed / duration;
  elapsed += step;
  return t;
}
