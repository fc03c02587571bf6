/*
 * Two camera effects that redraw the picture through a material, and copy it unchanged when they
 * are switched off. The first makes a small soft copy, then lets a last pass mix it with the sharp
 * source.
 */
#include "geometry/effects/CameraEffects.h"

#include "engine/content/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "geometry/effects/Blur.h"

using namespace engine;

void SmoothBlurEffect::Describe(Type<SmoothBlurEffect>& type) {
  type.Required("material", &SmoothBlurEffect::material)
      .Field("downsample", &SmoothBlurEffect::downsample)
      .Field("blurSize", &SmoothBlurEffect::blurSize)
      .Field("multiplyMix", &SmoothBlurEffect::multiplyMix);
}
ENGINE_COMPONENT(SmoothBlurEffect);

void SmoothBlurEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  constexpr int mixingPass = 3;
  if (downsample <= 0) return Graphics::Blit(source, destination);
  AssetPtr<RenderTexture> soft;
  if (blurSize != 0) {
    soft = Bobolulu::ColourProbe::Blur::Shrunk(*material, source, downsample, blurSize);
    // The blur passes read their spread from the same parameter, so the mix can only be set once
    // they are done.
    material->SetVector("_Parameter", {multiplyMix, 0, 0, 0});
  } else {
    // Here downsample divides the size instead of counting halvings: at 3, a width of 1920 becomes
    // 640, not 240.
    soft = Graphics::Temporary(glm::max(source.size() / downsample, Vec2i(1)));
    Graphics::Blit(source, *soft);
  }
  material->SetTexture("_SecondaryTex", soft);
  Graphics::Blit(source, destination, material.get(), mixingPass);
  // Stops the material from holding on to the temporary picture after the frame.
  material->SetTexture("_SecondaryTex", nullptr);
}

namespace Bobolulu {

void BoboVR::Describe(Type<BoboVR>& type) {
  type.Field("Intensity", &BoboVR::Intensity).Required("Material", &BoboVR::Material);
}
ENGINE_COMPONENT(BoboVR);

void BoboVR::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  if (Intensity == 0) return Graphics::Blit(source, destination);
  Material->SetFloat("_Intensity", Intensity);
  Graphics::Blit(source, destination, Material.get());
}

}  // namespace Bobolulu
