#pragma once

#include <optional>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/Stage.h"

namespace engine {

/// Makes the pictures: the cameras, their effects, the overlay, and then the window. `Graphics` is its public face.
class Screen : public System {
 public:
  struct DebugLine {
    Vec3 from, to;
    Color color;
    float until = 0;
  };

  Screen();

  /// The rest do nothing without it.
  Gpu* gpu() { return gpu_ ? &*gpu_ : nullptr; }
  RenderTexture& DrawPicture(float pictureBlend);
  void DrawCamera(Camera& camera, RenderTexture& target);
  void DrawWorld(const View& view, RenderTexture& target, const Rect& viewport, std::optional<Color> background);
  /// Paints in the target's pixels, over what it holds.
  void DrawFlat(RenderTexture& target, const Callback<void(Painter&)>& paint);
  AssetPtr<RenderTexture> Temporary(Vec2i size, int samples, bool opaque = false);

  void BeginFrame() override;

  Signal<Painter&> onOverlay;
  float blend = 1;
  std::vector<DebugLine> debugLines;
  bool showsDebugLines = false;

 private:
  struct Pooled {
    AssetPtr<RenderTexture> texture;
    int lastUsed = 0;
  };

  void DrawToWindow(float pictureBlend);

  /// Looked up once, since every frame paints with them.
  const Shader& KeptShader(AssetPtr<Shader>& kept, std::string_view name);

  std::optional<Gpu> gpu_;
  AssetPtr<Shader> paper_, plain_;
  /// A camera's background, in the plain shader: the world's own would tint it at night, as it never tinted a clear.
  Material background_;
  std::vector<Pooled> pool_;
  AssetPtr<RenderTexture> picture_;
};

}  // namespace engine
