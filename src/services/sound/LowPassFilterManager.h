#pragma once

#include "engine/scene/Component.h"

namespace engine {
class LowPassFilter;
}

/// Glides a low-pass filter between muffled (on) and open (off).
class LowPassFilterManager : public engine::Component {
 public:
  static void Describe(engine::Type<LowPassFilterManager>& type);

  void Set(bool shouldBeOn, float fadeDuration);

  engine::Ref<engine::LowPassFilter> filter;
  bool isOn = false;
  float minValue = 0;  ///< The cut-off when on, in hertz.
  float maxValue = 22000;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnUpdate() override;
  float target() const { return isOn ? minValue : maxValue; }

  float valueOnStart = 0;
  float duration = 5;
  float CurrentTime = 0;
};
