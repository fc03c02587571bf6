/*
 * Draws the camera's picture through the `colorBlind` shader, choosing the variant by the mode's
 * number.
 */
#include "characters/camera/ColorBlindFilter.h"

#include "engine/content/Type.h"
#include "engine/render/Graphics.h"

using namespace engine;

void ColorBlindFilter::Describe(Type<ColorBlindFilter>& type) { type.Field("mode", &ColorBlindFilter::mode); }
ENGINE_COMPONENT(ColorBlindFilter);

void ColorBlindFilter::OnCreate() { material_.shader = LoadAsset<Shader>("colorBlind"); }

// The order of the enum matters: `Normal` is passed as 0 and `Achromatopsia` as 4.
void ColorBlindFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  Graphics::Blit(source, destination, &material_, static_cast<int>(mode));
}
