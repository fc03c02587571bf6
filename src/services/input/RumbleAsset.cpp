#include "services/input/RumbleAsset.h"

#include "engine/content/Type.h"

void RumbleAsset::DefaultGamePadRumble::Describe(engine::Type<DefaultGamePadRumble>& type) {
  using Self = DefaultGamePadRumble;
  type.Field("ShouldRumble", &Self::ShouldRumble)
      .Field("Motors", &Self::Motors)
      .Field("Force", &Self::Force)
      .Field("curve", &Self::curve)
      .Field("loop_timeSample", &Self::loop_timeSample);
}

void RumbleAsset::SwitchGamePadRumble::Describe(engine::Type<SwitchGamePadRumble>& type) {
  using Self = SwitchGamePadRumble;
  type.Field("ShouldRumble", &Self::ShouldRumble)
      .Field("motors", &Self::motors)
      .Field("amplitudeLow", &Self::amplitudeLow)
      .Field("curve", &Self::curve)
      .Field("loop_timeSample", &Self::loop_timeSample);
}

void RumbleAsset::Describe(engine::Type<RumbleAsset>& type) {
  type.Field("Rumble_ClassicGamepad", &RumbleAsset::Rumble_ClassicGamepad)
      .Field("Rumble_SWITCH", &RumbleAsset::Rumble_SWITCH);
}
ENGINE_ASSET(RumbleAsset);
