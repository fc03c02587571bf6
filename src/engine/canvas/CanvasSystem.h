#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/scene/System.h"

namespace engine {

struct Brush;

/// Lays out and paints the canvases.
class CanvasSystem : public System {
 public:
  void Settle() override;
  void Present() override;

  void Add(Canvas& canvas);
  /// The active, enabled roots that cover the screen, from the farthest to the nearest.
  std::vector<Canvas*> ScreenCanvases() const;

  /// False below a disabled canvas or a group that has faded out.
  static bool IsShown(const Object& object);
  /// `brush` maps the world to what is painted on.
  static void PaintTree(const Object& object, Brush brush, std::optional<Rect> clip = std::nullopt);

 private:
  void PaintScreen(Painter& painter) const;

  std::vector<Ref<Canvas>> canvases_;
  /// What the last layout left out because it was scaled to nothing.
  std::vector<Ref<Transform>> hidden_;
  Subscription painting_ = 0;
  bool hasNewCanvas_ = false;
};

}  // namespace engine
