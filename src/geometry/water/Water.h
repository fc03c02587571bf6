#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class BuoyancyEffector;
class LineRenderer;
class MeshRenderer;
}  // namespace engine

class SFX_Object;

namespace Bobolulu::Water {

/// One column of the surface: a spring that knows no time but the physics step.
struct WaterPoint {
  void Update(float springConstant, float damping);

  int VertexIndex = 0;
  float X = 0;
  float Y = 0;  ///< From rest.
  float Velocity = 0;
};

/// A rectangle of water, from its object's position up and to the right, whose surface waves and ripples while it is on
/// screen. It sizes its own trigger and buoyancy.
class Water : public engine::Component {
 public:
  static void Describe(engine::Type<Water>& type);
  /// The line through two points, at `x`.
  static float LinearInterpolation(float x0, float x1, float y0, float y1, float x);

  void CreateMesh();
  void Splash(engine::Collider& other, float multiplier);
  /// `position` is a world x.
  void Splash(float position, float velocity, float multiplier);

  engine::Ref<engine::MeshRenderer> MeshFilter;
  engine::Ref<engine::BoxCollider> collider;
  engine::Ref<engine::BuoyancyEffector> buoyancy;
  engine::Ref<engine::LineRenderer> foam;  ///< Drawn along the surface, if set.
  engine::Vec2 Size{0};
  float WavesPerMeter = 2;
  float SpringConstant = 0.02f;
  float Damping = 0.04f;
  float Spread = 0.05f;
  int Iterations = 8;
  float MaxVelocity = 1;
  bool MovingWaves = true;
  float WaveHeight = 0.1f;
  float WaveSpeed = 1;
  float WavePeriod = 10;
  float MaxHeightLeft = 1;
  float MaxHeightRight = 1;
  bool CheckForJelly = false;
  float JellyMultiplier = 1;
  engine::AssetPtr<SFX_Object> SFX_WaterSplash;
  float splashCooldownDuration = 0.5f;

  std::vector<WaterPoint> Points;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override { CreateMesh(); }
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override { OnCrossing(other); }
  void OnTriggerExit(engine::Collider& other) override { OnCrossing(other); }
  void OnBecameVisible() override { _updateMesh = true; }
  void OnBecameInvisible() override { _updateMesh = false; }
  void OnCrossing(engine::Collider& other);
  void SpreadOnce();
  float SurfaceAt(const WaterPoint& point) const;
  void Redraw();

  std::vector<float> flows_;  ///< From each column to the next.
  float splashCooldown = 0;
  bool _updateMesh = false;
};

}  // namespace Bobolulu::Water
