#pragma once

#include "engine/input/InputActions.h"
#include "services/input/InputWorld.h"

namespace engine {
class Sprite;
}

/// One half of one action. In content: `Jump`, or `{Input: Horizontal, Pole: Negative}`.
struct InputStruct {
  static void Describe(engine::Type<InputStruct>& type);

  bool GetButtonDown(int PlayerID) const;
  /// The whole axis, whatever the pole.
  float GetAxis(int PlayerID) const;
  /// The glyph on that player's active controller, or null.
  engine::AssetPtr<engine::Sprite> GetSprite(int PlayerID) const;

  InputWorld Input = InputWorld::Horizontal;
  engine::Pole Pole = engine::Pole::Positive;
};
