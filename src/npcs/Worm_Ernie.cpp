/*
 * Runs a character whose body is a soft body. `StartUp` points the inherited body references at
 * the jelly, so that walking, kicks and sounds work on its centre body while the head point
 * supplies the collider. Walking is stored as callbacks in `BehaviorUpdate` and `MovementUpdate`,
 * and each update deals with sound and mouth before it calls `RunBehaviourAndMovement`.
 */
#include "npcs/Worm_Ernie.h"

#include "characters/face/NewFace.h"
#include "characters/face/NewMouth.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/SoftBody.h"
#include "npcs/Steering.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Layers.h"

using namespace engine;

void Worm_Ernie::Describe(Type<Worm_Ernie>& type) {
  using W = Worm_Ernie;
  type.Base<NPC>().Order(Order::Default).Required("JelMesh", &W::JelMesh);
  type.Field("refPointHeadIndex", &W::refPointHeadIndex).Field("kickForce", &W::kickForce);
  type.Field("SFX_Squelch", &W::SFX_Squelch)
      .Field("maxVolume", &W::maxVolume)
      .Field("soundInterval", &W::soundInterval);
}
ENGINE_COMPONENT(Worm_Ernie);

void Worm_Ernie::Validate(Problems& problems) const {
  if (refPointHeadIndex < 0 || std::cmp_greater_equal(refPointHeadIndex, JelMesh->outline.size())) {
    problems.Add("the jelly has no point {}", refPointHeadIndex);
  }
}

void Worm_Ernie::StartUp() {
  // The references are filled in before `NPC::StartUp`, so that the base class starts with them in
  // place.
  bodyRb = JelMesh->center().body;
  bodyMesh = bodyRenderer = JelMesh->renderer;
  bodyActualMesh = JelMesh->sourceMesh();
  bodyTransform = &transform();
  bodyCollider = JelMesh->referencePoints().at(refPointHeadIndex).collider;
  for (const SoftBody::Point& point : JelMesh->referencePoints()) MakeKickable(*point.body);
  if (dialogueModule) dialogueModule->collido = JelMesh->center().collider;
  NPC::StartUp();
}

void Worm_Ernie::MakeKickable(Body& body) {
  body.object().SetLayer(Layers::Integer::RigidbodyWalkable);
  CircleCollider& solid = body.object().Require<CircleCollider>();
  // The trigger that kick detectors look for has to be on their layer.
  Object& zone = Object::Create("KickZone", &body.transform());
  zone.SetLayer(Layers::Integer::Kickable);
  CircleCollider& trigger = zone.Add<CircleCollider>();
  trigger.SetRadius(solid.radius());
  trigger.SetOffset(solid.offset());
  trigger.SetTrigger(true);
  KickModule& kickable = body.object().Add<KickModule>([&](KickModule& module) {
    module.rb = &body;
    module.selfTransform = &body.transform();
    module.moduleCollider = &trigger;
    module.CustomKickCollider = &solid;
    // Off because `OnKicked` itself pushes the centre body, whichever part was hit.
    module.ShouldAddForce = false;
  });
  kickable.Event_Kicked.Add(this, &Worm_Ernie::OnKicked);
}

void Worm_Ernie::OnUpdate() {
  const float speed = std::abs(bodyRb->velocity().x);
  if (Time::now() > nextSound && speed > 2) {
    if (Physics::Raycast(bodyRb->position(), -up2, 4, Layers::Bitwise::Ground)) Squelch(speed + 0.5f);
    // The wait also starts when the ray finds no ground, so a fast worm in the air casts at most
    // one ray per `soundInterval`.
    nextSound = Time::now() + soundInterval;
  }
  // During a dialogue the mouth is left to `OnSpeechStart` and `OnSpeechEnd`, which this would
  // override.
  if (!GameManager::dialogueIsPlaying) MoveMouthWithSpeed();
  RunBehaviourAndMovement();
}

void Worm_Ernie::Squelch(float speed) const {
  GameManager::SoundSystem->PlayW_SFX(SFX_Squelch, bodyRb->position(), maxVolume * InverseLerp(0, maxSpeed + 3, speed));
}

void Worm_Ernie::MoveMouthWithSpeed() {
  using enum NewMouth::MouthBehavior;
  const float speed = bodyRenderer->isVisible() ? glm::length(bodyRb->velocity()) : 0;
  // A speed of exactly 4 still babbles and exactly 1 closes. Out of sight the speed counts as 0,
  // so the mouth shuts.
  Face()->mouth->SetBehavior(speed > 4 ? OPEN : speed > 1 ? BABBLE : CLOSE);
}

void Worm_Ernie::OnKicked(NPC*, Vec2, Vec2 kickDirection) {
  bodyRb->AddImpulse(kickDirection * kickForce);
  // Holds back the sliding sound for one interval, so that it does not follow right on the kick's
  // own.
  nextSound = Time::now() + soundInterval;
  Squelch(std::abs(bodyRb->velocity().x + 0.5f));
}

void Worm_Ernie::MoveStart_Walk(movementEnum) {
  currentMovementState = movementEnum::Walk;
  MovementUpdate = [this] {
    // Without input the velocity is left alone and the worm slides on. The vertical part is kept,
    // so walking does not cancel a fall.
    if (axisHorizontal != 0) bodyRb->SetVelocity({axisHorizontal * maxSpeed, bodyRb->velocity().y});
  };
}

void Worm_Ernie::WalkTo(Vec2 position, direction forceDirection) {
  behaviourState = behaviourEnum::WalkTo;
  targetPos = position;
  onTarget = false;
  // Reads `targetPos` anew at each call, whereas the replay below holds the position given now.
  BehaviorUpdate = [this] { Steering::Towards(*this, targetPos.x); };
  LastBehaviorAction = [=, this] { WalkTo(position, forceDirection); };
}

// The position is taken once, at this call, so replaying `LastBehaviorAction` leads back to this
// spot.
void Worm_Ernie::BehaviorStart_StickTo(direction forceDirection) { WalkTo(bodyRb->position(), forceDirection); }

void Worm_Ernie::OnSpeechStart() { Face()->mouth->Babble(); }

void Worm_Ernie::OnSpeechEnd() { Face()->mouth->Close(); }
