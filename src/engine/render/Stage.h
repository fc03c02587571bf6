#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/System.h"

namespace engine {

/// What one camera sees at one moment.
struct View {
  Mat4 viewProjection{1};
  Vec3 eye{0};
  Vec3 ahead = forward;
  float size = 0;  ///< Half the height seen, for parallax; 0 leaves the layers out.
  LayerMask layers = LayerMask::All();
};

/// The run's renderers and cameras: who sees what, and in which order it is painted.
class Stage : public System {
 public:
  void Add(Renderer& renderer);
  void Add(Camera& camera) { cameras_.emplace_back(&camera); }
  /// The enabled ones, in drawing order.
  std::vector<Camera*> cameras() const;
  static View DrawnView(const Camera& camera, float blend);
  void Paint(Painter& painter, const View& view, float blend) const;

  void UpdateVisibility() override;
  void Present() override;

 private:
  /// Calls `visit(shift)` for each place where the view shows the renderer: a repeating layer has several.
  template <class Visit>
  static void ForEachSighting(const Renderer& renderer, const View& view, Visit visit);

  std::vector<Ref<Renderer>> renderers_;
  std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine
