/*
 * Runs a loose ball, the switch that brings it back and the hoop that celebrates it. Physics
 * contacts drive the ball: any contact may make a sound, while a push takes a jumping character
 * under the ball. The spawner and the hoop work on their own, one from a button's event and the
 * other from a trigger, and the hoop keeps no score.
 */
#include "minigames/basket/Ball.h"

#include "characters/Bobo.h"
#include "characters/NPC.h"
#include "characters/Players.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/ParticleSystem.h"
#include "geometry/ScreenEffects.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/VisibilityDetector.h"
#include "world/switches/BaseButton.h"

using namespace engine;

void Ball::Describe(Type<Ball>& type) {
  type.Required("rb", &Ball::rb)
      .Field("SFX_Hit", &Ball::SFX_Hit)
      .Field("Rumble_OnHit", &Ball::Rumble_OnHit)
      .Field("forceMultiplier", &Ball::forceMultiplier)
      .Field("AllowMultipleTargets", &Ball::AllowMultipleTargets)
      .Field("OtherTargets", &Ball::OtherTargets);
}
ENGINE_COMPONENT(Ball);

void Ball::OnContactEnter(const Contact& contact) {
  Thump(glm::length(contact.relativeVelocity));
  // Bump reads the first contact point, so a contact without points has to stop here. Slower or
  // downward hits have already had their sound.
  if (contact.relativeVelocity.y < 2 || contact.points.empty()) return;
  if (NPC* header = HeaderOf(contact.other)) Bump(*header, contact);
}

void Ball::Thump(float speed) {
  if (!SFXCooldown.IsDone()) return;
  // Volume grows by 0.05 per unit of speed: 10 gives 0.5, and 20 or more gives the full 1. At 2 or
  // below nothing is played, yet the cooldown still starts.
  const float volume = std::min(speed * 0.05f, 1.f);
  if (volume > 0.1f) GameManager::SoundSystem->PlayW_SFX(SFX_Hit, rb->position(), volume);
  SFXCooldown.Start(true);
}

NPC* Ball::HeaderOf(Collider& other) const {
  // Players may head the ball whatever AllowMultipleTargets says; the flag only opens the list of
  // other characters.
  if (Bobo* player = TouchingPlayer(other)) return player;
  const auto found =
      std::ranges::find_if(OtherTargets, [&](Ref<NPC> npc) { return npc && npc->bodyCollider.get() == &other; });
  return AllowMultipleTargets && found != OtherTargets.end() ? found->get() : nullptr;
}

void Ball::Bump(NPC& npc, const Contact& contact) {
  // The ball's centre has to be at or above the top of the character's collider, so a jump into
  // its side gives no push.
  if (npc.state_Movement() != NPC::movementEnum::Jump || rb->position().y < contact.other.bounds().max.y) return;
  // The push runs from the contact point through the ball's centre, so an off-centre header sends
  // it sideways. At an upward speed of 3 and a multiplier of 20 the impulse is 60.
  rb->AddImpulse(Normalized(rb->position() - contact.points.front()) * (forceMultiplier * contact.relativeVelocity.y));
  if (const Bobo* player = AsPlayer(&npc)) Vibrate(*player, Rumble_OnHit, 0.05f);
}

void BallSpawner::Describe(Type<BallSpawner>& type) {
  type.Required("ball", &BallSpawner::ball).Required("button", &BallSpawner::button);
}
ENGINE_COMPONENT(BallSpawner);

void BallSpawner::OnStart() {
  // Remembered once at the start, so moving the spawner later doesn't move the place the ball
  // returns to.
  position = transform().position2();
  button->Event_ON.Add(this, &BallSpawner::Restart);
}

void BallSpawner::Restart(bool instant) {
  if (!instant) ScreenEffects::S->LaunchSmallPuff(ball->transform().position());
  // Without this the ball would arrive still carrying the speed it had before.
  ball->SetVelocity({0, 0});
  ball->SetPosition(position);
}

void BasketWin::Describe(Type<BasketWin>& type) {
  type.Required("layerMask", &BasketWin::layerMask)
      .Required("vd", &BasketWin::vd)
      .Required("Particles_Win", &BasketWin::Particles_Win)
      .Required("particles_boom", &BasketWin::particles_boom)
      .Field("SFX_Horns", &BasketWin::SFX_Horns)
      .Field("SFX_Score", &BasketWin::SFX_Score)
      .Field("rumbleGoal", &BasketWin::rumbleGoal);
}
ENGINE_COMPONENT(BasketWin);

void BasketWin::OnTriggerEnter(Collider& other) {
  // One second has to pass between cheers, so a ball rattling in the hoop sets off a single one.
  if (Time::now() < LastTime + 1 || !vd->isVisible || !layerMask.Has(other.object().layer())) return;
  Particles_Win->Play();
  particles_boom->Play();
  GameManager::SoundSystem->PlayW_SFX(SFX_Horns, 0.45f);
  GameManager::SoundSystem->PlayW_SFX(SFX_Score, transform().position2(), 1);
  LevelSpecific::S->BoboCam->Shake(0.5f, 2);
  Vibrate(*LevelSpecific::S->Bobo, rumbleGoal, 0.3f);
  LastTime = Time::now();
}
