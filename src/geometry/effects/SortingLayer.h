#pragma once

#include "engine/scene/Component.h"

/// Puts the renderer or the canvas beside it on a named layer, which counts before depth.
class SortingLayer : public engine::Component {
 public:
  enum class Name { Background = -1, Default, Foreground };

  static void Describe(engine::Type<SortingLayer>& type);

  Name LayerName = Name::Default;
  int Order = 0;
  bool IsCanvas = false;

 private:
  void OnStart() override;
};
