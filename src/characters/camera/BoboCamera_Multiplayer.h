#pragma once

#include "characters/camera/BoboCamera.h"

/// One player's camera in co-op: it frames both players while the screen is whole, and its own while it is split.
class BoboCamera_Multiplayer : public BoboCamera {
 public:
  static void Describe(engine::Type<BoboCamera_Multiplayer>& type);

  engine::Vec3 GetStartPosition() override;

  engine::Ref<engine::Transform> TargetToFollow;
  engine::Ref<engine::Transform> TargetToFollow_2nd;  ///< Unset while split.
  float lerpSpeed_position = 10;
  float lerpSpeed_size = 5;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  float SizeTowards(float wanted) const;
};
