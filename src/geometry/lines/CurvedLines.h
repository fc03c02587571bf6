#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

/// A rope without physics between two pins, which sags by its slack and may lie on the ground.
class FakeLine : public engine::Component {
 public:
  static void Describe(engine::Type<FakeLine>& type);

  void SetLinePoints();

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> pinA, pinB;
  engine::Ref<engine::Transform> groundLine;
  int pointsNbr = 12;  ///< Stretches; there is one more point.
  float totalLength = 5;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  void OnAfterFrame() override { SetLinePoints(); }

  float zDepth = 0;
};

/// An ellipse, or the first `percentage` of one.
class LineRenderer_Circle : public engine::Component {
 public:
  static void Describe(engine::Type<LineRenderer_Circle>& type);

  void CreatePoints();

  engine::Ref<engine::LineRenderer> line;
  int segments = 32;
  float xradius = 1, yradius = 1;
  float percentage = 1;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override { CreatePoints(); }
  void OnUpdate() override;

  float oldPercentage = 0;
};

/// A hose that arcs from its object to above a target, with an object on its end.
class LineCurveTest : public engine::Component {
 public:
  static void Describe(engine::Type<LineCurveTest>& type);

  void UpdateCurve();
  /// In this object's space.
  engine::Vec2 GetPoint(float t) const;
  void UpdateLineRenderer();

  engine::Ref<engine::LineRenderer> lineRendo;
  engine::Ref<engine::Transform> target, attachedObject;
  int PointsNbr = 8;
  float lerp = 0.5f;  ///< How much of the arc is drawn.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnAfterFrame() override;

  std::array<engine::Vec2, 4> curvePoints{};
};
