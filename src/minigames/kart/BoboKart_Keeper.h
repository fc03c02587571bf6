#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Body3D;
}

/// Puts the kart back where it started, at rest, once it has left the landscape: nothing else stops a kart that has
/// left its wheels' reach, or landed on its back, from falling for ever.
class BoboKart_Keeper : public engine::Component {
 public:
  static void Describe(engine::Type<BoboKart_Keeper>& type);

  engine::Ref<engine::Body3D> kart;
  float reach = 44;    ///< How far from this object, across, the kart may go.
  float lowest = -10;  ///< Below this height, in the world, it has fallen through the ground.

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  bool IsLost() const;
  void PutBack();

  engine::Vec3 startPosition_{0};
  engine::Quat startRotation_ = engine::noRotation;
};
