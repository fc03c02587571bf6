#pragma once

#include "engine/scene/Component.h"

/// Has the materials fade between white and black, through global shader values.
class FadingBobo : public engine::Component {
 public:
  static void Describe(engine::Type<FadingBobo>& type);

  void ToBlack(float duration) { StartSequence(_Fade(engine::Color::white, engine::Color::black, duration)); }
  void ToWhite(float duration) { StartSequence(_Fade(engine::Color::black, engine::Color::white, duration)); }

 private:
  engine::Sequence _Fade(engine::Color from, engine::Color to, float duration);
};
