/*
 * Turns colliders into Box2D fixtures and answers questions about their shape, such as distances,
 * bounds and outlines. A change of field, transform or parent only queues the collider with
 * PhysicsWorld; Refit then rebuilds the fixtures, or keeps them if the shape still sits the same
 * way on its body. Each collider type describes itself to a ShapeSink, which hands Box2D shapes
 * back to Refit. The shape queries sync the world first and treat every fixture as a convex core
 * with a radius.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_distance.h>

#include "engine/content/Type.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeSink.h"

namespace engine {
namespace {

constexpr int circleCorners = 24;

/// A fixture as the corners of a convex core, in the world, and the radius that rounds it.
struct Piece {
  explicit Piece(const b2Fixture& fixture) {
    b2DistanceProxy proxy;
    proxy.Set(fixture.GetShape(), 0);
    for (int i = 0; i < proxy.m_count; ++i) {
      corners.push_back(FromNative(fixture.GetBody()->GetWorldPoint(proxy.m_vertices[i])));
    }
    // Box2D gives polygons a thin skin as their radius. It is left out here, so only circles are
    // rounded.
    if (fixture.GetType() == b2Shape::e_circle) radius = proxy.m_radius;
  }
  explicit Piece(Vec2 point) : corners{point} {}

  Vec2 Farthest(Vec2 direction) const {
    return std::ranges::max(corners, {}, [&](Vec2 corner) { return glm::dot(corner, direction); });
  }

  std::vector<Vec2> corners;
  float radius = 0;
};

/// For cores that overlap: the shortest way out is across one of their sides.
ColliderDistance Penetration(const Piece& a, const Piece& b) {
  // Every gap here is negative, so the greatest one is the shallowest overlap. Two unit boxes 0.8
  // apart in x have gaps of -0.2 across x and -1 across y, and -0.2 wins.
  ColliderDistance best{.valid = true, .distance = -infinity};
  const auto tryAxis = [&](Vec2 normal, bool sideOfA) {
    const Vec2 onA = a.Farthest(normal), onB = b.Farthest(-normal);
    const float gap = glm::dot(onB - onA, normal);
    // If the side is a's, b's corner is the deep one and is projected onto that side; otherwise
    // a's own corner is the point. Between fills in pointB.
    if (gap > best.distance) best = {true, gap, sideOfA ? onB - normal * gap : onA, {}, normal};
  };
  for (const Piece* piece : {&a, &b}) {
    for (size_t i = 0; piece->corners.size() > 1 && i < piece->corners.size(); ++i) {
      // Box2D keeps polygon corners counterclockwise, so the same turn points outward from every
      // side. A core of two corners yields both faces of its line.
      const Vec2 outward =
          -Perpendicular(Normalized(piece->corners[(i + 1) % piece->corners.size()] - piece->corners[i]));
      // The normal has to point from a to b, so an outward side of b is flipped.
      tryAxis(piece == &a ? outward : -outward, piece == &a);
    }
  }
  // Two single points have no sides to try, as with circles that share a centre. Any direction
  // would do, so up is taken.
  if (std::isinf(best.distance)) tryAxis(up2, true);
  return best;
}

ColliderDistance Between(const Piece& a, const Piece& b) {
  b2DistanceInput input{};
  // The proxies only point at the corners, which must outlive the b2Distance call. They are in
  // world space already, hence the identity transforms.
  input.proxyA.Set(reinterpret_cast<const b2Vec2*>(a.corners.data()), static_cast<int>(a.corners.size()), 0);
  input.proxyB.Set(reinterpret_cast<const b2Vec2*>(b.corners.data()), static_cast<int>(b.corners.size()), 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);

  const Vec2 normal = Normalized(FromNative(output.pointB - output.pointA));
  ColliderDistance gap{true, output.distance, FromNative(output.pointA), {}, normal};
  // Overlapping cores have the same nearest point on both, which leaves no direction to go by.
  if (normal == Vec2(0)) gap = Penetration(a, b);
  // Circles of radius 0.5 and 0.25 with centres 1 apart end up with a distance of 0.25, pointA 0.5
  // along the normal and pointB 0.75 along it.
  gap.distance -= a.radius + b.radius;
  gap.pointA += gap.normal * a.radius;
  gap.pointB = gap.pointA + gap.normal * gap.distance;
  return gap;
}

Mat4 LocalMatrix(const Transform& transform) {
  const Mat4 turned = glm::translate(Mat4(1), transform.localPosition()) * glm::mat4_cast(transform.localRotation());
  return glm::scale(turned, transform.localScale());
}

/// Built from local poses, so that it doesn't change by rounding as the body travels.
glm::mat3x2 ToSpaceOf(const Transform& owner, const Transform& transform, Vec2 offset) {
  Mat4 matrix = glm::translate(Mat4(1), WithZ(offset));
  // The owner must be the transform itself or one of its ancestors, or the climb never meets it.
  for (const Transform* link = &transform; link != &owner; link = link->parent()) matrix = LocalMatrix(*link) * matrix;
  // A native body has a position and an angle but no scale, so the owner's scale is baked into the
  // shape. With an owner scaled by 2 and turned by 90 degrees, an offset of (1, 0) becomes (2, 0).
  matrix = glm::mat4_cast(AboutZ(-FlatAngle(owner))) * Mat4(glm::mat3(owner.localToWorld())) * matrix;
  return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

bool NearlyEqual(const glm::mat3x2& a, const glm::mat3x2& b) {
  // The squares are summed, so all differences together may come to about 0.0001 before the
  // fixtures are rebuilt.
  return SqrLength(a[0] - b[0]) + SqrLength(a[1] - b[1]) + SqrLength(a[2] - b[2]) < 1e-8f;
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
  type.Order(Order::Engine).Field("trigger", &Collider::isTrigger_).Field("offset", &Collider::offset_);
  type.Field("material", &Collider::material).Field("oneWay", &Collider::oneWay);
}

// Looked up afresh, while body_ is the one the fixtures were last attached to. The two can differ
// until the next Refit.
Body* Collider::body() const { return object().GetInParent<Body>(); }

void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(isTrigger_, isTrigger) != isTrigger) Reshape();
}

void Collider::SetOffset(Vec2 offset) {
  if (std::exchange(offset_, offset) != offset) Reshape();
}

void Collider::Reshape() {
  // The flag forces a rebuild. OnTransformChanged queues without it, which lets Refit compare
  // first.
  reshaped_ = true;
  PhysicsWorld::Get().Queue(*this);
}

void Collider::OnEnabled() {
  running_ = true;
  Reshape();
}

void Collider::OnDisabled() {
  running_ = false;
  // Fixtures go at once here, whereas enabling leaves them to Refit.
  Detach();
  PhysicsWorld::Get().contacts().NoteDisabled(*this);
}

void Collider::OnTransformChanged() { PhysicsWorld::Get().Queue(*this); }

void Collider::OnLayerChanged() { PhysicsWorld::Get().Refilter(*this); }

void Collider::Detach() {
  // Told while the fixtures still exist.
  if (!fixtures_.empty()) PhysicsWorld::Get().contacts().NoteDetached(*this);
  // From the back, where the solver finds them at once.
  for (; !fixtures_.empty(); fixtures_.pop_back()) native_->DestroyFixture(fixtures_.back());
  native_.reset();
  if (!body_) return;
  std::erase(body_->colliders_, this);
  // The mass is worked out last, when the body no longer lists this collider.
  std::exchange(body_, nullptr)->ApplyMass();
}

void Collider::Refit() {
  PhysicsWorld& world = PhysicsWorld::Get();
  Body* owner = reshaped_ ? body() : body_;
  // A body that has no native body yet counts as none, so the collider gets one of its own.
  if (owner && !owner->native_) owner = nullptr;
  const Vec2 position = transform().position2();
  const glm::mat3x2 toBody = ToSpaceOf(owner ? owner->transform() : transform(), transform(), offset_);
  // The exchange stands first so that the flag is cleared either way. Without an owner, toBody
  // holds only scale and offset, so moving or turning the object gets past this test and just
  // moves the native body.
  if (!std::exchange(reshaped_, false) && NearlyEqual(toBody, toBody_)) {
    if (owner) return;
    native_->SetTransform(ToNative(position), FlatAngle(transform()) * degToRad);
    return world.Refilter(*this);
  }

  Detach();
  toBody_ = toBody;
  body_ = owner;
  native_ = owner ? owner->native_ : world.MakeNativeBody(position, FlatAngle(transform()));
  ShapeSink sink(toBody, [this](const b2Shape& shape) {
    b2FixtureDef definition;
    // CreateFixture clones the shape, so the sink's one need only last for this call.
    definition.shape = &shape;
    definition.isSensor = isTrigger_;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures_.push_back(native_->CreateFixture(&definition));
  });
  AddShapes(sink);
  world.contacts().NoteChanged(*this);
  if (!owner) return;
  owner->colliders_.push_back(this);
  owner->ApplyMass();
  // A sleeping body would not react to its new shape. A trigger doesn't affect motion, so it lets
  // the body sleep.
  if (!isTrigger_) native_->SetAwake(true);
}

// Applies queued changes before the fixtures are read.
const std::vector<b2Fixture*>& Collider::syncedFixtures() const {
  PhysicsWorld::Get().Sync();
  return fixtures_;
}

Rect Collider::bounds() const {
  Rect bounds = Rect::Nothing();
  for (const b2Fixture* fixture : syncedFixtures()) {
    const Piece piece(*fixture);
    for (const Vec2 corner : piece.corners) bounds.Include(Rect{corner, corner}.Grown(piece.radius));
  }
  return bounds.empty() ? Rect::Around(transform().position2(), {}) : bounds;
}

bool Collider::Contains(Vec2 point) const {
  // Box2D edges have no inside, so a collider made of them contains no point.
  return std::ranges::any_of(syncedFixtures(), [&](const b2Fixture* f) { return f->TestPoint(ToNative(point)); });
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
  // Without fixtures the distance stays infinite and the point itself comes back.
  ColliderDistance nearest{.distance = infinity, .pointA = point};
  for (const b2Fixture* fixture : syncedFixtures()) {
    const ColliderDistance gap = Between(Piece(*fixture), Piece(point));
    if (gap.distance < nearest.distance) nearest = gap;
  }
  return nearest.overlapped() ? point : nearest.pointA;
}

ColliderDistance Collider::DistanceTo(const Collider& other) const {
  ColliderDistance nearest;
  for (const b2Fixture* own : syncedFixtures()) {
    // The sync for the own fixtures has covered the other collider as well.
    for (const b2Fixture* others : other.fixtures_) {
      const ColliderDistance gap = Between(Piece(*own), Piece(*others));
      if (!nearest.valid || gap.distance < nearest.distance) nearest = gap;
    }
  }
  return nearest;
}

std::vector<Collider*> Collider::touching() const { return PhysicsWorld::Get().contacts().Touching(*this); }

bool Collider::IsTouching(const Collider& other) const { return std::ranges::count(touching(), &other) > 0; }

bool Collider::IsTouchingLayers(LayerMask layers) const {
  return std::ranges::any_of(touching(), [&](const Collider* other) { return layers.Has(other->object().layer()); });
}

std::vector<std::vector<Vec2>> Collider::outlines() const {
  std::vector<std::vector<Vec2>> outlines;
  for (const b2Fixture* fixture : syncedFixtures()) {
    const Piece piece(*fixture);
    std::vector<Vec2>& outline = outlines.emplace_back(piece.radius > 0 ? std::vector<Vec2>() : piece.corners);
    for (int i = 0; piece.radius > 0 && i < circleCorners; ++i) {
      // A circle's only corner is its centre. The 24 steps are 15 degrees each, so step 6 is a
      // quarter turn.
      outline.push_back(piece.corners[0] +
                        Rotated(right2, 360.f * static_cast<float>(i) / circleCorners) * piece.radius);
    }
  }
  return outlines;
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
  type.Base<Collider>().Field("radius", &CircleCollider::radius_).Shorthand("radius");
}
ENGINE_COMPONENT(CircleCollider);

void CircleCollider::SetRadius(float radius) {
  if (std::exchange(radius_, radius) != radius) Reshape();
}

// The radius is given unscaled, because the sink was made with toBody, which holds the scale.
void CircleCollider::AddShapes(ShapeSink& sink) const { sink.Circle(radius_); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size_).Shorthand("size");
}
ENGINE_COMPONENT(BoxCollider);

void BoxCollider::SetSize(Vec2 size) {
  if (std::exchange(size_, size) != size) Reshape();
}

void BoxCollider::AddShapes(ShapeSink& sink) const { sink.Box(size_); }

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>().Field("size", &CapsuleCollider::size_).Shorthand("size");
}
ENGINE_COMPONENT(CapsuleCollider);

void CapsuleCollider::SetSize(Vec2 size) {
  if (std::exchange(size_, size) != size) Reshape();
}

void CapsuleCollider::AddShapes(ShapeSink& sink) const { sink.Capsule(size_); }

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
  type.Base<Collider>().Field("points", &PolygonCollider::points_).Shorthand("points");
  type.Field("morePaths", &PolygonCollider::morePaths_);
}
ENGINE_COMPONENT(PolygonCollider);

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  // Not compared with the old points, because SetPaths relies on the rebuild even when only the
  // further paths differ.
  points_ = std::move(points);
  Reshape();
}

std::vector<std::vector<Vec2>> PolygonCollider::paths() const {
  std::vector all = morePaths_;
  if (!points_.empty()) all.insert(all.begin(), points_);
  return all;
}

void PolygonCollider::SetPaths(std::vector<std::vector<Vec2>> paths) {
  // Ensures that there is a first path to take below. Of three paths, the first goes to points_
  // and the other two to morePaths_.
  if (paths.empty()) paths.emplace_back();
  morePaths_.assign(paths.begin() + 1, paths.end());
  SetPoints(std::move(paths.front()));
}

void PolygonCollider::AddShapes(ShapeSink& sink) const { sink.Polygon(paths()); }

void EdgeCollider::Describe(Type<EdgeCollider>& type) {
  type.Base<Collider>().Field("points", &EdgeCollider::points_).Shorthand("points");
  type.Field("radius", &EdgeCollider::radius_);
}
ENGINE_COMPONENT(EdgeCollider);

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
  // The same points again cost no rebuild.
  if (points == points_) return;
  points_ = std::move(points);
  Reshape();
}

void EdgeCollider::SetRadius(float radius) {
  if (std::exchange(radius_, radius) != radius) Reshape();
}

void EdgeCollider::AddShapes(ShapeSink& sink) const { sink.Line(points_, radius_); }

}  // namespace engine
