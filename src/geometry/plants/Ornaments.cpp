/*
 * Animates two ornaments from the running clock. Straw sends a position on its path to its
 * material every frame, while Boboverse places each sphere by its share of the ring and an angle
 * that builds up over time.
 */
#include "geometry/plants/Ornaments.h"

#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"
#include "services/util/PathBase.h"

using namespace engine;

void Straw::Describe(Type<Straw>& type) {
  type.Required("lr", &Straw::lr)
      .Required("point", &Straw::point)
      .Required("path", &Straw::path)
      .Field("speed", &Straw::speed);
}
ENGINE_COMPONENT(Straw);

void Straw::OnStart() {
  mat = lr->OwnMaterial();
  mat->SetVector("_BumpP", {point->position(), 0});
  mat->SetFloat("_BumpSize", 1);
}

// Wraps to a share of the path, so at speed 0.5 one run takes two seconds.
void Straw::OnUpdate() { mat->SetVector("_BumpP", {path->GetPoint(Repeat(Time::now() * speed, 1)), 0, 0}); }

void Boboverse::Describe(Type<Boboverse>& type) {
  type.Field("Spheres", &Boboverse::Spheres)
      .Field("Speed", &Boboverse::Speed)
      .Field("Distance", &Boboverse::Distance)
      .Field("DistanceOverT", &Boboverse::DistanceOverT)
      .Field("DistanceOverI", &Boboverse::DistanceOverI)
      .Field("AngleOffsetOverI", &Boboverse::AngleOffsetOverI)
      .Field("RotationSpeedOverT", &Boboverse::RotationSpeedOverT)
      .Field("RotationSpeedOverI", &Boboverse::RotationSpeedOverI);
}
ENGINE_COMPONENT(Boboverse);

void Boboverse::OnStart() {
  // Children join the spheres already listed. The list must be complete before the next loop,
  // because ShareOf divides by its size.
  for (Transform* child : transform().children()) Spheres.push_back(child);
  for (size_t i = 0; i < Spheres.size(); ++i) AngleOffsets.push_back(AngleOffsetOverI.Evaluate(ShareOf(i)));
}

void Boboverse::OnUpdate() {
  const float time = Time::now() * Speed;
  for (size_t i = 0; i < AngleOffsets.size(); ++i) {
    const float share = ShareOf(i);
    // Both speeds are in degrees per second and are summed into the stored angle, so a changing
    // speed does not make a sphere jump.
    AngleOffsets[i] += (RotationSpeedOverT.Evaluate(time) + RotationSpeedOverI.Evaluate(share)) * Time::delta();
    const float radius = Distance * DistanceOverT.Evaluate(time) * DistanceOverI.Evaluate(share);
    // Four spheres have shares 0, 0.25, 0.5 and 0.75, which sets them 90 degrees apart before
    // their offsets.
    Spheres[i]->SetLocalPosition(WithZ(Rotated({radius, 0}, 360 * share + AngleOffsets[i])));
  }
}
