/*
 * Passes drawing calls on to the one Screen that System holds and to its Gpu, whose pointer is
 * null without a display. Blit, Read and drawCalls test for that and do without, while Capture
 * goes through RequireGpu and fails.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

Screen& TheScreen() { return System::Get<Screen>(); }

Gpu& RequireGpu() {
  if (!Graphics::available()) Fail("there is nothing to draw with in a run without a display");
  return *TheScreen().gpu();
}

}  // namespace

bool Graphics::available() { return TheScreen().gpu() != nullptr; }

Signal<Painter&>& Graphics::onOverlay() { return TheScreen().onOverlay; }

float Graphics::blend() { return TheScreen().blend; }

void Graphics::Blit(const Texture& source, RenderTexture& destination, const Material* material, int pass) {
  if (!available()) return;
  // A copy, so that the caller's material keeps its own blend mode.
  Material replacing = material ? *material : Material();
  replacing.blend = Material::Blend::Replace;
  // The pass stays set on the shared Gpu, so it goes back to 0 after the fill, or later draws
  // would inherit it.
  RequireGpu().pass = pass;
  TheScreen().DrawFlat(destination, [&](Painter& painter) {
    painter.Fill({Vec2(0), destination.size()}, Color::white, &replacing, &source);
  });
  RequireGpu().pass = 0;
}

AssetPtr<RenderTexture> Graphics::Temporary(Vec2i size, int samples) { return TheScreen().Temporary(size, samples); }

Texture Graphics::Read(const RenderTexture& source) {
  return available() ? RequireGpu().Read(source) : Texture(source.size());
}

// RequireGpu() is evaluated before its argument, so without a display this fails before
// DrawPicture runs.
Texture Graphics::Capture(float blend) { return RequireGpu().Read(TheScreen().DrawPicture(blend)); }

void Graphics::SaveScreenshot(const std::string& pngPath) { Capture().SavePng(pngPath); }

int Graphics::drawCalls() { return available() ? RequireGpu().drawCalls : 0; }

}  // namespace engine
