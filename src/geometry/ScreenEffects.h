#pragma once

#include "engine/render/ParticleSystem.h"

class NPC;

/// The scene's one source of short bursts. Unless it says otherwise, a burst is drawn in front of the characters.
class ScreenEffects : public engine::Component {
 public:
  /// A burst that is emitted at a point without moving its system.
  struct ParticlesGroup {
    static void Describe(engine::Type<ParticlesGroup>& type);

    void Play(engine::Vec3 position) { Play(position, Count); }
    void Play(engine::Vec3 position, int count);
    /// Turns the particles so that their up is `up`.
    void Play(engine::Vec3 position, engine::Vec3 up, int count);

    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Emission parameters;
    int Count = 5;
  };

  static inline engine::Ref<ScreenEffects> S;
  static void Describe(engine::Type<ScreenEffects>& type);

  void LaunchPuffParticle(engine::Vec3 position);
  void LaunchSmallPuff(engine::Vec3 position);
  void LaunchWaterParticle(engine::Vec3 position);
  /// The alternative kick keeps the position's depth.
  void LaunchKickParticle(engine::Vec3 position, engine::Vec3 up);
  void LaunchJumpParticle(engine::Vec3 position, engine::Vec3 direction, float zIndex);
  void LaunchSurpriseParticle(engine::Vec3 position);
  void LaunchBoomParticle(engine::Vec3 position);
  /// Just behind the character.
  void LaunchCatchHatParticles(engine::Vec3 position, NPC* npc);

  ParticlesGroup Kick;
  engine::Ref<engine::ParticleSystem> BoomParticle;
  engine::Ref<engine::ParticleSystem> KickParticle;
  engine::Ref<engine::ParticleSystem> WaterParticle;
  engine::Ref<engine::ParticleSystem> PuffParticle;
  engine::Ref<engine::ParticleSystem> PuffParticle2;
  engine::Ref<engine::ParticleSystem> smallPuff;
  bool PuffOrTwo = false;  ///< The two puffs take turns; true when `PuffParticle` is next.
  engine::Ref<engine::ParticleSystem> SurpriseParticle;
  engine::Ref<engine::ParticleSystem> JumpParticle;
  engine::Ref<engine::ParticleSystem> CatchHatParticles;
  bool useAltKickParticles = false;
  engine::Ref<engine::ParticleSystem> AltKickParticles;
  engine::Emission boomParam;

 private:
  void OnCreate() override { S = this; }
};
