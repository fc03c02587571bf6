/*
 * Blurs a picture by drawing it through three material passes in a row, each reading the result of
 * the one before.
 */
#include "geometry/effects/Blur.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

using namespace engine;

namespace Bobolulu::ColourProbe::Blur {

AssetPtr<RenderTexture> Shrunk(Material& material, RenderTexture& source, int downsample, float blurSize) {
  // Keeps the shift below the width of an int; 32 wraps round to 0.
  const int halvings = downsample & 31;
  // The spread shrinks with the picture: 3 at two halvings becomes 0.75.
  const float spread = std::ldexp(blurSize, -halvings);
  material.SetVector("_Parameter", {spread, -spread, 0, 0});
  source.filter = Texture::Filter::Bilinear;
  AssetPtr<RenderTexture> picture;
  for (int pass = 0; pass < 3; ++pass) {
    const AssetPtr<RenderTexture> next = Graphics::Temporary(glm::max(source.size() >> halvings, Vec2i(1)));
    Graphics::Blit(picture ? *picture : source, *next, &material, pass);
    picture = next;
  }
  return picture;
}

void Apply(Material& material, RenderTexture& source, RenderTexture& destination, int downsample, float blurSize) {
  Graphics::Blit(*Shrunk(material, source, downsample, blurSize), destination);
}

}  // namespace Bobolulu::ColourProbe::Blur
