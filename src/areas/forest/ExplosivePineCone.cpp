/*
 * Runs a pine cone that is kicked into the air, lands, swells and explodes. A kick or the
 * DelayedExplosion action lights the fuse and wakes the component; OnPhysicsStep then moves
 * CurrentState from rising to falling, swelling, exploding and resting, where it puts the
 * component back to sleep. Explode pushes nearby bodies and hides the cone through PutAway, and
 * Reset undoes that, so that the cone can be lit again.
 */
#include "areas/forest/ExplosivePineCone.h"

#include "characters/camera/BoboCamera.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"

using namespace engine;

void ExplosivePineCone::Describe(Type<ExplosivePineCone>& type) {
  using Self = ExplosivePineCone;
  // Content refers to the fields and actions by these names. km and particles may be absent and
  // are tested before use; the required references are used without a test.
  type.Field("km", &Self::km)
      .Required("rb", &Self::rb)
      .Required("collido", &Self::collido)
      .Required("meshRendo", &Self::meshRendo)
      .Required("meshTransform", &Self::meshTransform)
      .Field("particles", &Self::particles)
      .Field("PreExplosion_Duration", &Self::PreExplosion_Duration)
      .Field("explosionRadius", &Self::explosionRadius)
      .Field("explosionForce", &Self::explosionForce)
      .Field("explosionLayers", &Self::explosionLayers)
      .Field("SFX_Explosion", &Self::SFX_Explosion)
      .Field("AllowKick", &Self::AllowKick)
      .Action("Explode", &Self::Explode)
      .Action("DelayedExplosion", &Self::DelayedExplosion)
      .Action("Reset", &Self::Reset);
}
ENGINE_COMPONENT(ExplosivePineCone);

// The cone sleeps until its fuse is lit, so it listens for kicks from the start: a sleeping component never starts.
void ExplosivePineCone::OnCreate() {
  if (km) km->Event_Kicked.Add(this, &ExplosivePineCone::OnKicked);
  SetEnabled(false);
}

void ExplosivePineCone::OnKicked(NPC*, Vec2, Vec2) {
  // Once lit, further kicks don't restart the fuse. The DelayedExplosion action makes no such
  // check and starts it over from any state.
  if (!AllowKick || CurrentState != PineConeState::WAITING) return;
  DelayedExplosion();
}

void ExplosivePineCone::DelayedExplosion() {
  CurrentState = PineConeState::GOINGUP;
  CurrentTime = 0;
  SetEnabled(true);
}

void ExplosivePineCone::OnPhysicsStep() {
  switch (CurrentState) {
    case PineConeState::GOINGUP:
      // The small margin catches the top of the flight. A cone that isn't rising when lit passes
      // through here in its first step.
      if (rb->velocity().y <= 0.1f) CurrentState = PineConeState::GOINGDOWN, CurrentTime = 0;
      break;
    case PineConeState::GOINGDOWN:
      if (TouchesSomething()) CurrentState = PineConeState::PREEXPLOSION, CurrentTime = 0;
      break;
    case PineConeState::PREEXPLOSION:
      Swell();
      break;
    case PineConeState::EXPLOSION:
      // Comes one physics step after Swell has set this state.
      Explode();
      CurrentState = PineConeState::RESTING;
      break;
    case PineConeState::WAITING:
    case PineConeState::RESTING:
      SetEnabled(false);
      break;
  }
}

// Triggers don't count as ground, nor do layers outside explosionLayers.
bool ExplosivePineCone::TouchesSomething() const {
  return std::ranges::any_of(collido->touching(), [&](const Collider* other) {
    return !other->isTrigger() && explosionLayers.Has(other->object().layer());
  });
}

void ExplosivePineCone::Swell() {
  if (PreExplosion_Duration <= CurrentTime) CurrentState = PineConeState::EXPLOSION;
  // A duration of 0 would divide by zero, so the cone then takes its full size at once and
  // explodes in the next step. Otherwise it grows from 1 to 1.75 times its size along an elastic
  // curve.
  const float t = PreExplosion_Duration > 0 ? CurrentTime / PreExplosion_Duration : 1;
  meshTransform->SetLocalScale(Vec3(Lerp(1, 1.75f, Ease::InElastic(t))));
  CurrentTime += Time::step();
}

void ExplosivePineCone::Explode() {
  if (particles) particles->Play();
  const Vec2 centre = collido->bounds().center();
  const std::vector<Collider*> found = Physics::OverlapCircle(centre, explosionRadius, explosionLayers);
  // explosionColliders has a fixed size, and colliders found beyond it get no push.
  const size_t count = std::min(found.size(), explosionColliders.size());
  std::copy_n(found.begin(), count, explosionColliders.begin());
  RegisteredRb.clear();
  for (size_t i = 0; i < count; ++i) {
    Collider& other = *explosionColliders[i];
    Body* body = other.body();
    if (&other == collido.get() || other.isTrigger() || !body) continue;
    // A body with several colliders in the circle is found several times; RegisteredRb makes sure
    // it is pushed only once.
    if (body->type() != BodyType::Dynamic || !body->simulated() || RegisteredRb.contains(body->entityId())) continue;
    AddExplosionForce(*body);
    RegisteredRb.insert(body->entityId());
  }
  // The pushes read the bounds of collido, which this switches off, so it follows them.
  PutAway();
  GameManager::SoundSystem->PlayW_SFX(SFX_Explosion, rb->position());
  LevelSpecific::S->BoboCam->Shake(0.2f, 2);
}

void ExplosivePineCone::AddExplosionForce(Body& targetRb) {
  const Vec2 away = targetRb.position() - rb->position();
  const float distance = glm::length(away);
  // A body exactly on the cone's position has no direction to go, and gets no push instead of a
  // division by zero.
  const Vec2 direction = distance > 0.00001f ? away / distance : Vec2(0);
  // A large body whose middle lies outside the circle is pulled in, not pushed away.
  const float force = explosionForce * (1 - distance / explosionRadius);
  // With a force of 10 and a radius of 4, a body at distance 1 gets 7.5, one at 4 gets nothing,
  // and one at 5 gets -2.5.
  targetRb.AddImpulseAt(direction * force, collido->bounds().center());
}

// The object itself stays, so that Reset can bring it back.
void ExplosivePineCone::PutAway() {
  if (km) km->SetEnabled(false);
  collido->SetEnabled(false);
  meshRendo->SetEnabled(false);
  rb->SetType(BodyType::Kinematic);
  rb->SetVelocity({0, 0});
  rb->SetAngularVelocity(0);
  rb->SetSimulated(false);
  hasExploded = true;
}

// Leaves the cone where it lies, only at its normal size and at rest. A burning fuse is put out:
// the next physics step finds WAITING and puts the component to sleep.
void ExplosivePineCone::Reset() {
  if (km) km->SetEnabled(true);
  collido->SetEnabled(true);
  meshRendo->SetEnabled(true);
  meshTransform->SetLocalScale(Vec3(1));
  rb->SetType(BodyType::Dynamic);
  rb->SetVelocity({0, 0});
  rb->SetAngularVelocity(0);
  rb->SetSimulated(true);
  hasExploded = false;
  CurrentState = PineConeState::WAITING;
}
