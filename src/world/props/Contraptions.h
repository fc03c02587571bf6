#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class SliderJoint;
}  // namespace engine
class SFX_Object;

// Props that a player works by weight.

/// Sounds a note when its slider is pressed to the upper limit.
class PianoKey : public engine::Component {
 public:
  static void Describe(engine::Type<PianoKey>& type);
  void OnPushed();

  engine::Ref<engine::Body> rb;
  engine::Ref<engine::SliderJoint> joint;
  engine::AssetPtr<SFX_Object> SFX_Note;
  float cooldown = 0.3f;
  float interval = 0.5f;  ///< Between the nudges that keep a pressed key from falling asleep.
  bool isDown = false;

 private:
  void OnUpdate() override;

  float lastTimePushed = 0;
  float nextCheck = 0;
};

/// A wheel that turns other wheels, and clicks as it goes.
class WalkingWheel : public engine::Component {
 public:
  static void Describe(engine::Type<WalkingWheel>& type);
  void UpdateStudents();
  void StopStudents();

  engine::Ref<engine::Body> Teacher;
  std::vector<engine::Ref<engine::Body>> Students;
  float SpeedMultiplier = 1;
  float minSound = -15, maxSound = 15;  ///< It clicks on leaving this window of angles, which then follows it.
  float rotationOffset = 15;
  engine::AssetPtr<SFX_Object> SFX_Cog;

 private:
  void OnPhysicsStep() override;

  bool hasBeenStopped = true;
};
