// The commands that the game's thread records for the drawing thread, and the GL objects they work on.

#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Gpu.h"

namespace engine {

struct GpuNames {
  std::vector<GLuint> textures, framebuffers, renderbuffers, programs;
};

/// GL names whose owners are gone. Owners go on either thread, and only the drawing thread may delete the names.
struct GpuLeftovers {
  std::mutex mutex;
  GpuNames names;
};

// Names for the drawing's own files alone, kept apart from the rest of the engine's.
namespace gpu {

/// Unless the context has gone, and taken the names with it.
void Leave(const std::weak_ptr<GpuLeftovers>& context, const auto& add) {
  const std::shared_ptr<GpuLeftovers> leftovers = context.lock();
  if (!leftovers) return;
  const std::scoped_lock lock(leftovers->mutex);
  add(leftovers->names);
}

}  // namespace gpu

struct GpuTexture {
  ~GpuTexture() {
    gpu::Leave(context, [this](GpuNames& names) {
      names.textures.push_back(name);
      names.framebuffers.insert(names.framebuffers.end(), {drawn, resolved});
      names.renderbuffers.insert(names.renderbuffers.end(), buffers.begin(), buffers.end());
    });
  }

  std::weak_ptr<GpuLeftovers> context;
  const Texture* owner = nullptr;  ///< A copy of a texture starts with the original's, and must not use it.
  // The rest belongs to the drawing thread.
  GLuint name = 0;
  Vec2i size{0};
  GLenum format = GL_RGBA8;
  // Of a render texture: what is drawn into buffers is resolved into the texture when that is next read.
  GLuint drawn = 0, resolved = 0;
  std::array<GLuint, 2> buffers{};
  GLenum depthFormat = 0;
  int samples = 0;
  bool unresolved = false;
  bool holdsDepth = false;
  /// A render texture's own pixels are only made once something is resolved into them: a picture that goes straight
  /// to the window never needs them.
  bool awaitsPixels = false;
};

struct GpuProgram {
  struct Uniform {
    std::string name;
    GLint location = 0;
    GLenum type = 0;
    GLint count = 0;
  };

  ~GpuProgram() {
    gpu::Leave(context, [this](GpuNames& names) { names.programs.push_back(name); });
  }

  std::weak_ptr<GpuLeftovers> context;
  // Set by the drawing thread as it links, which the game's thread waits for; neither changes them after that.
  GLuint name = 0;
  bool linked = false;
  GLint viewProjection = -1;
  std::vector<Uniform> uniforms;
  std::vector<std::string> problems;
  bool movesVertices = false;  ///< Its vertex stage moves what it is given, so where that lies says nothing.
};

namespace gpu {

/// Pixels that a list of commands may keep room for once it has run.
constexpr size_t pixelsKept = 1 << 18;

/// A part of one of a list's arrays.
struct Range {
  uint32_t first = 0, count = 0;
};

template <class T>
Range Append(std::vector<T>& to, std::span<const T> values) {
  const Range range{static_cast<uint32_t>(to.size()), static_cast<uint32_t>(values.size())};
  to.insert(to.end(), values.begin(), values.end());
  return range;
}

template <class T>
std::span<const T> In(const std::vector<T>& values, Range range) {
  return std::span(values).subspan(range.first, range.count);
}

// The commands. Each holds what its GL calls need, taken when it was recorded.
struct StartContext {
  bool* started;
  bool* windowIsOpaque;
};
struct Upload {
  std::shared_ptr<GpuTexture> texture;
  Vec2i size;
  GLenum format;
  Range pixels;
  const Texture::Pixel* uncopiedPixels;   ///< The game's thread waits until they are uploaded.
  std::optional<int> framebufferSamples;  ///< For a render texture that is new.
};
struct LinkProgram {
  std::shared_ptr<GpuProgram> program;
  std::string vertexSource, fragmentSource;
};
struct SetTarget {
  std::shared_ptr<GpuTexture> target;
  Rect viewport;
};
struct ClearTarget {
  std::optional<Color> color;
};
struct DrawBatch {
  std::shared_ptr<GpuProgram> program;
  Mat4 viewProjection;
  Rect scissor;
  Range uniforms, vertices, indices;
  Material::Blend blend;
  Painter::Depth depth;
};
struct ReadPixels {
  std::shared_ptr<GpuTexture> source;
  Vec2i size;
  Texture::Pixel* into;  ///< The game's thread waits until it is filled.
};
struct ShowPicture {
  std::shared_ptr<GpuTexture> picture;
  Rect area;
  bool alphaLikeTheWindow;
};
struct SwapWindow {
  bool verticalSync;
};
using Command = std::variant<StartContext, Upload, LinkProgram, SetTarget, ClearTarget, DrawBatch, ReadPixels,
                             ShowPicture, SwapWindow>;

/// A uniform's value for one draw: numbers, or a texture.
struct UniformValue {
  const GpuProgram::Uniform* uniform;
  Range numbers;
  std::shared_ptr<GpuTexture> texture;
  GLint filter = 0, wrap = 0;
};

}  // namespace gpu

/// A frame's commands, or part of one, with what they need.
struct Gpu::Commands {
  void Clear() {
    list.clear();
    uniforms.clear();
    numbers.clear();
    vertices.clear();
    indices.clear();
    pixels.clear();
    if (pixels.capacity() > gpu::pixelsKept) pixels.shrink_to_fit();
  }

  std::vector<gpu::Command> list;
  std::vector<gpu::UniformValue> uniforms;
  std::vector<Vec4> numbers;
  std::vector<Painter::PackedVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Texture::Pixel> pixels;
};

}  // namespace engine
