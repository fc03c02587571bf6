/*
 * Surrounds the object's body with a ring of small sprung bodies and bends a mesh after them.
 * OnCreate makes all the points before it connects them, because each needs its neighbour, and
 * then copies the mesh and weighs its vertices. OnAfterFrame rebuilds the copy from the unbent
 * source each time it runs, so shifts never add up from frame to frame.
 */
#include "geometry/SoftBody.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void SoftBody::Describe(Type<SoftBody>& type) {
  type.Order(Tier::Modules).Required("renderer", &SoftBody::renderer).Required("outline", &SoftBody::outline);
  type.Field("pointRadius", &SoftBody::pointRadius).Field("pointMass", &SoftBody::pointMass);
  type.Field("frequency", &SoftBody::frequency).Field("dampingRatio", &SoftBody::dampingRatio);
}
ENGINE_COMPONENT(SoftBody);

void SoftBody::OnCreate() {
  center_ = {&object().Require<Body>(), &object().Require<CircleCollider>()};
  for (const Vec2 rest : outline) points_.push_back(MakePoint(rest));
  // The remainder closes the ring: of 8 points, point 7 is tied to point 0.
  for (size_t i = 0; i < points_.size(); ++i) Connect(points_[i], points_[(i + 1) % points_.size()]);
  source_ = renderer->mesh;
  renderer->mesh = std::make_shared<Mesh>(*source_);
  WeighVertices();
}

SoftBody::Point SoftBody::MakePoint(Vec2 rest) {
  Object& made = Object::Create(fmt::format("Point{}", points_.size()), &transform());
  made.SetLayer(object().layer());
  made.transform().SetLocalPosition(WithZ(rest));
  Body& body = made.Add<Body>();
  body.SetMass(pointMass);
  body.SetFreezeRotation(true);
  body.material = center_.body->material;
  CircleCollider& collider = made.Add<CircleCollider>();
  collider.SetRadius(pointRadius);
  // Springs to two spots beside the centre hold it to its place, where one to the centre would let it swing round.
  for (const float turn : {-60.f, 60.f}) {
    made.Add<SpringJoint>([&](SpringJoint& spring) {
      spring.connectedBody = center_.body;
      // A spot turned by 60 degrees is as far from the point as the centre is: for a rest of (1,
      // 0) the spots are (0.5, 0.87) and (0.5, -0.87), both at distance 1.
      spring.connectedAnchor = Rotated(rest, turn);
      spring.frequency = frequency;
      spring.dampingRatio = dampingRatio;
    });
  }
  return {&body, &collider, rest};
}

void SoftBody::Connect(const Point& point, const Point& to) const {
  point.body->object().Add<SpringJoint>([&](SpringJoint& spring) {
    spring.connectedBody = to.body;
    spring.frequency = frequency;
    spring.dampingRatio = dampingRatio;
  });
}

void SoftBody::WeighVertices() {
  // The 0.05 keeps the pull finite: a vertex right on a point gets 20, one a unit away about 0.95.
  const auto pull = [](Vec3 vertex, Vec2 rest) { return 1 / (SqrLength(XY(vertex) - rest) + 0.05f); };
  for (const Vec3 vertex : source_->vertices) {
    // The centre counts in the total but gets no stored weight, so its share holds the vertex to
    // its rest place.
    float total = pull(vertex, center_.rest);
    for (const Point& point : points_) total += pull(vertex, point.rest);
    for (const Point& point : points_) weights_.push_back(pull(vertex, point.rest) / total);
  }
}

void SoftBody::OnAfterFrame() {
  if (!renderer->isVisible()) return;
  std::vector<Vec3> shifts;
  shifts.reserve(points_.size());
  // Local positions leave out the movement of the object as a whole, so only the deformation bends
  // the mesh.
  for (const Point& point : points_) shifts.push_back(point.body->transform().localPosition() - WithZ(point.rest));
  Mesh& mesh = *renderer->mesh;
  auto weight = weights_.begin();
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    mesh.vertices[i] = source_->vertices[i];
    // The weights are read in the order WeighVertices stored them, vertex by vertex and then point
    // by point, so neither loop may change alone.
    for (const Vec3 shift : shifts) mesh.vertices[i] += shift * *weight++;
  }
  mesh.RecalculateBounds();
}
