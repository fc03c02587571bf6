#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}  // namespace engine

/// Lays the `PipeTravel` beside it along a list of corners: its nodes, its two mouths and its lines.
class PipeLayout : public engine::Component {
 public:
  static void Describe(engine::Type<PipeLayout>& type);

  std::vector<engine::Vec2> corners;  ///< Local, from mouth A to mouth B.
  engine::Ref<engine::Transform> mouthA, mouthB;
  std::vector<engine::Ref<engine::LineRenderer>> lines;
  float bendRadius = 1.2f;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  std::vector<engine::Vec3> CenterLine() const;
};
