/*
 * Each of the four components here turns a player's contact into a call to `Jump`, after tests of
 * its own on where, how or how recently the player touched it. `TouchingPlayer` filters the
 * contacts first, and a null from it ends the handler. The bed and the umbrella animate
 * themselves: a contact enables them, `OnUpdate` moves the pose, and they disable themselves once
 * it is back at rest. The castle and the balloon keep no state and leave their wiggle to an
 * `AutoJuicer`.
 */
#include "world/bouncers/Trampolines.h"

#include "characters/Bobo.h"
#include "characters/NPC.h"
#include "characters/Players.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"

using namespace engine;

void BouncingBed::Describe(Type<BouncingBed>& type) {
  type.Required("BouncingSurface", &BouncingBed::BouncingSurface)
      .Field("MaxYScale", &BouncingBed::MaxYScale)
      .Field("force", &BouncingBed::force)
      .Field("Rumble_OnBounce", &BouncingBed::Rumble_OnBounce)
      .Field("Rumble_OnBounceDuration", &BouncingBed::Rumble_OnBounceDuration);
}
ENGINE_COMPONENT(BouncingBed);

void BouncingBed::OnContactEnter(const Contact& contact) {
  Bobo* player = TouchingPlayer(contact.other);
  // The cooldown swallows further contacts for five updates after a bounce, so that one landing
  // doesn't set off several jumps.
  if (!player || cooldown > 0) return;
  player->Jump(force);
  Vibrate(*player, Rumble_OnBounce, Rumble_OnBounceDuration);
  ShouldMoveUp = true;
  SetEnabled(true);
  cooldown = 5;
}

void BouncingBed::OnUpdate() {
  if (ShouldMoveUp) {
    // The rise runs at 5 a second and the fall at 1.1, so with the default height of 0.2 the
    // surface swells in about 0.04 s and sinks in about 0.18 s.
    currentScale.y = MoveTowards(currentScale.y, MaxYScale, 5 * Time::delta());
    ShouldMoveUp = currentScale.y != MaxYScale;
  } else {
    currentScale.y = MoveTowards(currentScale.y, 0, 1.1f * Time::delta());
    SetEnabled(currentScale.y > 0);
  }
  BouncingSurface->SetLocalScale(currentScale);
  // A disabled bed gets no updates to count the cooldown down, so a remainder would block the next
  // landing. It is cleared instead.
  cooldown = enabled() ? std::max(cooldown - 1, 0) : 0;
}

void BouncingCastle::Describe(Type<BouncingCastle>& type) {
  type.Required("autoJuicer", &BouncingCastle::autoJuicer)
      .Field("SFX_Bounce", &BouncingCastle::SFX_Bounce)
      .Field("rumble_onBounce", &BouncingCastle::rumble_onBounce)
      .Field("rumble_onBounce_duration", &BouncingCastle::rumble_onBounce_duration)
      .Required("collido", &BouncingCastle::collido)
      .Field("jumpForce", &BouncingCastle::jumpForce)
      .Field("wiggle_amplitude", &BouncingCastle::wiggle_amplitude)
      .Field("wiggle_speed", &BouncingCastle::wiggle_speed)
      .Field("wiggle_duration", &BouncingCastle::wiggle_duration);
}
ENGINE_COMPONENT(BouncingCastle);

void BouncingCastle::OnContactEnter(const Contact& contact) {
  Bobo* player = TouchingPlayer(contact.other);
  // `points` must be known to hold something before `front()` is read. The contact has to lie
  // within 0.1 of the top of the bounds: with the top at 3, a point at 2.95 bounces and one at 2.8
  // doesn't.
  if (!player || contact.points.empty() || contact.points.front().y < collido->bounds().max.y - 0.1f) return;
  GameManager::SoundSystem->PlayW_SFX(SFX_Bounce, contact.points.front(), 1);
  autoJuicer->Launch_Wiggle(WithZ(wiggle_amplitude), wiggle_speed, wiggle_duration, AutoJuicer::EasingTypes::LINEAR);
  MakeItjump(*player);
}

void BouncingCastle::MakeItjump(Bobo& player) const {
  player.Jump(jumpForce, true);
  Vibrate(player, rumble_onBounce, rumble_onBounce_duration);
}

void JumpBalloon::Describe(Type<JumpBalloon>& type) {
  type.Required("jumpPower", &JumpBalloon::jumpPower)
      .Required("meshTransform", &JumpBalloon::meshTransform)
      .Required("autoJuicer", &JumpBalloon::autoJuicer);
}
ENGINE_COMPONENT(JumpBalloon);

// The player's body must be no lower than the mesh's origin and must be coming down at 1 or
// faster: a relative y velocity of -0.5 is ignored, -1 bounces.
void JumpBalloon::OnContactEnter(const Contact& contact) {
  Bobo* player = TouchingPlayer(contact.other);
  // By now the solver has stopped the fall, so its speed is taken from the contact.
  if (!player || player->bodyRb->position().y < meshTransform->position().y || contact.relativeVelocity.y > -1) return;
  player->Jump(jumpPower);
  autoJuicer->Launch_Wiggle(0.25f, 0.25f, 1, 0.5f, AutoJuicer::EasingTypes::LINEAR);
}

void Umbrella::Describe(Type<Umbrella>& type) {
  type.Required("smr", &Umbrella::smr)
      .Field("duration", &Umbrella::duration)
      .Required("jumpForce", &Umbrella::jumpForce)
      .Field("SFX_Bump", &Umbrella::SFX_Bump)
      .Required("particles", &Umbrella::particles)
      .Field("Rumble_OnBounce", &Umbrella::Rumble_OnBounce)
      .Field("Rumble_OnBounceDuration", &Umbrella::Rumble_OnBounceDuration);
}
ENGINE_COMPONENT(Umbrella);

void Umbrella::OnContactEnter(const Contact& contact) {
  Bobo* player = TouchingPlayer(contact.other);
  if (!player || contact.points.empty()) return;
  Animate();
  // Any touch with a contact point dents the umbrella, but the jump needs that point in the lower
  // half of the player's own collider, so hitting it from beneath with the head gives only the
  // dent.
  if (contact.points.front().y <= contact.other.bounds().center().y) Bump(*player);
}

void Umbrella::Animate() {
  // Starts again from the full dent, even if an earlier one is still fading.
  smr->blendWeights[0] = 100;
  CurrentTime = duration;
  SetEnabled(true);
}

void Umbrella::Bump(Bobo& player) const {
  player.Jump(jumpForce, true, NPC::movementEnum::Fall);
  particles->Play();
  if (!SFX_Bump) return;
  GameManager::SoundSystem->PlayW_SFX(SFX_Bump, player.bodyRb->position(), 1);
  Vibrate(player, Rumble_OnBounce, Rumble_OnBounceDuration);
}

void Umbrella::OnUpdate() {
  CurrentTime = std::max(CurrentTime - Time::delta(), 0.f);
  SetEnabled(CurrentTime > 0);
  // Written after the countdown, so the update that disables the component also leaves the weight
  // at 0. With a duration of 0.5, 0.25 s left gives a weight of 50.
  smr->blendWeights[0] = InverseLerp(0, duration, CurrentTime) * 100;
}
