#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;
class Painter;

/// Drawing as a whole. Without a display nothing here draws, and nothing fails.
namespace Graphics {

bool available();
/// Raised after the cameras for every picture, to paint the interface in screen pixels.
Signal<Painter&>& onOverlay();
/// While drawing: how far the picture lies between the previous game frame (0) and the latest (1).
float blend();

/// Covers `destination` with `source` through the material, whose shader sees `pass` as `_Pass`.
void Blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr, int pass = 0);
/// A target from a pool, to which it returns when the last pointer to it goes.
AssetPtr<RenderTexture> Temporary(Vec2i size, int samples = 1);
Texture Read(const RenderTexture& source);

/// Draws the latest frame at the window's size. These two throw without a display.
Texture Capture(float blend = 1);
void SaveScreenshot(const std::string& pngPath);
/// Of the latest picture.
int drawCalls();

}  // namespace Graphics
}  // namespace engine
