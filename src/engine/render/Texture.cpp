/*
 * Holds pictures as rows of RGBA pixels, lowest row first, and makes them from a fill, a PNG or a
 * mesh. `DrawFromSvg` sizes a texture by its drawing and has `Rasterize` paint the mesh of the
 * same name, triangle by triangle, at twice the size before averaging it down. Render textures
 * stand in a locked registry from construction to destruction, so that `FitAllTo` can resize those
 * that follow the window.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <mutex>

#include "engine/content/Content.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/platform/Window.h"
#include "engine/render/Mesh.h"
#include "engine/render/svg/Drawing.h"

namespace engine {
namespace {

constexpr int channels = 4;
constexpr int largestDrawnSide = 2048;

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";

/// The compressed pixels of a PNG; nothing if a chunk claims more bytes than the file has.
std::optional<std::string> PackedPixelsOf(std::string_view png) {
  constexpr size_t headSize = 8, checksumSize = 4;
  std::string packed;
  // The signature is skipped without a look, so the caller must have checked it.
  for (png.remove_prefix(pngSignature.size()); !png.empty();) {
    if (png.size() < headSize + checksumSize) return std::nullopt;
    size_t length = 0;
    // The most significant byte comes first: 0, 0, 1, 2 gives 258. The cast keeps bytes above 127
    // from counting as negative.
    for (const char byte : png.substr(0, 4)) length = length << 8 | static_cast<uint8_t>(byte);
    // Compared by subtraction, which the check above keeps from wrapping round, so a huge length
    // can't overflow a sum.
    if (length > png.size() - headSize - checksumSize) return std::nullopt;
    if (png.substr(4, 4) == "IDAT") packed += png.substr(headSize, length);
    png.remove_prefix(headSize + length + checksumSize);
  }
  return packed;
}

/// The decoder believes any chunk length, and unpacks without limit.
bool UnpacksWithinItsSize(std::string_view png, Vec2i size) {
  constexpr size_t mostBytesPerPixel = 8;
  const std::optional<std::string> packed = PackedPixelsOf(png);
  // Eight bytes hold four 16-bit channels, the widest pixel a PNG has, and the extra column and
  // row leave space for the filter byte that begins each line. At 100 by 50 that makes 8 * 101 *
  // 51 = 41208 bytes; a stream that unpacks to more fails to decode.
  std::vector<char> room(mostBytesPerPixel * (size.x + 1) * (size.y + 1));
  return packed && stbi_zlib_decode_buffer(room.data(), static_cast<int>(room.size()), packed->data(),
                                           static_cast<int>(packed->size())) >= 0;
}

/// Where the triangle meets the level line at `y`: its least x, then its greatest.
Vec2 SpanAt(const std::array<Vec2, 3>& corners, float y) {
  Vec2 span(infinity, -infinity);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    // A corner on the line counts as below it, and a level edge is skipped before it could divide
    // by zero. For corners (0, 0), (4, 0), (0, 4) and y = 1, the other two edges give x = 3 and x
    // = 0, so the span is 0 to 3.
    if ((a.y > y) == (b.y > y)) continue;
    const float x = Lerp(a.x, b.x, InverseLerp(a.y, b.y, y));
    span = {std::min(span.x, x), std::max(span.y, x)};
  }
  return span;
}

void FillTriangle(Texture& texture, const std::array<Vec2, 3>& at, const std::array<Color, 3>& colors) {
  // A little off the centre, so that no sample lies on an edge that two triangles share.
  constexpr Vec2 sampleOffset(0.503f, 0.511f);
  // Twice the signed area. The weights below are divided by it, so the signs cancel and either
  // winding fills.
  const float area = Cross(at[1] - at[0], at[2] - at[0]);
  if (area == 0) return;
  const bool covers = colors[0] == colors[1] && colors[1] == colors[2] && colors[0].a == 1;
  const Vec2i size = texture.size();
  const auto [lowest, highest] = std::minmax({at[0].y, at[1].y, at[2].y});
  for (int y = std::max(FloorToInt(lowest), 0); y <= std::min(FloorToInt(highest), size.y - 1); ++y) {
    const Vec2 span = SpanAt(at, static_cast<float>(y) + sampleOffset.y) - sampleOffset.x;
    // Takes the pixels whose sample point lies in the span: 0 to 2.489, less 0.503, is -0.503 to
    // 1.986, so pixels 0 and 1, as the sample of pixel 2 is at 2.503.
    const int from = std::max(CeilToInt(span.x), 0), end = std::min(CeilToInt(span.y), size.x);
    if (covers && from < end) {
      std::ranges::fill(texture.EditPixels().subspan(y * size.x + from, end - from), Texture::ToPixel(colors[0]));
    }
    for (int x = from; x < end && !covers; ++x) {
      const Vec2 sample = Vec2(x, y) + sampleOffset;
      // The weights of the first two corners, each 1 at its own corner and 0 on the edge opposite;
      // the third gets what is left of 1.
      const float a = Cross(at[1] - sample, at[2] - sample) / area, b = Cross(at[2] - sample, at[0] - sample) / area;
      texture.BlendPixel({x, y}, colors[0] * a + colors[1] * b + colors[2] * (1 - a - b));
    }
  }
}

bool DrawFromSvg(Texture& texture, std::string_view name) {
  const std::string path = fmt::format("art/{}.svg", name);
  const std::optional<std::string> text = Content::ReadText(path);
  if (!text) return false;
  Problems problems(Content::LineOf(path, 1));
  // Read here for its frame and unit alone; the shapes come from the mesh asset of the same name.
  const svg::Drawing drawing = svg::ReadDrawing(*text, problems);
  const Vec2 size = glm::round(drawing.frame.size() * drawing.unit);
  texture.wrap = Texture::Wrap::Repeat;
  texture.Rasterize(*LoadAsset<Mesh>(name), glm::clamp(size, Vec2(1), Vec2(largestDrawnSide)));
  return true;
}

}  // namespace

void Texture::Describe(Type<Texture>& type) { type.Folder("textures").Provided(DrawFromSvg); }
ENGINE_ASSET(Texture);

Texture::Texture(Vec2i size, Color fill)
    : size_(glm::max(size, Vec2i(1))), pixels_(static_cast<size_t>(size_.x) * size_.y, ToPixel(fill)) {}

Color Texture::GetPixel(Vec2i at) const {
  if (pixels_.empty()) return Color::clear;
  // A place outside reads the nearest edge pixel, whereas `SetPixel` ignores it.
  at = glm::clamp(at, Vec2i(0), size_ - 1);
  const Vec4 pixel = Vec4(pixels_[at.y * size_.x + at.x]) / 255.f;
  return {pixel.r, pixel.g, pixel.b, pixel.a};
}

void Texture::SetPixel(Vec2i at, Color color) {
  if (pixels_.empty() || at != glm::clamp(at, Vec2i(0), size_ - 1)) return;
  EditPixels()[at.y * size_.x + at.x] = ToPixel(color);
}

void Texture::BlendPixel(Vec2i at, Color color) {
  const Color under = GetPixel(at);
  const float alpha = color.a + under.a * (1 - color.a);
  // Colours aren't premultiplied, so the upper one counts by its share of the joint alpha: 0.5
  // over 0.5 gives an alpha of 0.75 and a share of 2/3. A joint alpha of 0 would divide by zero,
  // so the pixel is left alone.
  if (alpha > 0) SetPixel(at, Lerp(under, color, color.a / alpha).WithAlpha(alpha));
}

std::span<Texture::Pixel> Texture::EditPixels() {
  changed_ = true;
  return pixels_;
}

void Texture::Rasterize(const Mesh& mesh, Vec2i size) {
  // Drawn at twice the size and averaged down, for smooth edges.
  Texture fine(size * 2);
  // From mesh units to fine pixels; the lower limit keeps a frame without width or height from
  // dividing by zero.
  const Vec2 scale = Vec2(fine.size()) / glm::max(mesh.frame.size(), Vec2(1e-6f));
  for (size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
    std::array<Vec2, 3> corners;
    std::array<Color, 3> colors;
    for (size_t k = 0; k < corners.size(); ++k) {
      const size_t i = mesh.triangles[first + k];
      const Vec2 shift = Mesh::shadowOffset * (i < mesh.lifts.size() ? mesh.lifts[i] : 0);
      corners[k] = (Vec2(mesh.vertices[i]) + shift - mesh.frame.min) * scale;
      if (i < mesh.colors.size()) colors[k] = mesh.colors[i];
    }
    FillTriangle(fine, corners, colors);
  }

  size_ = size;
  pixels_.assign(static_cast<size_t>(size.x) * size.y, Pixel(255, 255, 255, 0));
  changed_ = true;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Pixel (x, y) averages columns 2x and 2x + 1 of the fine rows 2y and 2y + 1.
      const Pixel* low = &fine.pixels_[size_t{2} * (y * fine.size_.x + x)];
      const Pixel* high = low + fine.size_.x;
      // Within a shape the four samples agree, and their average is any of them.
      if (low[0] == low[1] && low[0] == high[0] && low[0] == high[1]) {
        if (low[0].a > 0) pixels_[y * size.x + x] = low[0];
        continue;
      }
      glm::ivec4 sum(0);
      for (const Pixel& sample : {low[0], low[1], high[0], high[1]})
        sum += glm::ivec4(sample.r, sample.g, sample.b, 1) * int{sample.a};
      // Colours are weighted by alpha, so clear samples don't tint an edge: two opaque red ones
      // and two clear ones give full red at alpha 510 / 4 = 127.
      if (sum.a > 0) pixels_[y * size.x + x] = Pixel(glm::ivec3(sum) / sum.a, sum.a / 4);
    }
  }
}

std::vector<uint8_t> Texture::EncodePng() const {
  std::vector<uint8_t> png;
  if (pixels_.empty()) return png;
  const auto append = [](void* context, void* data, int size) {
    std::copy_n(static_cast<uint8_t*>(data), size, std::back_inserter(*static_cast<std::vector<uint8_t>*>(context)));
  };
  // Memory starts with the lowest row and a PNG with the top one; `DecodePng` flips the other way.
  stbi_flip_vertically_on_write(true);
  stbi_write_png_to_func(append, &png, size_.x, size_.y, channels, pixels_.data(), size_.x * channels);
  return png;
}

void Texture::SavePng(const std::string& path) const {
  const std::vector<uint8_t> png = EncodePng();
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Flushing brings out write errors that the buffer would still hide, and a file that didn't open
  // fails here too.
  if (!file.flush()) Fail("{} can't be written", path);
}

AssetPtr<Texture> Texture::DecodePng(std::span<const uint8_t> bytes, int longestSide) {
  const std::string_view png(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!png.starts_with(pngSignature)) return nullptr;
  Vec2i size;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) return nullptr;
  // The side limit must be tested first, since the other test sets aside memory in proportion to
  // the size that the header claims.
  if (std::max(size.x, size.y) > longestSide || !UnpacksWithinItsSize(png, size)) return nullptr;
  stbi_set_flip_vertically_on_load(true);
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, channels),
      stbi_image_free);
  if (!decoded) return nullptr;
  const auto texture = std::make_shared<Texture>(size);
  std::copy_n(reinterpret_cast<const Pixel*>(decoded.get()), texture->pixels_.size(), texture->pixels_.begin());
  return texture;
}

namespace {

/// Every render texture, so that those that fit the window can be found. A few live at a time.
struct RenderTextures {
  // Held for each use of `all`.
  std::mutex mutex;
  std::vector<RenderTexture*> all;
};

RenderTextures& Registry() {
  static RenderTextures registry;
  return registry;
}

void Register(RenderTexture* texture) {
  RenderTextures& registry = Registry();
  const std::scoped_lock lock(registry.mutex);
  registry.all.push_back(texture);
}

}  // namespace

void RenderTexture::Describe(Type<RenderTexture>& type) {
  type.Folder("textures")
      .Field("size", &RenderTexture::size_)
      .Field("samples", &RenderTexture::samples_)
      .Field("filter", &RenderTexture::filter)
      .Field("windowFit", &RenderTexture::windowFit_);
}
ENGINE_ASSET(RenderTexture);

RenderTexture::RenderTexture() { Register(this); }

RenderTexture::RenderTexture(Vec2i size, int samples, bool opaque) : samples_(samples), opaque_(opaque) {
  size_ = glm::max(size, Vec2i(1));
  Register(this);
}

// The registry goes by address, so a copy must be entered in its own right.
RenderTexture::RenderTexture(const RenderTexture& other)
    : Texture(other), samples_(other.samples_), opaque_(other.opaque_), windowFit_(other.windowFit_) {
  Register(this);
}

RenderTexture::~RenderTexture() {
  RenderTextures& registry = Registry();
  const std::scoped_lock lock(registry.mutex);
  std::erase(registry.all, this);
}

void RenderTexture::OnLoaded(Problems& problems) {
  if (windowFit_ != WindowFit::None) return FitTo(Window::Get().size());
  if (size_.x < 1 || size_.y < 1) problems.Add("a render texture needs a size, or to fit the window");
  size_ = glm::max(size_, Vec2i(1));
}

AssetPtr<RenderTexture> RenderTexture::FittingWindow(int samples, WindowFit fit) {
  // Made at the window's size from the start, as setting the field below resizes nothing.
  const auto texture = std::make_shared<RenderTexture>(Window::Get().size(), samples);
  texture->windowFit_ = fit;
  return texture;
}

void RenderTexture::FitAllTo(Vec2i windowSize) {
  RenderTextures& registry = Registry();
  // Held while the textures resize, so nothing called from here may make or destroy a render
  // texture: that would lock the same mutex again.
  const std::scoped_lock lock(registry.mutex);
  for (RenderTexture* texture : registry.all) texture->FitTo(windowSize);
}

void RenderTexture::SetWindowFit(WindowFit fit) {
  windowFit_ = fit;
  FitTo(Window::Get().size());
}

void RenderTexture::FitTo(Vec2i windowSize) {
  const Vec2i size = glm::max(windowSize, Vec2i(1));
  // With `WhenBothSidesChange`, one side that still matches is enough: 800 by 600 stays as it is
  // for a window of 800 by 700, but is resized for 1024 by 768.
  const bool fits =
      windowFit_ == WindowFit::WhenBothSidesChange ? size_.x == size.x || size_.y == size.y : size_ == size;
  if (windowFit_ != WindowFit::None && !fits) Resize(size);
}

void RenderTexture::Resize(Vec2i size) {
  size_ = glm::max(size, Vec2i(1));
  // The drawing thread makes its buffers anew for a texture it hasn't seen.
  gpu_ = nullptr;
  changed_ = true;
}

}  // namespace engine
