#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

enum class ColorBlindMode { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

/// Shows a camera's picture as someone with a kind of colour blindness sees it.
class ColorBlindFilter : public engine::Component, public engine::CameraEffect {
 public:
  static void Describe(engine::Type<ColorBlindFilter>& type);

  ColorBlindMode mode = ColorBlindMode::Normal;

 private:
  void OnCreate() override;
  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  engine::Material material_;
};
