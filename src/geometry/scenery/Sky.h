#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

/// A wash of colours, from bottom to top, as its object's mesh. The first and last go on far beyond any view.
class Sky : public engine::Component {
 public:
  static void Describe(engine::Type<Sky>& type);

  engine::Gradient colors;
  float height = 18;

 private:
  void OnCreate() override;
};
