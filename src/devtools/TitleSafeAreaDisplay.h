#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Painter;
}

/// On a camera: tints the edges of its picture that a television may crop red, and the band inside them yellow.
class TitleSafeAreaDisplay : public engine::Component {
 public:
  static void Describe(engine::Type<TitleSafeAreaDisplay>& type);

  float alpha = 0.15f;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Paint(engine::Painter& painter);
};
