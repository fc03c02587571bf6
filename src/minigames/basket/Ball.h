#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class Body;
class ParticleSystem;
}  // namespace engine
class BaseButton;
class NPC;
class RumbleAsset;
class SFX_Object;
class VisibilityDetector;

/// A ball that thumps when it lands, and springs off the head of whoever jumps into it.
class Ball : public engine::Component {
 public:
  static void Describe(engine::Type<Ball>& type);

  engine::Ref<engine::Body> rb;
  engine::AssetPtr<SFX_Object> SFX_Hit;
  engine::AssetPtr<RumbleAsset> Rumble_OnHit;
  float forceMultiplier = 20;  ///< A header's impulse for each unit of upward speed.
  bool AllowMultipleTargets = false;
  std::vector<engine::Ref<NPC>> OtherTargets;  ///< Who may head it besides the players.

 private:
  void OnContactEnter(const engine::Contact& contact) override;
  void Thump(float speed);
  NPC* HeaderOf(engine::Collider& other) const;
  void Bump(NPC& npc, const engine::Contact& contact);

  Timer SFXCooldown{-1000, 0.3f};
};

/// Brings a ball back to its own place whenever its switch goes on.
class BallSpawner : public engine::Component {
 public:
  static void Describe(engine::Type<BallSpawner>& type);
  void Restart(bool instant);

  engine::Ref<engine::Body> ball;
  engine::Ref<BaseButton> button;

 private:
  void OnStart() override;

  engine::Vec2 position{0};
};

/// A hoop that cheers for whatever falls through it while it is on screen.
class BasketWin : public engine::Component {
 public:
  static void Describe(engine::Type<BasketWin>& type);

  engine::LayerMask layerMask;
  engine::Ref<VisibilityDetector> vd;
  engine::Ref<engine::ParticleSystem> Particles_Win, particles_boom;
  engine::AssetPtr<SFX_Object> SFX_Horns, SFX_Score;
  engine::AssetPtr<RumbleAsset> rumbleGoal;
  float LastTime = 0;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};
