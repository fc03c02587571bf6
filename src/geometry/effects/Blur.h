#pragma once

#include "engine/content/Asset.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

/// The material's passes 0 to 2 shrink, blur upright and blur sideways, as shaders/blur.glsl does.
namespace Bobolulu::ColourProbe::Blur {

/// A blurred copy, halved in size `downsample` times.
engine::AssetPtr<engine::RenderTexture> Shrunk(engine::Material& material, engine::RenderTexture& source,
                                               int downsample, float blurSize);
void Apply(engine::Material& material, engine::RenderTexture& source, engine::RenderTexture& destination,
           int downsample, float blurSize);

}  // namespace Bobolulu::ColourProbe::Blur
