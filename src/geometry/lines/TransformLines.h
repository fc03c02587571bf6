#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
}  // namespace engine

/// What the lines that run through a list of transforms share.
class TransformLine : public engine::Component {
 public:
  static void Describe(engine::Type<TransformLine>& type);

  virtual void SetLinePoints();
  void ResetRotations();

  engine::Ref<engine::LineRenderer> lineRenderer;
  std::vector<engine::Ref<engine::Transform>> points;

 private:
  void OnCreate() override { SetLinePoints(); }
};

/// Always follows its transforms, at one depth if `FixedZ`.
class SimpleLine : public TransformLine {
 public:
  static void Describe(engine::Type<SimpleLine>& type);

  void SetLinePoints() override;

  bool FixedZ = false;
  float ZPos = 0;

 private:
  void OnAfterFrame() override { SetLinePoints(); }
};

/// Follows the segments of a hand-made rope.
class RopeDrawing : public TransformLine {
 public:
  static void Describe(engine::Type<RopeDrawing>& type);

 private:
  void OnUpdate() override { SetLinePoints(); }
};

/// Follows a plant's joints while the first player sees one of them.
class PlantLineRenderer : public TransformLine {
 public:
  static void Describe(engine::Type<PlantLineRenderer>& type);

  bool CamContainsPoint() const;

 private:
  void OnUpdate() override;
};

/// Follows a plant's joints for a while after each collision.
class PlantRenderer : public TransformLine {
 public:
  static void Describe(engine::Type<PlantRenderer>& type);

  ::Timer Timer;

 private:
  void OnStart() override { Timer.Start(true); }
  void OnUpdate() override;
  void OnContactEnter(const engine::Contact&) override;
};

/// A strip mesh of one width through transforms.
class CustomLineRenderer : public engine::Component {
 public:
  static void Describe(engine::Type<CustomLineRenderer>& type);

  void CreateMesh();
  void UpdateMesh();

  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::vector<engine::Ref<engine::Transform>> points;
  float width = 0.5f;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override { CreateMesh(); }
  void OnAfterFrame() override { UpdateMesh(); }
};
