#pragma once

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}
class NPC;
class RbFollowPath;
class SpecialPlatform;

/// A well whose bucket is a lift. Its trigger area is the bottom: the bucket takes a player down from above and up from
/// below, and otherwise comes to where the player is.
class Mountain_Well : public engine::Component {
 public:
  static void Describe(engine::Type<Mountain_Well>& type);

  void SetBucket(bool goDown);
  void DrawLine(float progress, bool goingForward);
  void EnterBucket() { SetOnBucket(true); }
  void ExitBucket() { SetOnBucket(false); }

  engine::Ref<SpecialPlatform> bucketSP;
  engine::Ref<RbFollowPath> followPath;  ///< Forward is down.
  engine::Ref<engine::Transform> linePinUp, linePinDown;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> Crank;
  int isInTrigger = 0;  ///< How many players.
  bool isOnBucket = false;

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override { CountPlayer(other, 1); }
  void OnTriggerExit(engine::Collider& other) override { CountPlayer(other, -1); }
  void CountPlayer(engine::Collider& other, int change);
  void SetOnBucket(bool onBucket);
};
