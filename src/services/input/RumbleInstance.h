#pragma once

#include <memory>

#include "services/input/RumbleAsset.h"

namespace Bobolulu::Rumble {

/// One request to vibrate, in scaled time. Callers hold it as a `std::shared_ptr`.
class RumbleInstance {
 public:
  /// An infinite duration makes a loop.
  RumbleInstance(engine::AssetPtr<RumbleAsset> asset, float duration);

  void Stop();
  bool IsRumbling() const;
  bool HasEnded() const;
  float GetNormalisedTime() const;
  /// Raises the strength of each motor (x left, y right) that this request drives harder.
  void CompareStrength(engine::Vec2& currentStrength) const;

  engine::AssetPtr<RumbleAsset> Asset;
  float Duration;
  bool isLooping;
  float StartTime;
  float EndTime;
  float multiplier = 1;
};

}  // namespace Bobolulu::Rumble
