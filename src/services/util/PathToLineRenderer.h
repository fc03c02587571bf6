#pragma once

#include "engine/scene/Component.h"

class PathBase;
namespace engine {
class LineRenderer;
}

/// Shows a path as a line, from the start of the scene on.
class PathToLineRenderer : public engine::Component {
 public:
  static void Describe(engine::Type<PathToLineRenderer>& type);

  bool pathExists() const { return static_cast<bool>(path); }
  bool isLinear() const;
  bool isLinearMultiple() const;
  bool isBezier() const;
  /// Fills in the line renderer on this object, adding one if need be.
  void MakeLine();

  engine::Ref<PathBase> path;
  engine::Ref<engine::LineRenderer> lineRenderer;
  int Resolution = 20;  ///< Segments for a curved path.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override { MakeLine(); }
  std::vector<engine::Vec3> LinePoints() const;
};
