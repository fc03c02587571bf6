#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Body;
}

class PhysicLine;

/// A spider's leap across a gap, which strings a folded line behind it into a bridge.
struct SpiderJump {
  /// Snaps the spider's rope, takes the spider out of the hands of physics, and unfolds the bridge where it hangs.
  void TakeOff() const;
  /// Runs on physics steps. The bridge can be walked on once it is over.
  engine::Sequence _Fly() const;

  engine::Ref<engine::Body> spider;
  engine::Ref<PhysicLine> rope, bridge;
  engine::Ref<engine::Transform> nearPin, farPin;  ///< Where the bridge's ends come to rest.
  engine::Ref<engine::Transform> control, landing;
  float duration = 0;
};
