/*
 * Drives five small creatures that share no state with one another: a cactus that pricks, an owl
 * that flies off, a butterfly that flaps, a squirrel that flees and a crab that scuttles. The owl,
 * squirrel and crab use their own enabled flag as a switch: an action or a trigger turns the
 * updates on, and the update code turns them off when the creature is done. The cactus instead
 * stays on and waits for a timer, and the butterfly simply animates from the clock.
 */
#include "npcs/SmallCreatures.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/KickModule.h"
#include "core/LevelSpecific.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Layers.h"
#include "services/util/SimpleMotion.h"
#include "services/util/VisibilityDetector.h"
#include "world/TriggerWithBobo.h"

using namespace engine;
using Easing = AutoJuicer::EasingTypes;

void NewCactus::Describe(Type<NewCactus>& type) {
  type.Required("actionModule", &NewCactus::actionModule).Required("face", &NewCactus::face);
  type.Required("collido", &NewCactus::collido).Field("CollisionJumpForce", &NewCactus::CollisionJumpForce);
}
ENGINE_COMPONENT(NewCactus);

void NewCactus::OnStart() {
  // LookAtIntense and StopLookAt are overloaded, so a lambda picks the version that takes a
  // character.
  actionModule->Event_OnTargeted.Add(this, [this](NPC* player, int id) { LookAtIntense(player, id); });
  actionModule->Event_OnUntargeted.Add(this, [this](NPC* player, int id) { StopLookAt(player, id); });
  CollisionTimer.Start(true);
}

void NewCactus::OnContactEnter(const Contact& contact) {
  if (!CollisionTimer.IsDone() || !LevelSpecific::S->IsBobo(&contact.other)) return;
  IsInCollision = true;
  // Stays off until OnUpdate finds the timer done, so the player can't bump into the cactus again
  // meanwhile.
  collido->SetEnabled(false);
  CollisionTimer.Start(true);
  face->ActWithTimer(expressionEnum::surprised, 0.5f);
  Body& pricked = *LevelSpecific::S->lastAskedBobo->bodyRb;
  // Multiplying by the mass cancels it out, so a body of any weight gains the same speed. A player
  // at x = 3 beside a cactus at x = 5 gets sign -1 and is thrown left at 20, away from it.
  pricked.AddImpulse(right2 * Sign(pricked.position().x - transform().position().x) * CollisionJumpForce *
                     pricked.mass());
}

void NewCactus::OnUpdate() {
  if (!IsInCollision || !CollisionTimer.IsDone()) return;
  collido->SetEnabled(true);
  IsInCollision = false;
}

void NewCactus::LookAtIntense(Ref<Transform> target) { face->LookIntense(target); }
void NewCactus::LookAtIntense(NPC* character, int) { LookAtIntense(character->bodyTransform); }
void NewCactus::LookAtPassive(Ref<Transform> target) { face->LookPassively(target); }
void NewCactus::LookAtPassive(NPC* character, int) { LookAtPassive(character->bodyTransform); }
void NewCactus::StopLookAt(Ref<Transform> target) { face->StopLookingAt(target); }
void NewCactus::StopLookAt(NPC* character, int) { StopLookAt(character->bodyTransform); }

void Owl::Describe(Type<Owl>& type) {
  type.Required("selfGO", &Owl::selfGO).Required("rb", &Owl::rb).Required("vd", &Owl::vd).Required("km", &Owl::km);
  type.Required("constantRot", &Owl::constantRot).Field("acceleration", &Owl::acceleration);
  type.Required("meshFilter_eyes", &Owl::meshFilter_eyes).Required("mesh_eyesOpen", &Owl::mesh_eyesOpen);
  type.Required("autoJuicer_helix", &Owl::autoJuicer_helix).Required("autoJuicer_body", &Owl::autoJuicer_body);
  type.Action("FlyAway", &Owl::FlyAway);
}
ENGINE_COMPONENT(Owl);

void Owl::OnStart() {
  km->Event_Kicked.Add(this, &Owl::OnKicked);
  // Only the physics step needs the component on. Kicks still arrive through the kick module's
  // event until FlyAway disables that module.
  SetEnabled(false);
}

void Owl::OnKicked(NPC*, Vec2, Vec2) { autoJuicer_body->Launch_Wiggle(0.1f, 0.1f, 1, 0.5f, Easing::LINEAR); }

void Owl::FlyAway() {
  km->SetEnabled(false);
  autoJuicer_body->Launch_Shake(0.1f, 0.1f, 0.5f, Easing::CUBIC_OUT);
  meshFilter_eyes->mesh = mesh_eyesOpen;
  SetEnabled(true);
  constantRot->SetEnabled(true);
  autoJuicer_helix->Launch_Scale(-autoJuicer_helix->ref_startScale, 0.4f, Easing::BACK_OUT);
  time = 0;
}

void Owl::OnPhysicsStep() {
  // Despite its name, time holds the speed reached so far: with an acceleration of 2, the owl
  // climbs at 2 units per second after one second. FlyAway sets it back to 0.
  if (vd->isVisible) return rb->SetVelocity(up2 * (time += Time::step() * acceleration));
  rb->SetType(BodyType::Kinematic);
  SetEnabled(false);
  selfGO->SetActive(false);
}

void Butterfly::Describe(Type<Butterfly>& type) {
  type.Required("transform_wings", &Butterfly::transform_wings).Field("speed", &Butterfly::speed);
  type.Field("currentScale", &Butterfly::currentScale);
}
ENGINE_COMPONENT(Butterfly);

void Butterfly::OnStart() { random = Random().Value(); }

