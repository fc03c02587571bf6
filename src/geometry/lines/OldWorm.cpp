/*
 * Crawls a chain of points along straight stretches between transforms. WormPath keeps the running
 * distance to each transform and turns a distance into a place on the way. OldWorm advances
 * CurrentDistance every frame, asks the path for one place per body point, and writes the results
 * to its line, its colliders and its own transform. StartBody has to size the line before
 * UpdateBody first runs.
 */
#include "geometry/lines/OldWorm.h"

#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

namespace Bobolulu::Worm {

void WormPath::Describe(Type<WormPath>& type) { type.Required("Path", &WormPath::Path).Shorthand("Path"); }
ENGINE_COMPONENT(WormPath);

void WormPath::Validate(Problems& problems) const {
  if (Path.size() < 2) problems.Add("a worm's path needs at least two points");
}

void WormPath::CalculateDistances() {
  // Holds the way covered up to each point: (0,0), (3,0) and (3,4) give 0, 3 and 7. If the
  // transforms move, these numbers stay as they are until this runs again.
  Distances = {0};
  for (size_t i = 1; i < Path.size(); ++i) {
    Distances.push_back(Distances.back() + glm::distance(Path[i - 1]->position(), Path[i]->position()));
  }
}

const std::vector<float>& WormPath::distances() {
  // Measures on first use, so a worm that starts before its path still gets valid distances.
  if (Distances.empty()) CalculateDistances();
  return Distances;
}

float WormPath::MaxDistance() { return distances().back(); }

int WormPath::Find(float distance) {
  const std::vector<float>& all = distances();
  return static_cast<int>(std::ranges::lower_bound(all, distance) - all.begin());
}

Vec3 WormPath::Orthogonal2D(Vec3 a, Vec3 b) { return WithZ(Normalized(Perpendicular(XY(b - a)))); }

Vec3 WormPath::GetPosition(float distance, float offset) {
  const float length = MaxDistance();
  if (length <= 0) return Path.at(0)->position();
  const float along = Repeat(distance, length);
  // With distances 0, 3 and 7, a request for 8 wraps to 1 and gives index 1. At exactly 0, Find
  // returns 0, which has no point before it, hence the lower clamp.
  const int next = std::clamp(Find(along), 1, static_cast<int>(Path.size()) - 1);
  const Vec3 from = Path[next - 1]->position(), to = Path[next]->position();
  // Pulls both ends of the stretch in by half the offset.
  const Vec3 cut = Normalized(to - from) * std::abs(offset) / 2.f;
  const float t = InverseLerp(Distances[next - 1], Distances[next], along);
  return Orthogonal2D(from, to) * offset + Lerp(from + cut, to - cut, t);
}

void OldWorm::Describe(Type<OldWorm>& type) {
  type.Required("Path", &OldWorm::Path)
      .Required("Body", &OldWorm::Body)
      .Field("Segments", &OldWorm::Segments)
      .Field("SegmentDistance", &OldWorm::SegmentDistance)
      .Field("Color", &OldWorm::Color)
      .Field("solid", &OldWorm::solid)
      .Field("CollidersRadius", &OldWorm::CollidersRadius)
      .Field("PhysicsMaterial", &OldWorm::PhysicsMaterial)
      .Field("Speed", &OldWorm::Speed)
      .Field("InitialDistance", &OldWorm::InitialDistance)
      .Field("Offset", &OldWorm::Offset)
      .Field("Mode", &OldWorm::Mode);
}
ENGINE_COMPONENT(OldWorm);

void OldWorm::OnStart() {
  CurrentDistance = InitialDistance;
  Z = transform().position().z;
  solid ? CreateColliders() : StartBody();
  UpdateBody();
}

void OldWorm::OnUpdate() {
  CurrentDistance += Speed * Time::delta();
  UpdateBody();
}

void OldWorm::StartBody() {
  Body->worldSpace = true;
  // UpdateBody reads the first point even when Segments is 0, so one must exist.
  Body->points.resize(std::max(Segments, 1));
  Body->colors.stops = {{0, Color}};
}

void OldWorm::UpdateBody() {
  std::vector<Vec3>& points = Body->points;
  for (size_t i = 0; i < points.size(); ++i) {
    const float distance = CurrentDistance - SegmentDistance * static_cast<float>(i);
    const float along = Mode == WormMode::PingPong ? PingPong(distance, Path->MaxDistance()) : distance;
    points[i] = WithZ(XY(Path->GetPosition(along, Offset)), Z);
    // Offsets count from the head, because the object itself is moved onto the head below.
    if (i < Colliders.size()) Colliders[i]->SetOffset(XY(points[i] - points.front()));
  }
  transform().SetPosition(points.front());
}

void OldWorm::CreateColliders() {
  // Clears every circle collider on the object, not just those listed in Colliders.
  DestroyColliders();
  for (int i = 0; i < Segments; ++i) {
    auto& circle = object().Add<CircleCollider>([this](CircleCollider& made) { made.material = PhysicsMaterial; });
    circle.SetRadius(CollidersRadius);
    Colliders.push_back(&circle);
  }
  StartBody();
}

void OldWorm::DestroyColliders() {
  for (CircleCollider* circle : object().GetAll<CircleCollider>()) circle->DestroyComponent();
  Colliders.clear();
}

}  // namespace Bobolulu::Worm
