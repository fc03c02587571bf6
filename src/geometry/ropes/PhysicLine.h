#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "services/util/PathBase.h"

namespace engine {
class Body;
class HingeJoint;
class LineRenderer;
class Material;
}  // namespace engine

class CustomBounds;
class SFX_Object;

/// A rope of hinged segments between two pins, built at load. It can start folded into its first pin, and snap in two.
/// As a path it is its shape at rest.
class PhysicLine : public PathBase {
 public:
  /// It reaches from its own position along its x axis to the next.
  struct LineSegment {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::HingeJoint> joint;  ///< To the previous body.
  };

  static void Describe(engine::Type<PhysicLine>& type);

  void Unfold();
  /// `instant` makes no burst and no sound.
  void Break(bool instant);
  void SetColor(engine::Color color);
  void SetMaterial(engine::AssetPtr<engine::Material> newMaterial);
  engine::Vec2 GetPoint(float t) const override;
  bool IsSleeping() const;

  engine::Ref<engine::Body> pinPoint1, pinPoint2;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::LineRenderer> SnapLine1, SnapLine2;  ///< They take the look of `lineRenderer`.
  engine::AssetPtr<engine::Material> material;
  int resolution = 12;     ///< Segments, the last of which is only the end at the second pin.
  float controlPoint = 0;  ///< How far the middle sags.
  float segmentWidth = 0.25f;
  float segmentMass = 0.2f;
  float gravityScale = 1;
  float LinearDrag = 0.5f;
  bool WithColliders = false;  ///< Segments are then on this object's layer; else they touch nothing.
  engine::Prefab dressing;     ///< Hung on the middle of every segment: a plank, a flag.
  bool CanSnap = false;
  int SnapIndex = 5;
  engine::AssetPtr<SFX_Object> SnapSFX;
  engine::Ref<CustomBounds> customBounds;
  bool startFolded = false;

  std::vector<LineSegment> segments;
  std::vector<engine::Vec3> positions;
  LineSegment snapSegment;  ///< The free end of the first piece; inactive until the break.
  bool isSnapped = false;
  bool isSleeping = false;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  void OnStart() override;
  void OnAfterFrame() override;
  /// `index` is its place among the rest positions.
  LineSegment MakeSegment(int index, engine::Vec2 reach);
  void Fold();
  void RestOnceJoined();
  void DrawWhole() const;
  void DrawPieces() const;
  void Draw(engine::LineRenderer& line, size_t first, size_t end) const;

  bool rested_ = false;
};
