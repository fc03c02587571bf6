#pragma once

#include "engine/scene/Component.h"
#include "geometry/scenery/Dressing.h"

/// Strews drawings along a line that runs from left to right, at creation, the same way every time.
class Scatter : public engine::Component {
 public:
  static void Describe(engine::Type<Scatter>& type);

  std::vector<engine::Vec2> along;
  std::vector<Dressing> dressing;
  int seed = 1;

 private:
  void OnCreate() override;
};
