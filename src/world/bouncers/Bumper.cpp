/*
 * Launches players from springs and mushrooms, and listed bodies from a CustomBumper. Startle
 * first marks the player with the bumper's id; then the player gets a plain impulse or, if
 * LockDistance is above 0, a sequence flies them along a straight line. HoldOnCourse steers only
 * while that mark stands, so a newer bumper takes over from a flight that is still running.
 * SpringBumper adds the squash of the mesh, and currentlyActive counts the flights in progress.
 */
#include "world/bouncers/Bumper.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "geometry/ScreenEffects.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Layers.h"

using namespace engine;

namespace {

// The blend weight of the spring at rest; at 0 it is fully squashed.
constexpr float fullyOpen = 100;

/// The straight first part of a bumped player's flight.
struct Flight {
  // Measured back from the end point: with a length of 10, a body 7 away from the end has come 3,
  // and one more than 10 away counts as 0. A body beside the line gets slightly less than its true
  // share.
  float Progress(Body& body) const { return std::max(length - glm::distance(body.position(), At(length)), 0.f); }
  Vec2 At(float distance) const { return origin + axis * Clamp(distance, 0, length); }

  int bumperID;
  Vec2 origin, axis;
  float length, speed;
};

/// Ground ends the flight once it is past `earliestLanding`; so does another bumper.
Sequence HoldOnCourse(Ref<Bobo> player, Flight flight, float progress, float earliestLanding) {
  const Ref<Body> body = player->bodyRb;
  // When another bumper startles the player it writes its own id, and this flight ends at its next
  // check.
  const auto isOurs = [&] { return player->lastBumper == flight.bumperID; };
  const auto touchesGround = [&] { return body->IsTouchingLayers(Layers::Bitwise::Ground); };
  while (progress < flight.length && isOurs()) {
    // Closes half the gap to the course in each step, so a player beside the line is drawn in
    // rather than snapped onto it.
    body->MovePosition(Lerp(body->position(), flight.At(progress), 0.5f));
    // Bumper passes 3, so that ground close to the spring does not end the flight at once. The
    // mushroom passes -infinity, which lets ground end it from the first step.
    if (progress > earliestLanding && touchesGround()) break;
    co_await NextPhysicsStep;
    // Progress follows the planned speed and not the body's real position, so a player who is held
    // up still reaches the end of the loop. At a speed of 20 and a step of 0.02 seconds it grows
    // by 0.4.
    progress += flight.speed * Time::step();
  }
  // Lets the player fly on freely at full speed. After a landing this would throw them off the
  // ground again, and after another bumper's hit it would overwrite the new velocity.
  if (isOurs() && !touchesGround()) body->SetVelocity(flight.axis * flight.speed);
}

void Startle(Bobo& player, int bumperID) {
  // Has to be set before the flight starts, or HoldOnCourse would find a different id and stop at
  // once.
  player.lastBumper = bumperID;
  player.Jump(0);
  player.Act(expressionEnum::surprised, 0.25f, false);
}

}  // namespace

void SpringBumper::Describe(Type<SpringBumper>& type) {
  type.Required("smr", &SpringBumper::smr).Required("particle", &SpringBumper::particle);
}

void SpringBumper::OnStart() { smr->blendWeights[0] = fullyOpen; }

// Enabling the component lets OnUpdate animate the mesh. Until openTimer runs out the weight is
// drawn towards 0, and after that Warp opens the spring again.
void SpringBumper::Squash(float seconds, const AssetPtr<SFX_Object>& sound) {
  SetEnabled(true);
  particle->Emit(10);
  openTimer = {Time::now(), seconds};
  GameManager::SoundSystem->PlayW_SFX(sound, transform().position2(), 1);
}

void SpringBumper::OnUpdate() {
  // Warp stands first in the condition so that the mesh moves in each frame. An open spring stays
  // enabled as long as a flight is in progress.
  if (Warp() && currentlyActive == 0) SetEnabled(false);
}

bool SpringBumper::Warp() {
  float& weight = smr->blendWeights[0];
  // Squashing is twice as quick as opening: at 60 frames a second it closes 40/60 of the gap in a
  // frame, against 20/60.
  weight = openTimer.IsDone() ? Lerp(weight, fullyOpen, 20 * Time::delta()) : Lerp(weight, 0, 40 * Time::delta());
  // The Lerp only nears 100, so above 99.5 the weight is snapped there and the spring counts as
  // open.
  const bool open = openTimer.IsDone() && weight > 99.5f;
  if (open) weight = fullyOpen;
  return open;
}

void Bumper::Describe(Type<Bumper>& type) {
  type.Base<SpringBumper>()
      .Field("force", &Bumper::force)
      .Field("LockDistance", &Bumper::LockDistance)
      .Field("sfx", &Bumper::sfx)
      .Field("rumbleAsset", &Bumper::rumbleAsset)
      .Field("rumbleDuration", &Bumper::rumbleDuration);
}
ENGINE_COMPONENT(Bumper);

