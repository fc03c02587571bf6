#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class LineRenderer;
}  // namespace engine

/// A bench for a zipline's sag: points travel along a line without any riders.
class SortVector3 : public engine::Component {
 public:
  struct SortableStuff {
    engine::Vec3 startPosition{0}, endPosition{0};
    Timer travel;
    float mass = 2.5f;
  };

  static void Describe(engine::Type<SortVector3>& type);
  /// Each starts at the end it names.
  void AddLeftPoint() { Add(true); }
  void AddRightPoint() { Add(false); }
  void AddDouble();
  void RemoveTrash();

  std::vector<SortableStuff> listo;
  engine::Ref<engine::Transform> firstPoint, lastPoint;
  engine::Ref<engine::LineRenderer> line;
  bool active = false;

 private:
  void OnUpdate() override;
  void Add(bool fromLeft);
};
