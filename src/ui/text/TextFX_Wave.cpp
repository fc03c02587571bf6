/*
 * Each frame, gives every character of a text a vertical offset taken from a sine of the time, and
 * drops the offsets when it is disabled.
 */
#include "ui/text/TextFX_Wave.h"

#include "engine/content/Type.h"
#include "engine/text/TextBlock.h"

using namespace engine;

void TextFX_Wave::Describe(Type<TextFX_Wave>& type) {
  type.Required("m_TextComponent", &TextFX_Wave::m_TextComponent)
      .Field("SpeedMultiplier", &TextFX_Wave::SpeedMultiplier)
      .Field("sinDelay", &TextFX_Wave::sinDelay)
      .Field("sinAdd", &TextFX_Wave::sinAdd);
}
ENGINE_COMPONENT(TextFX_Wave);

void TextFX_Wave::OnAfterFrame() {
  std::vector<Vec2>& offsets = m_TextComponent->characterOffsets;
  offsets.resize(m_TextComponent->characterCount());
  for (size_t i = 0; i < offsets.size(); ++i) {
    // The default delay of 7 radians is one full turn plus about 0.72, so neighbours are only 0.72
    // apart in phase.
    offsets[i] = {0, sinAdd * std::sin(Time::now() * SpeedMultiplier + sinDelay * static_cast<float>(i))};
  }
}

void TextFX_Wave::OnDisabled() {
  if (m_TextComponent) m_TextComponent->characterOffsets.clear();
}
