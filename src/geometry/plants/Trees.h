#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class SFX_Object;

/// Squashes and stretches a transform for a while.
class Wobble : public engine::Component {
 public:
  static void Describe(engine::Type<Wobble>& type);

  /// A call while it wobbles restarts the countdown and keeps the phase.
  void MakeItWobble();
  /// One frame; false when it is over.
  bool Warp();

  engine::Ref<engine::Transform> toWarp;
  engine::Vec3 maxScale{1};
  float speed = 20;
  float maxTime = 3;
  float timeOffsetX = 0.5f;
  float timeOffsetY = 0;

 private:
  static constexpr float startPhase = 6.63225f;

  void OnStart() override { startScale = toWarp->localScale(); }
  void OnUpdate() override { SetEnabled(Warp()); }

  engine::Vec3 startScale{1};
  float timeLeft = 0;
  float localTime = startPhase;
};

/// A crown that sheds leaves, wobbles and rustles when a player passes through it.
class TreeParticles : public engine::Component {
 public:
  static void Describe(engine::Type<TreeParticles>& type);

  void LaunchEffect();

  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<Wobble> wobbleScript;
  engine::AssetPtr<SFX_Object> SFX_InTree;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  float cooldown = 0;
};

/// Shakes a tree at intervals, as if something were in it.
class TreeAutoWobble : public engine::Component {
 public:
  static void Describe(engine::Type<TreeAutoWobble>& type);

  void Fire();

  engine::Ref<TreeParticles> wobble;
  float interval = 3;

 private:
  void OnUpdate() override;

  float LastCall = 0;
};
