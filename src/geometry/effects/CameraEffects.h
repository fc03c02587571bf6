#pragma once

#include "engine/render/Camera.h"

namespace engine {
class Material;
}

/// Mixes a blurred copy into its camera's picture.
class SmoothBlurEffect : public engine::Component, public engine::CameraEffect {
 public:
  static void Describe(engine::Type<SmoothBlurEffect>& type);

  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  engine::AssetPtr<engine::Material> material;
  int downsample = 2;  ///< 0 switches it off.
  float blurSize = 3;
  float multiplyMix = 0.75f;
};

namespace Bobolulu {

/// Draws its camera's picture through a material while `Intensity` isn't 0.
class BoboVR : public engine::Component, public engine::CameraEffect {
 public:
  static void Describe(engine::Type<BoboVR>& type);

  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  float Intensity = 0;
  engine::AssetPtr<engine::Material> Material;
};

}  // namespace Bobolulu
