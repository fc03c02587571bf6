/*
 * Runs a water surface on two clocks: the physics step moves a row of springs and lets them pull
 * on their neighbours, and the frame update turns their offsets into mesh heights and foam. Bodies
 * crossing the trigger add speed to the nearest spring, which the next steps spread outwards. The
 * springs, the mesh and the flow buffer are sized together when the mesh is created, and the later
 * methods rely on that match.
 */
#include "geometry/water/Water.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "geometry/SoftBody.h"
#include "geometry/water/WaterStrip.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Extensions.h"
#include "services/util/Interpolator.h"
#include "services/util/Utils.h"

using namespace engine;

namespace Bobolulu::Water {
namespace {

// True for the centre or a reference point of some soft body. It searches the scenes on every
// call, which is why the caller tests its flag first.
bool IsJelly(Collider& collider) {
  const auto isIt = [&](const SoftBody::Point& point) { return point.collider.get() == &collider; };
  return std::ranges::any_of(Scenes::FindAll<SoftBody>(), [&](const SoftBody* jelly) {
    return isIt(jelly->center()) || std::ranges::any_of(jelly->referencePoints(), isIt);
  });
}

}  // namespace

void WaterPoint::Update(float springConstant, float damping) {
  // Taken from the old height and speed, before either changes. With the default spring and
  // damping, a point at rest given speed 1 goes to height 1 and speed 0.96, then to 1.96 and
  // 0.9016.
  const float acceleration = -(springConstant * Y + damping * Velocity);
  Y += Velocity;
  Velocity += acceleration;
}

void Water::Describe(Type<Water>& type) {
  type.Required("MeshFilter", &Water::MeshFilter)
      .Required("collider", &Water::collider)
      .Required("buoyancy", &Water::buoyancy)
      .Field("foam", &Water::foam)
      .Required("Size", &Water::Size)
      .Field("WavesPerMeter", &Water::WavesPerMeter)
      .Field("SpringConstant", &Water::SpringConstant)
      .Field("Damping", &Water::Damping)
      .Field("Spread", &Water::Spread)
      .Field("Iterations", &Water::Iterations)
      .Field("MaxVelocity", &Water::MaxVelocity)
      .Field("MovingWaves", &Water::MovingWaves)
      .Field("WaveHeight", &Water::WaveHeight)
      .Field("WaveSpeed", &Water::WaveSpeed)
      .Field("WavePeriod", &Water::WavePeriod)
      .Field("MaxHeightLeft", &Water::MaxHeightLeft)
      .Field("MaxHeightRight", &Water::MaxHeightRight)
      .Field("CheckForJelly", &Water::CheckForJelly)
      .Field("JellyMultiplier", &Water::JellyMultiplier)
      .Field("SFX_WaterSplash", &Water::SFX_WaterSplash)
      .Field("splashCooldownDuration", &Water::splashCooldownDuration)
      .Shorthand("Size");
}
ENGINE_COMPONENT(Water);

float Water::LinearInterpolation(float x0, float x1, float y0, float y1, float x) {
  // Two points with the same x give the middle of their heights instead of a division by zero.
  return x1 == x0 ? (y0 + y1) / 2 : (y1 - y0) * (x - x0) / (x1 - x0) + y0;
}

void Water::Validate(Problems& problems) const {
  if (Size.x * WavesPerMeter < 1) problems.Add("the water is too narrow for one wave");
}

void Water::CreateMesh() {
  // Width 3 at 2 waves per metre makes 6 strips and 7 points, whose top vertices are 1, 3 and so
  // on up to 13.
  const int strips = std::max(1, FloorToInt(Size.x * WavesPerMeter));
  MeshFilter->mesh = MakeWaterStrip({Vec2(0), Size}, strips);
  Points.clear();
  for (int top = 1; top < 2 * strips + 2; top += 2) Points.push_back({top, MeshFilter->mesh->vertices[top].x});
  // One flow for each gap, so one fewer than the points. This keeps `Points[i + 1]` in range while
  // spreading.
  flows_.resize(strips);
  collider->SetSize(Size);
  collider->SetOffset(Size / 2.f);
  buoyancy->surfaceLevel = Size.y;
  Redraw();
}

void Water::OnPhysicsStep() {
  // Off screen the springs freeze where they are. A splash still adds its speed, which takes
  // effect once the water is visible again.
  if (!_updateMesh) return;
  for (WaterPoint& point : Points) point.Update(SpringConstant, Damping);
  for (int pass = 0; pass < Iterations; ++pass) SpreadOnce();
}

void Water::SpreadOnce() {
  // All flows are measured before any point moves, so the result does not lean to one side. What
  // one point loses its neighbour gains: heights 1 and 0 with a spread of 0.05 become 0.95 and
  // 0.05.
  for (size_t i = 0; i < flows_.size(); ++i) flows_[i] = Spread * (Points[i].Y - Points[i + 1].Y);
  for (size_t i = 0; i < flows_.size(); ++i) {
    Points[i].Velocity -= flows_[i];
    Points[i].Y -= flows_[i];
    Points[i + 1].Velocity += flows_[i];
    Points[i + 1].Y += flows_[i];
  }
}

void Water::OnUpdate() {
  if (_updateMesh) Redraw();
}

float Water::SurfaceAt(const WaterPoint& point) const {
  // The moving waves are added for drawing alone. They stay out of `Y`, so the springs do not
  // react to them.
  const float rippled = Size.y + point.Y;
  if (!MovingWaves) return rippled;
  const float travelled = Time::now() * WaveSpeed;
  return rippled - Utils::Sin(point.X + travelled, 0, WaveHeight, WavePeriod) +
         Utils::Sin(point.X - 1.25f * travelled, 0, 0.55f * WaveHeight, -1.25f * WavePeriod);
}

void Water::Redraw() {
  std::vector<Vec3>& vertices = MeshFilter->mesh->vertices;
  for (const WaterPoint& point : Points) vertices[point.VertexIndex].y = SurfaceAt(point);
  float& left = vertices[Points.front().VertexIndex].y;
  float& right = vertices[Points.back().VertexIndex].y;
  // Caps the two end vertices, not the points behind them, so the springs keep their real height.
  // The foam is copied afterwards and follows the capped edges.
  left = std::min(left, Size.y + MaxHeightLeft);
  right = std::min(right, Size.y + MaxHeightRight);
  if (!foam) return;
  foam->points.clear();
  for (const WaterPoint& point : Points) foam->points.push_back(vertices[point.VertexIndex]);
}

void Water::OnCrossing(Collider& other) { Splash(other, CheckForJelly && IsJelly(other) ? JellyMultiplier : 1); }

void Water::Splash(Collider& other, float multiplier) {
  Body* body = other.body();
  if (!body) return;
  // The surface moves on every crossing. The cooldown below, shared by all bodies, holds back the
  // sound alone.
  Splash(body->position().x, body->velocity().y, multiplier);
  // Players make their own splash.
  if (Collider2DExtension::IsBobo(other) || splashCooldown >= Time::now()) return;
  splashCooldown = Time::now() + splashCooldownDuration;
  GameManager::SoundSystem->PlayW_SFX(SFX_WaterSplash, body->position(), 1);
}

void Water::Splash(float position, float velocity, float multiplier) {
  const float along = position - transform().position().x;
  // Written as a negation so that a NaN position is turned away too, before it becomes an index.
  if (!(along >= 0 && along <= Size.x)) return;
  const int column = RoundToInt(Interpolator::Lerp(0, Size.x, 0, static_cast<float>(Points.size() - 1), along));
  // The speed is limited before it is multiplied, so a multiplier above 1 can exceed
  // `MaxVelocity`. A falling body pushes the surface down, a rising one lifts it.
  Points[column].Velocity += Clamp(velocity, -MaxVelocity, MaxVelocity) * multiplier;
}

}  // namespace Bobolulu::Water
