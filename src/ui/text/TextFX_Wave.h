#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextBlock;
}

/// Makes a text's letters bob while it is enabled.
class TextFX_Wave : public engine::Component {
 public:
  static void Describe(engine::Type<TextFX_Wave>& type);

  engine::Ref<engine::TextBlock> m_TextComponent;
  float SpeedMultiplier = 15;
  float sinDelay = 7;   ///< Radians from one letter to the next.
  float sinAdd = 2.5f;  ///< How far a letter swings.

 private:
  void OnAfterFrame() override;
  void OnDisabled() override;
};
