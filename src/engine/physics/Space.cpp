/*
 * Casts rays against height fields and, once a step, moves the bodies and looks for pairs of
 * trigger spheres. Bodies are held by plain pointer, so `Remove` has to come before a body dies,
 * while grounds and spheres are held by `Ref`, which tests as empty once its object is gone.
 * `MeetSpheres` keeps the pairs it finds in `touching_`, where `Touching` looks them up and where
 * the next step finds what to compare its own pairs with.
 */
#include "engine/physics/Space.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/physics/Body3D.h"
#include "engine/physics/HeightField.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerSphere.h"

namespace engine {

ENGINE_SYSTEM(Space);

std::optional<SpaceHit> Space::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
  // Written as a negation, the last test also turns away a distance that is not a number, and
  // still lets infinity through.
  if (!IsFinite(origin) || !IsFinite(direction) || SqrLength(direction) == 0 || !(distance > 0)) return std::nullopt;
  const Vec3 unit = glm::normalize(direction);
  std::optional<SpaceHit> nearest;
  for (const Ref<HeightField> link : Get().grounds_) {
    const HeightField* ground = link.get();
    if (!ground || !ground->object().active() || !layers.Has(ground->object().layer())) continue;
    const Transform& place = ground->transform();
    // The cast is made in the ground's own axes, where a unit along the ray may be longer or shorter.
    const Vec3 from = place.PointToLocal(origin);
    // The difference of two converted points leaves out the ground's position and keeps only its
    // turn and scale.
    const Vec3 perUnit = place.PointToLocal(origin + unit) - from;
    // A field scaled to nothing along the ray has no surface to meet.
    if (!(SqrLength(perUnit) > 0)) continue;
    // In a ground scaled by 2, a unit of the ray is half a unit long, so a distance of 10 is cast
    // as 5.
    const float stretch = glm::length(perUnit);
    const std::optional<float> along = ground->CastLocal(from, perUnit / stretch, distance * stretch);
    if (!along) continue;
    const Vec3 local = from + perUnit / stretch * *along;
    const Vec3 point = place.PointToWorld(local);
    // Measured again in the world, since lengths along the ray in differently scaled grounds can't
    // be compared.
    const float reached = glm::length(point - origin);
    if (nearest && reached >= nearest->distance) continue;
    // Under an uneven scale the plain matrix would tilt a normal off its surface; the inverse
    // transpose keeps it upright, though not of unit length.
    const glm::mat3 toWorld = glm::inverseTranspose(glm::mat3(place.localToWorld()));
    nearest = SpaceHit{point, glm::normalize(toWorld * ground->NormalAt({local.x, local.z})), reached, link};
  }
  return nearest;
}

// Answers as of the last `MeetSpheres`, not for where the balls are now. A pair is stored in one
// order only, so both are tried.
bool Space::Touching(const TriggerSphere& a, const TriggerSphere& b) const {
  return std::ranges::any_of(touching_, [&](const Pair& pair) {
    const EntityId first = pair.first.id(), second = pair.second.id();
    return (first == a.entityId() && second == b.entityId()) || (first == b.entityId() && second == a.entityId());
  });
}

void Space::Add(Body3D& body) { bodies_.push_back(&body); }

void Space::Remove(Body3D& body) { std::erase(bodies_, &body); }

void Space::Add(HeightField& ground) { grounds_.emplace_back(&ground); }

void Space::Add(TriggerSphere& sphere) { spheres_.emplace_back(&sphere); }

void Space::Step() {
  const float seconds = Time::step();
  for (Body3D* body : bodies_) {
    if (body->object().active()) Guarded(body->entityId(), [&] { body->Advance(seconds); });
  }
  MeetSpheres();
}

void Space::MeetSpheres() {
  // The loops below dereference every entry, so those that are gone leave first. The rest keep
  // their order, and a pair is thereby built the same way round in each step, as the searches
  // below need.
  std::erase_if(spheres_, [](Ref<TriggerSphere> sphere) { return !sphere; });
  std::vector<Pair> meeting;
  for (size_t i = 0; i < spheres_.size(); ++i) {
    const TriggerSphere& a = *spheres_[i];
    if (!a.object().active()) continue;
    const Vec3 center = a.worldCenter();
    const float radius = a.worldRadius();
    for (size_t j = i + 1; j < spheres_.size(); ++j) {
      const TriggerSphere& b = *spheres_[j];
      if (!b.object().active() || !Physics::LayersMeet(a.object().layer(), b.object().layer())) continue;
      const float reach = radius + b.worldRadius();
      // Balls that just touch don't meet: with radii 1 and 2 and centres 3 apart, 9 < 9 is false.
      if (SqrLength(b.worldCenter() - center) < reach * reach) meeting.emplace_back(spheres_[i], spheres_[j]);
    }
  }
  // `touching_` is replaced before anyone is told, so a handler that asks `Touching` gets the new
  // state.
  const std::vector<Pair> before = std::exchange(touching_, meeting);
  const auto tell = [](Ref<TriggerSphere> told, Ref<TriggerSphere> other, bool enters) {
    // The ball may have gone since the last step, or through a handler that ran just before.
    if (TriggerSphere* sphere = told.get()) {
      Guarded(sphere->entityId(), [&] { (enters ? sphere->Event_Enter : sphere->Event_Exit).Raise(other); });
    }
  };
  // All partings are told before the first meeting.
  for (const auto& [a, b] : before) {
    if (std::ranges::find(touching_, Pair(a, b)) != touching_.end()) continue;
    tell(a, b, false);
    tell(b, a, false);
  }
  for (const auto& [a, b] : touching_) {
    if (std::ranges::find(before, Pair(a, b)) != before.end()) continue;
    tell(a, b, true);
    tell(b, a, true);
  }
}

}  // namespace engine
