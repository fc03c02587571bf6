#pragma once

#include "engine/scene/System.h"

namespace engine {

/// The state behind `Time`. It sums in double, so that hours of play don't coarsen the steps.
class Clock : public System {
 public:
  void AdvanceFrame();
  /// Enters the next physics step if one is due in this frame.
  bool TryEnterStep();
  void LeaveStep() { inStep = false; }

  double frameTime = 0;
  double unscaledTime = 0;
  double stepTime = 0;
  float delta = 0;
  float step = 0.02f;
  float scale = 1;
  int frame = 0;
  bool inStep = false;
};

}  // namespace engine
