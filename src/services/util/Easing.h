#pragma once

#include <map>

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

enum class EaseType {
  Linear,
  SineIntOut,
  QuadIntOut,
  CubicIntOut,
  QuartIntOut,
  QuintIntOut,
  ExpoIntOut,
  CircIntOut,
  BackIntOut,
  ElasticIntOut,
  BounceIntOut,
  SineIn,
  QuadIn,
  CubicIn,
  QuartIn,
  QuintIn,
  ExpoIn,
  CircIn,
  BackIn,
  ElasticIn,
  BounceIn,
  SineOut,
  QuadOut,
  CubicOut,
  QuartOut,
  QuintOut,
  ExpoOut,
  CircOut,
  BackOut,
  ElasticOut,
  BounceOut,
};

/// A table of easing curves by type. Those that content leaves out follow the equations of `Ease`.
class Easing : public engine::Component {
 public:
  static void Describe(engine::Type<Easing>& type);

  /// The linear curve for a value that names no type.
  const engine::Curve& GetCurve(EaseType type) const;

  std::map<EaseType, engine::Curve> curves;

 private:
  void OnCreate() override;
};
