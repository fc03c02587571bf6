#pragma once

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"

enum class RumbleType { LEFT = 0, RIGHT = 1, BOTH = 3 };

/// The shape of a vibration. Whoever plays it chooses how long it lasts.
class RumbleAsset : public engine::Asset {
 public:
  struct DefaultGamePadRumble {
    static void Describe(engine::Type<DefaultGamePadRumble>& type);
    float GetForceAtTime(float time) const { return Force * curve.Evaluate(time); }

    bool ShouldRumble = true;
    RumbleType Motors = RumbleType::LEFT;
    float Force = 1;
    engine::Curve curve = engine::Curve::Constant(1);
    float loop_timeSample = 1;  ///< The curve's period in a loop, in seconds.
  };

  /// Used in place of the other on the handheld console.
  struct SwitchGamePadRumble {
    static void Describe(engine::Type<SwitchGamePadRumble>& type);
    float GetForceAtTime(float time) const { return amplitudeLow * curve.Evaluate(time); }

    bool ShouldRumble = true;
    RumbleType motors = RumbleType::LEFT;
    float amplitudeLow = 1;
    engine::Curve curve = engine::Curve::Constant(1);
    float loop_timeSample = 1;
  };

  static void Describe(engine::Type<RumbleAsset>& type);

  DefaultGamePadRumble Rumble_ClassicGamepad;
  SwitchGamePadRumble Rumble_SWITCH;
};
