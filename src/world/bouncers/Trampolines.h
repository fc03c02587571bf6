/*
 * Declares four components that bounce a player from private contact handlers, with public fields
 * that are set up through `Describe`. The bed and the umbrella also override `OnUpdate` and hold
 * the state of a running animation, while the castle and the balloon do all their work within the
 * contact.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class AutoJuicer;
class Bobo;
class RumbleAsset;
class SFX_Object;

// Soft things that turn a player's landing into a jump. Their forces are the heights of those jumps.

class BouncingBed : public engine::Component {
 public:
  static void Describe(engine::Type<BouncingBed>& type);

  engine::Ref<engine::Transform> BouncingSurface;  ///< Swells in y after a bounce.
  // `OnUpdate` compares the scale with this exactly to find the end of the rise.
  float MaxYScale = 0.2f;
  float force = 10;
  engine::AssetPtr<RumbleAsset> Rumble_OnBounce;
  float Rumble_OnBounceDuration = 0;

 private:
  void OnContactEnter(const engine::Contact& contact) override;
  void OnUpdate() override;

  // True while the surface rises, false while it sinks or rests.
  bool ShouldMoveUp = false;
  // Only y changes, from 0 (flat) up and back; x and z stay 1 because the whole vector is written
  // to the surface.
  engine::Vec3 currentScale{1, 0, 1};
  int cooldown = 0;  ///< In frames.
};

/// Only its top bounces.
class BouncingCastle : public engine::Component {
 public:
  static void Describe(engine::Type<BouncingCastle>& type);
  void MakeItjump(Bobo& player) const;

  engine::Ref<AutoJuicer> autoJuicer;
  engine::AssetPtr<SFX_Object> SFX_Bounce;
  engine::AssetPtr<RumbleAsset> rumble_onBounce;
  float rumble_onBounce_duration = 0.1f;
  // The top of its bounds is what contact heights are measured against.
  engine::Ref<engine::Collider> collido;
  float jumpForce = 10;
  engine::Vec2 wiggle_amplitude{0};
  float wiggle_speed = 1;
  float wiggle_duration = 1;

 private:
  void OnContactEnter(const engine::Contact& contact) override;
};

class JumpBalloon : public engine::Component {
 public:
  static void Describe(engine::Type<JumpBalloon>& type);

  float jumpPower = 0;
  // Its height is the lowest at which a player's body can still bounce.
  engine::Ref<engine::Transform> meshTransform;
  engine::Ref<AutoJuicer> autoJuicer;

 private:
  void OnContactEnter(const engine::Contact& contact) override;
};

/// Its mesh's first blend shape is the dent.
class Umbrella : public engine::Component {
 public:
  static void Describe(engine::Type<Umbrella>& type);
  void Animate();
  void Bump(Bobo& player) const;

  engine::Ref<engine::MeshRenderer> smr;
  // Seconds in which the dent fades from full to none.
  float duration = 0.5f;
  float jumpForce = 0;
  engine::AssetPtr<SFX_Object> SFX_Bump;
  engine::Ref<engine::ParticleSystem> particles;
  engine::AssetPtr<RumbleAsset> Rumble_OnBounce;
  float Rumble_OnBounceDuration = 0;

 private:
  void OnContactEnter(const engine::Contact& contact) override;
  void OnUpdate() override;

  // Seconds left of the dent, counted down from `duration`; 0 at rest.
  float CurrentTime = 0;
};
