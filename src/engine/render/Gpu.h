#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

/// All of the engine's GL calls. It exists while there is a context; what it made for an asset is deleted with the
/// asset, or with the context if that goes first.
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
  Texture Read(const RenderTexture& source);
  /// Copies a picture to that part of the window, and blackens the rest.
  void Show(const RenderTexture& picture, const Rect& area);
  /// The window keeps no alpha. A picture made for it should keep none either, so that it can be resolved straight
  /// into the window.
  bool windowIsOpaque() const { return windowIsOpaque_; }

  /// Lent to the painter at work, so that they keep their size from picture to picture.
  std::vector<Painter::PackedVertex> batchVertices;
  std::vector<uint32_t> batchIndices;
  int drawCalls = 0;
  float time = 0;  ///< `_Time` in shaders.
  int pass = 0;    ///< `_Pass` in shaders.

 private:
  GpuTexture& Prepare(const Texture& texture);
  GpuProgram& Prepare(const Painter::State& state);
  void UseDepth(bool writes);
  void SetUniforms(const GpuProgram& program, const Painter::State& state);
  void BindTexture(int unit, const Texture* texture);
  void BindTarget(const Rect& scissor);
  bool ShowUnresolved(const GpuTexture& picture, const Rect& area);

  std::shared_ptr<bool> contextAlive_ = std::make_shared<bool>();
  Texture white_{{1, 1}, Color::white};
  std::shared_ptr<GpuTexture> target_;
  Rect viewport_;
  bool windowIsOpaque_ = false;
  std::optional<bool> showsUnresolved_;  ///< Known after the first try.
};

}  // namespace engine
