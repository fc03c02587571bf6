#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class Body;
}
class SFX_Object;

/// Bounces a player away, or kills.
class Spikes : public engine::Component {
 public:
  static void Describe(engine::Type<Spikes>& type);

  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::Body> rb;
  float lateralForce = 0;
  float jumpForce = 5;  ///< The height of the bounce.
  bool ShouldKill = false;
  engine::Ref<engine::Transform> RestartPosition;
  engine::AssetPtr<SFX_Object> SFX_OnHit;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnContactEnter(const engine::Contact& contact) override;
};

/// Drives spikes that tremble when a player comes into its trigger, then strike for as long as one stays.
class Spikes_Timed : public engine::Component {
 public:
  static void Describe(engine::Type<Spikes_Timed>& type);

  engine::Ref<Spikes> spikes;                    ///< Placed where they hide.
  engine::Ref<engine::Transform> selfTransform;  ///< Where they strike to; its own unless set.
  float delay = 0.5f;                            ///< Of the warning.
  float duration = 2;                            ///< Of a strike.
  int targets = 0;
  bool isOn = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void SetOut(bool out);
  void Retract();
  void Approach(engine::Vec2 target, float rate);

  Timer timer;
  engine::Vec2 posWhenHide{0};
};
