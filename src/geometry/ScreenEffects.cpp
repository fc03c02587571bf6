/*
 * Fires short particle bursts at a requested point, from particle systems that all callers share.
 * The launch methods move a system to the point through Place and then emit from it or play it.
 * ParticlesGroup leaves its system where it is and sends the position along with the emission
 * instead.
 */
#include "geometry/ScreenEffects.h"

#include "characters/NPC.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"

using namespace engine;

namespace {

constexpr float frontZ = -5;

// Takes x and y from the position and replaces its depth with `z`. The system stays there until
// the next launch moves it.
ParticleSystem& Place(Ref<ParticleSystem> system, Vec3 position, float z = frontZ) {
  system->transform().SetPosition(WithZ(XY(position), z));
  return *system;
}

}  // namespace

void ScreenEffects::ParticlesGroup::Describe(Type<ParticlesGroup>& type) {
  type.Field("particleSystem", &ParticlesGroup::particleSystem).Field("Count", &ParticlesGroup::Count);
}

void ScreenEffects::ParticlesGroup::Play(Vec3 position, int count) {
  // The parameters outlive the call, so a rotation left by the other overload would turn this
  // burst too.
  parameters.rotation.reset();
  parameters.position = WithZ(XY(position), frontZ);
  particleSystem->Emit(count, parameters);
}

void ScreenEffects::ParticlesGroup::Play(Vec3 position, Vec3 up, int count) {
  parameters.rotation = SignedAngle(up2, XY(up));
  parameters.position = WithZ(XY(position), frontZ);
  particleSystem->Emit(count, parameters);
}

void ScreenEffects::Describe(Type<ScreenEffects>& type) {
  type.Order(Tier::Managers)
      .Field("Kick", &ScreenEffects::Kick)
      .Required("BoomParticle", &ScreenEffects::BoomParticle)
      .Required("KickParticle", &ScreenEffects::KickParticle)
      .Required("WaterParticle", &ScreenEffects::WaterParticle)
      .Required("PuffParticle", &ScreenEffects::PuffParticle)
      .Required("PuffParticle2", &ScreenEffects::PuffParticle2)
      .Required("smallPuff", &ScreenEffects::smallPuff)
      .Required("SurpriseParticle", &ScreenEffects::SurpriseParticle)
      .Required("JumpParticle", &ScreenEffects::JumpParticle)
      .Required("CatchHatParticles", &ScreenEffects::CatchHatParticles)
      .Field("useAltKickParticles", &ScreenEffects::useAltKickParticles)
      .Field("AltKickParticles", &ScreenEffects::AltKickParticles);
}
ENGINE_COMPONENT(ScreenEffects);

void ScreenEffects::LaunchPuffParticle(Vec3 position) {
  // The flag starts out false, so the first puff comes from `PuffParticle2` and the second from
  // `PuffParticle`.
  Place(PuffOrTwo ? PuffParticle : PuffParticle2, position).Emit(15);
  PuffOrTwo = !PuffOrTwo;
}

void ScreenEffects::LaunchSmallPuff(Vec3 position) { Place(smallPuff, position).Emit(10); }

void ScreenEffects::LaunchWaterParticle(Vec3 position) { Place(WaterParticle, position).Play(); }

void ScreenEffects::LaunchKickParticle(Vec3 position, Vec3 up) {
  // The alternative ignores `up` and returns before the usual system is turned or moved.
  if (useAltKickParticles) return Place(AltKickParticles, position, position.z).Play();
  // Dropping the depth of `up` keeps the system from tilting out of the picture plane.
  KickParticle->transform().SetUp(WithZ(XY(up)));
  Place(KickParticle, position).Emit(5);
}

void ScreenEffects::LaunchJumpParticle(Vec3 position, Vec3 direction, float zIndex) {
  JumpParticle->transform().SetUp(direction);
  Place(JumpParticle, position, zIndex).Emit(5);
}

void ScreenEffects::LaunchSurpriseParticle(Vec3 position) { Place(SurpriseParticle, position).Emit(5); }

void ScreenEffects::LaunchBoomParticle(Vec3 position) { Place(BoomParticle, position).Emit(6, boomParam); }

void ScreenEffects::LaunchCatchHatParticles(Vec3 position, NPC* npc) {
  // Depth grows away from the viewer: for a body at 2 the burst is placed at 2.1. The character is
  // read without a check, so it must not be null.
  Place(CatchHatParticles, position, npc->bodyTransform->position().z + 0.1f).Play();
}
