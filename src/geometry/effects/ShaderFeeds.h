#pragma once

#include "engine/scene/Component.h"

/// Switches the x-ray view, which is global and outlasts the scene.
class XRayToggler : public engine::Component {
 public:
  static void Describe(engine::Type<XRayToggler>& type);

  void SwitchOn();
  void SwitchOff();
  /// On and off for ever, five seconds each; it leaves the radius alone.
  engine::Sequence _Blink();

  float XRayRadius = 5;
};

/// Makes the materials that give way to the player give way to this object.
class Grass : public engine::Component {
 private:
  void OnUpdate() override;
};
