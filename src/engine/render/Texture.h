#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {

class Mesh;
struct GpuTexture;

/// An RGBA picture in memory, bottom row first. By name it is the SVG of that name, one pixel to an SVG unit.
class Texture : public Asset {
 public:
  enum class Filter { Bilinear, Point };
  enum class Wrap { Clamp, Repeat };
  using Pixel = glm::u8vec4;

  static void Describe(Type<Texture>& type);
  /// Inline, since the painter asks it for every change of colour.
  static Pixel ToPixel(Color color) {
    const auto byte = [](float channel) {
      return static_cast<uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  /// Null if the bytes are not a PNG, or one with a longer side.
  static AssetPtr<Texture> DecodePng(std::span<const uint8_t> bytes, int longestSide = 4096);

  Texture() = default;
  explicit Texture(Vec2i size, Color fill = Color::clear);

  Vec2i size() const { return size_; }
  /// Coordinates outside the picture read its nearest edge, and write nothing.
  Color GetPixel(Vec2i at) const;
  void SetPixel(Vec2i at, Color color);
  /// Lays a colour over the pixel by its alpha.
  void BlendPixel(Vec2i at, Color color);
  std::span<const Pixel> pixels() const { return pixels_; }
  /// For writing many; ask again before each change.
  std::span<Pixel> EditPixels();
  /// Replaces the picture by the mesh's `frame` at that size.
  void Rasterize(const Mesh& mesh, Vec2i size);
  std::vector<uint8_t> EncodePng() const;
  /// Throws if the file can't be written.
  void SavePng(const std::string& path) const;

  Filter filter = Filter::Bilinear;
  Wrap wrap = Wrap::Clamp;  ///< One made from an SVG repeats.

 protected:
  friend class Gpu;

  Vec2i size_{0};
  std::vector<Pixel> pixels_;
  mutable std::shared_ptr<GpuTexture> gpu_;
  mutable bool changed_ = true;
};

/// A picture that cameras and `Graphics::Blit` draw into. It has no pixels in memory. With `filter: Point` each of its
/// pixels stays a sharp square wherever it is shown, which suits pixel art drawn at the picture's own size.
///
/// One that fits the window takes the window's size in pixels when it is made, and again from the frame in which the
/// window's size changes, before anything is drawn into it; what it held is then lost. A camera that draws into it,
/// and a material that shows it, keep it: it stays the same texture, so a view of the whole screen kept in it can be
/// shown over the screen at any size. With or without a display it follows the same sizes.
class RenderTexture : public Texture {
 public:
  enum class WindowFit {
    None,
    Always,
    /// Left as it is while either side still matches the window's.
    WhenBothSidesChange,
  };

  static void Describe(Type<RenderTexture>& type);
  /// One of the window's size that follows it.
  static AssetPtr<RenderTexture> FittingWindow(int samples = 1, WindowFit fit = WindowFit::Always);
  /// Gives those that fit the window its size, if they need it.
  static void FitAllTo(Vec2i windowSize);

  RenderTexture();
  /// An opaque one keeps no alpha, and reads back as fully opaque.
  explicit RenderTexture(Vec2i size, int samples = 1, bool opaque = false);
  RenderTexture(const RenderTexture& other);
  RenderTexture& operator=(const RenderTexture&) = delete;
  ~RenderTexture() override;

  int samples() const { return samples_; }
  bool opaque() const { return opaque_; }
  WindowFit windowFit() const { return windowFit_; }
  void SetWindowFit(WindowFit fit);
  /// Drops what it holds, even at the same size.
  void Resize(Vec2i size);

 private:
  void OnLoaded(Problems& problems) override;
  void FitTo(Vec2i windowSize);

  int samples_ = 1;
  bool opaque_ = false;
  WindowFit windowFit_ = WindowFit::None;
};

}  // namespace engine
