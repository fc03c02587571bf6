/*
 * Keeps a drawing in a texture that brush stamps are blended into, and stores it as a PNG in
 * Base64 text. Initialise has to come first, since it creates the texture that the other methods
 * read and write; OnStart calls it before it lets the action module launch the area. Load and
 * ResetCanvas both fill the canvas through Cover, which stretches a picture to the canvas size, so
 * a stored drawing of another size still fits. Painting changes the texture alone until Save is
 * called.
 */
#include "geometry/DrawingArea.h"

#include "characters/interaction/ActionModule.h"
#include "core/persistence/DataManager.h"
#include "engine/base/Base64.h"
#include "engine/content/Type.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace Bobolulu::Drawing {
namespace {

constexpr int longestStoredSide = 1024;
constexpr size_t longestStoredText = 8 << 20;

/// The picture's pixel at a point from (0, 0), bottom left, to (1, 1).
Color Sample(const Texture& picture, Vec2 point) { return picture.GetPixel(Vec2i(point * Vec2(picture.size()))); }

/// The picture's pixel under a pixel of a canvas that it is stretched over.
Color Under(const Texture& picture, Vec2i pixel, Vec2i canvasSize) {
  // The half aims at the pixel's centre: on a canvas 150 wide, pixel 0 samples at 0.5/150 and
  // pixel 149 at 149.5/150, so the point stays below 1.
  return Sample(picture, (Vec2(pixel) + 0.5f) / Vec2(canvasSize));
}

}  // namespace

void DrawingArea::Describe(Type<DrawingArea>& type) {
  type.Field("PixelSize", &DrawingArea::PixelSize)
      .Required("EmptyTexture", &DrawingArea::EmptyTexture)
      .Required("canvasRenderer", &DrawingArea::canvasRenderer)
      .Field("Brushes", &DrawingArea::Brushes)
      .Field("BrushIndex", &DrawingArea::BrushIndex)
      .Field("actionModule", &DrawingArea::actionModule)
      .Field("brushSize_CanvasPixel", &DrawingArea::brushSize_CanvasPixel)
      .Field("Colors", &DrawingArea::Colors)
      .Field("CompareThreshold", &DrawingArea::CompareThreshold)
      .Field("DebugPosition", &DrawingArea::DebugPosition)
      .Action("Clear", &DrawingArea::Clear);
}
ENGINE_COMPONENT(DrawingArea);

void DrawingArea::OnStart() {
  Initialise();
  if (actionModule) actionModule->Event_Activation.Add(this, &DrawingArea::Launch);
}

void DrawingArea::Initialise() {
  Texture = std::make_shared<engine::Texture>(PixelSize);
  Texture->filter = engine::Texture::Filter::Point;
  Material = canvasRenderer->OwnMaterial();
  Material->texture = Texture;
  if (!Load()) ResetCanvas();
}

bool DrawingArea::Load() {
  const auto text = DataManager::Get<std::string>(object().name());
  if (text.empty()) return false;
  // The length is checked first, so that an oversized text is never decoded. Too long a text, bad
  // Base64 and an unreadable PNG all end in a null picture and share the warning below.
  const std::optional<Bytes> png = text.size() <= longestStoredText ? FromBase64(text) : std::nullopt;
  const auto picture = png ? engine::Texture::DecodePng(*png, longestStoredSide) : nullptr;
  if (!picture) {
    Log::Warning("The saved drawing '{}' is damaged, and is shown blank.", object().name());
    return false;
  }
  Cover(*picture);
  return true;
}

void DrawingArea::Save() const { DataManager::Set<std::string>(object().name(), ToBase64(Texture->EncodePng())); }

void DrawingArea::Clear() {
  DataManager::Remove(object().name());
  ResetCanvas();
}

void DrawingArea::ResetCanvas() { Cover(*EmptyTexture); }

void DrawingArea::Cover(const engine::Texture& picture) {
  const Vec2i size = Texture->size();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) Texture->SetPixel({x, y}, Under(picture, {x, y}, size));
  }
}

bool DrawingArea::IsEmpty() const {
  const Vec2i size = Texture->size();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // The blank picture is sampled just as ResetCanvas does it, so an untouched canvas matches
      // pixel by pixel. With a threshold of 0.05, one channel that is off by 0.2 gives 0.04 and
      // passes as blank, while 0.3 gives 0.09 and doesn't.
      const Color difference = Texture->GetPixel({x, y}) - Under(*EmptyTexture, {x, y}, size);
      if (SqrLength(Vec3(difference.vec())) > CompareThreshold) return false;
    }
  }
  return true;
}

void DrawingArea::DrawPixelSpace(Vec2 position, int brushIndex, int pixelHeight, Color colour) {
  const engine::Texture& brush = *Brushes.at(brushIndex);
  const auto height = static_cast<float>(pixelHeight);
  // Keeps the brush's proportions: a brush of 32 by 16 at height 4 is stamped 8 wide.
  const float width = Round(static_cast<float>(brush.size().x) / static_cast<float>(brush.size().y) * height);
  // Texture rows count from the bottom, so y is flipped: 10 from the top of a canvas 150 high
  // becomes 140.
  const Rect stamp = Rect::Around({position.x, static_cast<float>(Texture->size().y) - position.y}, {width, height});
  // A pixel is painted if its centre lies in the stamp.
  const auto pixelFrom = [&](Vec2 corner) {
    // Rounds to the first pixel whose centre is at or past the corner. A stamp from 2.5 to 6.5
    // gives 2 and 6, and paints pixels 2 to 5. The clamp leaves an empty range for a stamp that is
    // wholly off the canvas.
    return Vec2i(glm::clamp(glm::ceil(corner - 0.5f), Vec2(0), Vec2(Texture->size())));
  };
  const Vec2i first = pixelFrom(stamp.min), end = pixelFrom(stamp.max);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      Texture->BlendPixel({x, y}, Sample(brush, (Vec2(x, y) + 0.5f - stamp.min) / stamp.size()) * colour);
    }
  }
}

void DrawingArea::DrawNormalisedSpace(Vec2 position, int brushIndex, int pixelHeight, Color colour) {
  DrawPixelSpace(position * Vec2(Texture->size()), brushIndex, pixelHeight, colour);
}

void DrawingArea::DrawDebug() { DrawPixelSpace(DebugPosition, 0, Brushes.at(0)->size().y, Color::white); }

}  // namespace Bobolulu::Drawing