void Bumper::OnTriggerEnter(Collider& other) {
  if (Bobo* player = TouchingPlayer(other)) Bumping(*player);
}

void Bumper::Bumping(Bobo& player) {
  Startle(player, bumperID());
  if (LockDistance > 0) {
    StartSequence(_CorrectTrajectory(&player));
  } else {
    player.bodyRb->AddImpulse(XY(transform().up()) * force);
  }
  Squash(0.2f, sfx);
  Vibrate(player, rumbleAsset, rumbleDuration);
}

Sequence Bumper::_CorrectTrajectory(Ref<Bobo> player) {
  // Here force is the speed of the flight; without a lock it is an impulse, whose effect depends
  // on the body's mass.
  const Flight flight{bumperID(), transform().position2(), XY(transform().right()), LockDistance, force};
  // A count and not a flag, since two players can be in flight at once; it must be taken back at
  // the end or the spring would never disable itself.
  ++currentlyActive;
  player->bodyRb->SetVelocity(flight.axis * force);
  const float progress = flight.Progress(*player->bodyRb);
  // Puts the player on the line at once and gives the move a physics step to take effect before
  // HoldOnCourse reads the position.
  player->bodyRb->MovePosition(flight.At(progress));
  co_await NextPhysicsStep;
  co_await HoldOnCourse(player, flight, progress, 3);
  --currentlyActive;
}

void CustomBumper::CustomBumperTarget::Describe(Type<CustomBumperTarget>& type) {
  type.Required("rb", &CustomBumperTarget::rb)
      .Required("collider", &CustomBumperTarget::collider)
      .Required("force", &CustomBumperTarget::force);
}

void CustomBumper::Describe(Type<CustomBumper>& type) {
  type.Base<SpringBumper>().Field("targets", &CustomBumper::targets).Field("SFX_Bump", &CustomBumper::SFX_Bump);
}
ENGINE_COMPONENT(CustomBumper);

// Gives the index of the first entry with this collider, or -1, which BumpIt ignores, so the
// result can be passed straight on.
int CustomBumper::CheckTarget(Collider& collider) const {
  const auto found = std::ranges::find(targets, Ref<Collider>(&collider), &CustomBumperTarget::collider);
  return found == targets.end() ? -1 : static_cast<int>(found - targets.begin());
}

void CustomBumper::BumpIt(int targetID) {
  if (targetID < 0) return;
  Squash(0.7f, SFX_Bump);
  const CustomBumperTarget& target = targets.at(targetID);
  // Replaces the velocity, so the body leaves at the target's force whatever its mass or earlier
  // motion.
  target.rb->SetVelocity(XY(transform().right()) * target.force);
}

void Bumper_Mushroom::Describe(Type<Bumper_Mushroom>& type) {
  type.Field("LockDistance", &Bumper_Mushroom::LockDistance)
      .Field("force", &Bumper_Mushroom::force)
      .Field("sfx", &Bumper_Mushroom::sfx)
      .Required("autoJuicer", &Bumper_Mushroom::autoJuicer)
      .Field("wiggleAdd", &Bumper_Mushroom::wiggleAdd)
      .Field("wiggleSpeed", &Bumper_Mushroom::wiggleSpeed)
      .Field("wiggleDuration", &Bumper_Mushroom::wiggleDuration)
      .Field("Rumble_OnBump", &Bumper_Mushroom::Rumble_OnBump)
      .Field("Rumble_OnBumpDuration", &Bumper_Mushroom::Rumble_OnBumpDuration);
}
ENGINE_COMPONENT(Bumper_Mushroom);

void Bumper_Mushroom::OnTriggerEnter(Collider& other) {
  if (Bobo* player = TouchingPlayer(other)) Bumping(*player);
}

void Bumper_Mushroom::Bumping(Bobo& player) {
  Startle(player, bumperID());
  if (LockDistance > 0) {
    StartSequence(_CorrectTrajectory(&player));
  } else {
    player.bodyRb->AddImpulse(XY(transform().up()) * force);
  }
  GameManager::SoundSystem->PlayW_SFX(sfx, transform().position2(), 1);
  Vibrate(player, Rumble_OnBump, Rumble_OnBumpDuration);
  autoJuicer->Launch_Wiggle(WithZ(wiggleAdd), wiggleSpeed, wiggleDuration, AutoJuicer::EasingTypes::LINEAR);
  ScreenEffects::S->LaunchJumpParticle(transform().position() + up * 2.3f, up, player.bodyTransform->position().z);
}

Sequence Bumper_Mushroom::_CorrectTrajectory(Ref<Bobo> player) {
  const Flight flight{bumperID(), transform().position2(), XY(transform().up()), LockDistance, force};
  ++currentlyActive;
  player->bodyRb->SetVelocity(flight.axis * force);
  // Unlike in Bumper, the player is not placed on the line first; HoldOnCourse draws them in step
  // by step.
  co_await HoldOnCourse(player, flight, flight.Progress(*player->bodyRb), -infinity);
  --currentlyActive;
}
