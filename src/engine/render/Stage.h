#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/System.h"

namespace engine {

class MaskRenderer;
struct MaskArea;

/// What one camera sees at one moment.
struct View {
  Mat4 viewProjection{1};
  Vec3 eye{0};
  Vec3 ahead = forward;
  float size = 0;  ///< Half the height seen, for parallax; 0 leaves the layers out.
  LayerMask layers = LayerMask::All();
  std::optional<Rect> area;  ///< All that it can see, if that is a rectangle of the world.
};

/// The run's renderers and cameras: who sees what, and in which order it is painted.
class Stage : public System {
 public:
  void Add(Renderer& renderer);
  /// Counts it as near a camera until the next survey.
  void Watch(Renderer& renderer);
  void Add(Camera& camera) { cameras_.emplace_back(&camera); }
  void AddMask(MaskRenderer& mask);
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

  /// The areas of the enabled masks, and who each one masks, sorted by the renderer.
  void FindMasks(float blend, std::vector<MaskArea>& areas, std::vector<std::pair<EntityId, size_t>>& masked) const;
  bool IsSurveyed(const View& view) const;
  void Survey(std::span<const View> views);

  std::vector<Ref<Renderer>> renderers_;
  /// Every renderer that may show within `surveyed_`, so that a frame needn't look at the rest of the level.
  std::vector<Ref<Renderer>> nearby_;
  std::vector<Rect> surveyed_;
  int nextSurveyFrame_ = 0;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<MaskRenderer>> masks_;
};

}  // namespace engine
