#pragma once

#include "geometry/scenery/DepthField.h"
#include "geometry/scenery/GroundStyle.h"
#include "geometry/scenery/PaperLayers.h"

/// Cuts a shape of ground out of paper in a style: shadow, fill, strata, lip and dressing.
class GroundPainter {
 public:
  using Path = std::vector<engine::Vec2>;

  /// Each closed path has the open air on its left.
  GroundPainter(std::span<const Path> paths, const GroundStyle& style, PaperLayers& layers)
      : paths_(paths), style_(style), layers_(layers) {}

  void Paint(std::span<const engine::Rect> bare, engine::Rng& rng);

 private:
  /// How deep the deepest stratum or buried thing lies.
  float reach() const;
  void PaintShadow(const Path& path);
  void PaintStratum(const DepthField& field, const GroundStyle::Stratum& stratum, float z);
  void PaintLips(const Path& path);
  void PaintLip(const Path& top);
  void Bury(const DepthField& field, const Dressing& kind, engine::Rng& rng);

  std::span<const Path> paths_;
  const GroundStyle& style_;
  PaperLayers& layers_;
};
