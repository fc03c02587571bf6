#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

struct GpuLeftovers;

/// All of the engine's GL calls. It exists while there is a context; what it made for an asset is deleted with the
/// asset, or with the context if that goes first.
///
/// The calls are recorded here and made on a thread of its own, which holds the context, so that the driver's work on
/// the triangles and its traffic through the caches leave the game's thread alone. Everything a call needs is copied
/// as it is recorded: what it was given may change as soon as it returns.
class Gpu {
 public:
  Gpu();
  ~Gpu();

  /// Sends what follows to those pixels of the target.
  void Target(RenderTexture& target, const Rect& viewport);
  /// Forgets the target's depth, and clears the viewport if a colour is given.
  void Clear(std::optional<Color> color);
  void Draw(const Painter::State& state, const Mat4& viewProjection, std::optional<Rect> clip,
            std::span<const Painter::PackedVertex> vertices, std::span<const uint32_t> indices);
  /// Waits for everything recorded so far.
  Texture Read(const RenderTexture& source);
  /// Copies a picture to that part of the window, blackens the rest, and shows the window. The frame is then drawn
  /// while the next one is made, after the previous one is done.
  void Show(const RenderTexture& picture, const Rect& area);
  /// The window keeps no alpha. A picture made for it should keep none either, so that it can be resolved straight
  /// into the window.
  bool windowIsOpaque() const { return windowIsOpaque_; }

  /// Lent to the painter at work, so that they keep their size from picture to picture.
  std::vector<Painter::Batch> batches;
  int drawCalls = 0;
  float time = 0;  ///< `_Time` in shaders.
  int pass = 0;    ///< `_Pass` in shaders.

 private:
  class Thread;
  struct Commands;

  const std::shared_ptr<GpuTexture>& Prepare(const Texture& texture);
  const std::shared_ptr<GpuProgram>& Prepare(const Painter::State& state);
  void Link(const Shader& shader, const std::shared_ptr<GpuProgram>& program, std::string_view source);
  void RecordUniforms(const GpuProgram& program, const Painter::State& state, Commands& commands);

  /// Its lifetime is the context's, as far as the assets can tell.
  std::shared_ptr<GpuLeftovers> leftovers_;
  std::unique_ptr<Thread> thread_;
  Texture white_{{1, 1}, Color::white};
  Rect viewport_;
  bool windowIsOpaque_ = false;
};

}  // namespace engine
