#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/System.h"

namespace engine {

class Body3D;
class HeightField;
class TriggerSphere;

/// Where a cast in space met the ground.
struct SpaceHit {
  Vec3 point{0};
  Vec3 normal{0};  ///< Unit length, out of the ground.
  float distance = 0;
  Ref<HeightField> ground;
};

/// The few things that move in depth: `Body3D`, `HeightField` and `TriggerSphere`. Each physics step, after the
/// step's `OnPhysicsStep`s and the solver's step, it moves the bodies and then tells the spheres who met and parted.
class Space : public System {
 public:
  static Space& Get() { return System::Get<Space>(); }

  /// The nearest ground on active objects of those layers along a ray, within `distance`, which may be `infinity`.
  /// A ray that starts inside the ground, or whose direction is zero or not finite, meets nothing.
  static std::optional<SpaceHit> Raycast(Vec3 origin, Vec3 direction, float distance,
                                         LayerMask layers = LayerMask::All());

  bool Touching(const TriggerSphere& a, const TriggerSphere& b) const;

  void Add(Body3D& body);
  void Remove(Body3D& body);
  void Add(HeightField& ground);
  void Add(TriggerSphere& sphere);

 private:
  using Pair = std::pair<Ref<TriggerSphere>, Ref<TriggerSphere>>;

  void Step() override;
  void MeetSpheres();

  std::vector<Body3D*> bodies_;  ///< In the order they were made.
  std::vector<Ref<HeightField>> grounds_;
  std::vector<Ref<TriggerSphere>> spheres_;
  std::vector<Pair> touching_;  ///< Each pair as the earlier-made ball and the later.
};

}  // namespace engine
