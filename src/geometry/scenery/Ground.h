#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class GroundStyle;

/// Dresses, at creation, the shape of its object's collider, or else of its mesh, and what the vertex blocks and
/// terrain strips on its children have built: as one piece of ground, so that blocks laid side by side, or round a
/// room, show no seam.
class Ground : public engine::Component {
 public:
  static void Describe(engine::Type<Ground>& type);

  engine::AssetPtr<GroundStyle> style;
  std::vector<engine::Rect> bare;  ///< Nothing grows on the surfaces within these.
  int seed = 1;

 private:
  using Path = std::vector<engine::Vec2>;

  void OnCreate() override;
  /// In the ground's own space, each with the air on its left.
  std::vector<Path> BuiltOutlines() const;
};
