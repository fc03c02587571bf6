/*
 * Plays the catch of a coin and pays it out. A touch launches it, and updates then run two phases,
 * a spinning rise and a short swell, until the burst hides the mesh, marks the coin as collected
 * and adds one credit. Being enabled doubles as the sign that a catch is under way.
 */
#include "progress/inventory/Collectible.h"

#include "core/GameManager.h"
#include "core/persistence/ObjectManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "progress/inventory/CoinsManager.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Extensions.h"

using engine::Vec3;

void Collectible::Describe(engine::Type<Collectible>& type) {
  type.Required("meshTransform", &Collectible::meshTransform)
      .Required("collido", &Collectible::collido)
      .Required("meshRenderer", &Collectible::meshRenderer)
      .Field("FullDuration", &Collectible::FullDuration)
      .Required("particles", &Collectible::particles)
      .Field("SFX", &Collectible::SFX)
      .Field("UniqueID", &Collectible::UniqueID)
      .Shorthand("UniqueID")
      .Saved("Collected", &Collectible::Collected);
}
ENGINE_COMPONENT(Collectible);

void Collectible::OnCreate() {
  // Named before it registers, because the save knows the coin by its object's name.
  if (UniqueID > 0) object().SetName(fmt::format("Coin_{}", UniqueID));
  ObjectManager::S->Register(this);
}

void Collectible::OnStart() {
  if (Collected) object().SetActive(false);
  SetEnabled(false);
}

void Collectible::OnTriggerEnter(engine::Collider& other) {
  // An enabled coin is already being caught. After the burst it is disabled again, but by then its
  // collider is off.
  if (!enabled() && Collider2DExtension::IsBobo(other)) Launch();
}

void Collectible::Launch() {
  meshRenderer->SetEnabled(true);
  collido->SetEnabled(false);
  scale_ = Vec3(1.25f);
  meshTransform->SetLocalScale(scale_);
  phaseTime_ = 0;
  if (SFX) GameManager::SoundSystem->PlayW_SFX(SFX, transform().position2());
  SetEnabled(true);
}

// Draws the values worked out on the previous frame, then works out the next ones, so the first
// frame shows the pose set by Launch.
void Collectible::OnUpdate() {
  meshTransform->SetLocalScale(scale_);
  meshTransform->SetLocalPosition({0, height_, 0});
  meshTransform->SetLocalEuler({0, spin_, 0});
  shouldExplode_ ? Swell() : Rise();
}

// The time stops exactly at the phase's end, so progress never passes 1. With a FullDuration of
// 0.4, Rise takes 0.3 seconds and Swell 0.1. A duration of 0 counts as finished, which avoids
// dividing by zero.
float Collectible::Advance(float share) {
  const float duration = share * FullDuration;
  const float progress = duration > 0 ? phaseTime_ / duration : 1;
  phaseTime_ = engine::MoveTowards(phaseTime_, duration, engine::Time::delta());
  return progress;
}

void Collectible::Rise() {
  const float t = Advance(0.75f);
  // Shrinks from 1.25 to 1, the size at which Swell takes over to grow it to 1.3.
  scale_ = Vec3(1.25f - 0.25f * Ease::OutCubic(t));
  height_ = 0.5f * Ease::OutQuart(t);
  spin_ = 360 * Ease::OutCubic(t);
  if (t < 1) return;
  shouldExplode_ = true;
  phaseTime_ = 0;
}

void Collectible::Swell() {
  const float t = Advance(0.25f);
  scale_ = Vec3(1 + 0.3f * Ease::InSine(t));
  if (t >= 1) Burst();
}

void Collectible::Burst() {
  SetEnabled(false);
  shouldExplode_ = false;
  particles->Play();
  // Only the mesh is hidden; the object stays active for its particles.
  meshRenderer->SetEnabled(false);
  Collected = true;
  CoinsManager::S->AddCredit(1, false);
}