void Butterfly::OnUpdate() {
  // The width swings between 1 and 0.4, and at a speed of 15 a full beat takes 2/15 of a second.
  // The random offset shifts where in the beat this butterfly starts.
  currentScale.x = 1 - 0.6f * PingPong(Time::now() * speed + random, 1);
  transform_wings->SetLocalScale(currentScale);
}

void Squirrel::Describe(Type<Squirrel>& type) {
  type.Required("animator", &Squirrel::animator).Required("bodyTransform", &Squirrel::bodyTransform);
  type.Required("vd", &Squirrel::vd).Required("collido", &Squirrel::collido).Field("renderers", &Squirrel::renderers);
  // Required because the default of 0 would leave the squirrel running on the spot.
  type.Required("speed", &Squirrel::speed).Field("cooldownDuration", &Squirrel::cooldownDuration);
}
ENGINE_COMPONENT(Squirrel);

void Squirrel::OnStart() {
  startPosition = bodyTransform->position();
  // Taken at the start because CheckForReset needs the bounds while StartRunning has the collider
  // switched off.
  collidoBounds = collido->bounds();
}

void Squirrel::OnTriggerEnter(Collider& other) {
  Bobo* player = TouchingPlayer(other);
  if (!player) return;
  lastAskedBobo = player;
  StartRunning();
}

void Squirrel::SetRunning(bool running) {
  isRunning = running;
  animator->SetBool("RUN", running);
}

void Squirrel::StartRunning() {
  // StartRunning is public, so it can run before a player has touched the trigger; hence the null
  // check.
  if (lastAskedBobo) lastAskedBobo->LookPassiveAt(bodyTransform);
  collido->SetEnabled(false);
  SetRunning(true);
  SetEnabled(true);
}

void Squirrel::OnUpdate() {
  if (isRunning) {
    vd->isVisible ? bodyTransform->Translate(bodyTransform->up() * Time::delta() * speed) : Disappear();
  } else if (Time::now() > CheckForResetTime) {
    // Disappear sets the first check and a failed one sets the next. With a cooldown of 5, a
    // squirrel gone at second 20 is checked just after 25, then just after 30, until the camera no
    // longer sees the spot.
    if (CheckForReset()) return Reset();
    CheckForResetTime = Time::now() + cooldownDuration;
  }
}

void Squirrel::Disappear() {
  if (lastAskedBobo) lastAskedBobo->LookStopPassive(bodyTransform);
  SetRunning(false);
  SetRenderers(false);
  CheckForResetTime = Time::now() + cooldownDuration;
}

bool Squirrel::CheckForReset() const { return !LevelSpecific::S->BoboCam->IsVisible(collidoBounds); }

void Squirrel::Reset() {
  bodyTransform->SetPosition(startPosition);
  SetRenderers(true);
  SetRunning(false);
  SetEnabled(false);
  collido->SetEnabled(true);
}

void Squirrel::SetRenderers(bool visible) {
  for (const Ref<MeshRenderer> renderer : renderers) renderer->SetEnabled(visible);
}

void Crab::Describe(Type<Crab>& type) {
  type.Required("animator", &Crab::animator).Required("rb", &Crab::rb).Required("crabLimit", &Crab::crabLimit);
  type.Required("triggerWithBobo", &Crab::triggerWithBobo).Field("currentState", &Crab::currentState);
  type.Field("speed", &Crab::speed).Field("minWalkDuration", &Crab::minWalkDuration);
}
ENGINE_COMPONENT(Crab);

void Crab::OnStart() {
  // Walk advances these copies and writes them to the body, so a push from elsewhere is
  // overwritten at the next successful step.
  currentPos = rb->position();
  currentAngle = rb->angle();
}

void Crab::OnTriggerEnter(Collider& other) {
  const bool canMove = currentState == CrabStates::WAITING || currentState == CrabStates::WALKING;
  if (!canMove || !LevelSpecific::S->IsBobo(&other)) return;
  // Entering again while walking extends the current stop time instead of restarting it. Entering
  // at second 10 gives 11.1, and again at 10.5 gives 12.2.
  nextStop = (currentState == CrabStates::WALKING ? nextStop : Time::now()) + minWalkDuration;
  currentState = CrabStates::WALKING;
  SetEnabled(true);
  animator->SetEnabled(true);
}

void Crab::OnPhysicsStep() {
  // Walk only sets WAITING, so the component goes off one physics step later.
  if (currentState == CrabStates::WAITING || currentState == CrabStates::RESTING) SetEnabled(false);
  if (currentState == CrabStates::WALKING) Walk(Time::step());
}

void Crab::Walk(float timeStep) {
  if (currentPos.x >= crabLimit->position().x) {
    currentState = CrabStates::DIGGING;
    return;
  }
  if (nextStop <= Time::now()) {
    if (!triggerWithBobo->isInside()) {
      currentState = CrabStates::WAITING;
      return animator->SetEnabled(false);
    }
    nextStop += minWalkDuration;
  }
  // Looks one step ahead, from 1 above the feet, so it finds ground up to 1 higher or 4 lower. On
  // a miss currentPos is left alone, and the crab stands still and tries again next step.
  const RayHit ground = Physics::Raycast(currentPos + Vec2(speed * timeStep, 1), -up2, 5, Layers::Bitwise::Ground);
  if (!ground) return;
  // Closes part of the gap each step to smooth out bumps. With a step of 0.02 that is 0.4 of it:
  // from 0 towards 30 degrees it goes to 12, then 19.2.
  currentAngle = Lerp(currentAngle, TwoLeggedNPC::SlopeOf(ground.normal), timeStep * 20);
  currentPos = ground.point;
  rb->SetPosition(currentPos);
  rb->SetAngle(currentAngle);
}
