/*
 * Answers ray and overlap queries from the solver's world and changes which colliders may meet.
 * Casts all end in LinecastAll, which keeps one hit for each collider, drops those around the
 * start and sorts the rest, so the single and buffered forms just take from the front. Overlap
 * queries build a solver shape and pass it to Overlapping. Both routes call Sync first, so that
 * queued changes count.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeSink.h"

namespace engine {
namespace {

/// Stands for an endless ray: longer than any level, yet short enough to keep the solver's precision.
constexpr float longestCast = 2000;

struct HitCollector : b2RayCastCallback {
  // Fixtures come in no set order and a collider may own several, so a later piece replaces the
  // stored hit only if its fraction is smaller. Returning -1 passes over the fixture; 1 keeps the
  // ray at full length, where returning the fraction would clip it and lose farther colliders.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider& collider = ColliderOf(fixture);
    if (!layers.Has(collider.object().layer())) return -1;
    const RayHit hit{&collider, FromNative(point), FromNative(normal), fraction * length, fraction};
    const auto known = std::ranges::find(hits, hit.collider, &RayHit::collider);
    if (known == hits.end()) {
      hits.push_back(hit);
    } else if (fraction < known->fraction) {
      *known = hit;
    }
    return 1;
  }

  LayerMask layers;
  float length = 0;
  std::vector<RayHit> hits;
};

RayHit Nearest(const std::vector<RayHit>& hits) { return hits.empty() ? RayHit{} : hits.front(); }

int Fill(std::span<RayHit> buffer, const std::vector<RayHit>& hits) {
  const size_t count = std::min(buffer.size(), hits.size());
  std::copy_n(hits.begin(), count, buffer.begin());
  return static_cast<int>(count);
}

std::vector<Collider*> Overlapping(const b2Shape& shape, LayerMask layers) {
  b2Transform unmoved;
  unmoved.SetIdentity();
  b2AABB area;
  shape.ComputeAABB(&area, unmoved, 0);
  std::vector<Collider*> found;
  // A negative radius turns the box inside out, and one that isn't finite spoils it; both find
  // nothing.
  if (!area.IsValid()) return found;
  ForEachFixtureIn(PhysicsWorld::Get().Sync(), area, [&](b2Fixture* fixture) {
    Collider& collider = ColliderOf(fixture);
    if (!layers.Has(collider.object().layer()) || std::ranges::count(found, &collider) > 0) return;
    if (b2TestOverlap(&shape, 0, fixture->GetShape(), 0, unmoved, fixture->GetBody()->GetTransform())) {
      found.push_back(&collider);
    }
  });
  std::ranges::sort(found, {}, &Collider::entityId);
  return found;
}

}  // namespace

std::vector<RayHit> Physics::LinecastAll(Vec2 from, Vec2 to, LayerMask layers) {
  HitCollector collector;
  collector.layers = layers;
  collector.length = glm::distance(from, to);
  if (!std::isfinite(collector.length) || collector.length < 1e-6f) return {};
  const b2World& world = PhysicsWorld::Get().Sync();
  world.RayCast(&collector, ToNative(from), ToNative(to));
  std::vector<RayHit>& hits = collector.hits;
  if (hits.empty()) return {};
  // Asking the tree, rather than each collider, passes over the hundreds of pieces of a level's ground.
  ForEachFixtureIn(world, {ToNative(from), ToNative(from)}, [&](b2Fixture* fixture) {
    // The tree compares only enlarged boxes, so the point is tested exactly. Without this step, a
    // collider of several pieces could be hit on a far piece although the ray starts inside
    // another.
    if (!fixture->TestPoint(ToNative(from))) return;
    std::erase_if(hits, [&](const RayHit& hit) { return hit.collider.get() == &ColliderOf(fixture); });
  });
  std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.fraction, hit.collider.id()); });
  // `hits` is a reference into the collector, so without the move it would be copied.
  return std::move(hits);
}

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  // A negative distance becomes 0 and hits nothing. An infinite one becomes 2000, and fractions
  // are of that: a hit 500 away has fraction 0.25.
  return LinecastAll(origin, origin + Normalized(direction) * Clamp(distance, 0, longestCast), layers);
}

RayHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  return Nearest(RaycastAll(origin, direction, distance, layers));
}

RayHit Physics::Linecast(Vec2 from, Vec2 to, LayerMask layers) { return Nearest(LinecastAll(from, to, layers)); }

int Physics::Raycast(Vec2 origin, Vec2 direction, std::span<RayHit> buffer, float distance, LayerMask layers) {
  return Fill(buffer, RaycastAll(origin, direction, distance, layers));
}

int Physics::Linecast(Vec2 from, Vec2 to, std::span<RayHit> buffer, LayerMask layers) {
  return Fill(buffer, LinecastAll(from, to, layers));
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  b2CircleShape circle;
  circle.m_p = ToNative(center);
  circle.m_radius = radius;
  return Overlapping(circle, layers);
}

std::vector<Collider*> Physics::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask layers) {
  std::vector<Collider*> found;
  const glm::mat3x2 pose(Rotated(right2, angle), Rotated(up2, angle), center);
  // The sink passes on no shape for a box with next to no area, which leaves `found` empty.
  ShapeSink(pose, [&](const b2Shape& box) { found = Overlapping(box, layers); }).Box(size);
  return found;
}

std::vector<Collider*> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
  // The small circle only gathers candidates. It also touches colliders just beside the point,
  // which the exact test then removes.
  std::vector<Collider*> found = OverlapCircle(point, b2_linearSlop, layers);
  std::erase_if(found, [&](const Collider* collider) { return !collider->Contains(point); });
  return found;
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.contacts().SetIgnored(a, b, ignore);
  world.Refilter(a);
  world.Refilter(b);
}

bool Physics::LayersMeet(int a, int b) { return PhysicsWorld::Get().contacts().LayersMeet(a, b); }

void Physics::SetLayersMeet(int a, int b, bool meet) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.contacts().SetLayersMeet(a, b, meet);
  for (b2Body* body = world.Sync().GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      // Any pair that the change affects has a collider on layer `a`, so looking through that
      // layer is enough; Refilter wakes the bodies on the other side.
      if (ColliderOf(fixture).object().layer() == a) world.Refilter(ColliderOf(fixture));
    }
  }
}

}  // namespace engine
