#pragma once

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
}

class Bobo;
class RumbleAsset;
class SFX_Object;
class SpecialPlatform;

/// A branch on a hinge that bends under whoever steps on it, then swings back and flings them up.
class Forest_SwingingBranch : public engine::Component {
 public:
  static void Describe(engine::Type<Forest_SwingingBranch>& type);

  void StepOnPlatform(Bobo* npc);
  void LeavePlatform(Bobo* npc);
  /// The bend begins, and the stepping player's controller feels it.
  void Launch(Bobo* npc);
  void MakeItJump();
  void Deactivate();
  bool IsOnPlatform() const { return isBoboOnIt || isLuluOnIt; }

  engine::Ref<engine::Body> rb;
  engine::Ref<SpecialPlatform> sp;
  engine::Curve BendCurve = engine::Curve::Linear();
  float TargetRotation = 0;
  float Precision = 3;
  bool isBending = false;
  float bendDuration = 0.25f, swingDuration = 0.75f;
  float bendTime = 0, swingTime = 0;
  float bendAngle = -15;
  float jumpForce = 10;
  float jumpKey = 0.1f;  ///< The share of the swing at which the riders are flung.
  bool hasJumped = false;
  engine::AssetPtr<SFX_Object> SFX_Swing, SFX_Bend;
  engine::AssetPtr<RumbleAsset> Rumble_Bend, Rumble_Swing;
  bool isBoboOnIt = false, isLuluOnIt = false;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void Bend();
  void Swing();
  /// Which of the two flags is that body's; null for a body that doesn't count.
  bool* FlagOf(const Bobo* npc);
  void Fling(Bobo& rider);
};
