/*
 * A kick, or a landing reported by the second component here, makes Explode swap the whole pot for
 * its shards and throw them. ResetPottery swaps back and returns everything to the place recorded
 * in OnStart. Both go through SetWhole, which keeps the pot and its shards in opposite states and
 * records which one holds in isDestroyed.
 */
#include "areas/mountain/MountainVillage_Pottery.h"

#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/MeshRenderer.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

namespace {

// Clears linear and angular velocity along with the type change, so no motion from before the
// switch carries on after it.
void Halt(Body& body, BodyType type) {
  body.SetType(type);
  body.SetVelocity(Vec2(0));
  body.SetAngularVelocity(0);
}

void Place(Body& body, Vec2 position, float angle) {
  body.SetPosition(position);
  body.SetAngle(angle);
}

}  // namespace

void MountainVillage_Pottery::Describe(Type<MountainVillage_Pottery>& type) {
  using Self = MountainVillage_Pottery;
  type.Required("rb", &Self::rb)
      .Required("meshRenderer_full", &Self::meshRenderer_full)
      .Required("collido", &Self::collido)
      .Required("km", &Self::km)
      .Required("parts_rb", &Self::parts_rb)
      .Field("maxForce", &Self::maxForce)
      .Field("SFX_OnDestroy", &Self::SFX_OnDestroy)
      .Field("Event_OnPotteryDestroyed", &Self::Event_OnPotteryDestroyed)
      .Action("ResetPottery", &Self::ResetPottery);
}
ENGINE_COMPONENT(MountainVillage_Pottery);

void MountainVillage_Pottery::OnStart() {
  km->Event_Kicked.Add(this, &MountainVillage_Pottery::Explode);
  startPosition = rb->position();
  // A pot breaks into shards of its own glaze.
  for (const Ref<Body> shard : parts_rb) shard->object().Require<MeshRenderer>().material = meshRenderer_full->material;
}

// The kicker and the contact point go unused, which is why the landing path can pass nullptr for
// the NPC.
void MountainVillage_Pottery::Explode(NPC*, Vec2, Vec2 direction) {
  // A kick that was under way may land on a pot that has just broken; it must count once.
  if (isDestroyed) return;
  // Read before SetWhole turns this collider off.
  const Vec2 center = collido->bounds().center();
  // Must come before the impulses: it makes the shards dynamic and zeroes their velocities, so a
  // push given earlier would be lost.
  SetWhole(false);
  for (const Ref<Body> shard : parts_rb) {
    Place(*shard, rb->position(), rb->angle());
    // With maxForce 15 and a kick towards negative x, a shard gets x between -15 and 0 and y
    // between 0 and 15. Each shard draws its own numbers, so they scatter.
    const Vec2 impulse{Sign(direction.x) * Random().Range(0.f, maxForce), Random().Range(0.f, maxForce)};
    shard->AddImpulseAt(impulse, center);
  }
  Event_OnPotteryDestroyed.Raise();
  if (SFX_OnDestroy) GameManager::SoundSystem->PlayW_SFX(SFX_OnDestroy, rb->position());
}

void MountainVillage_Pottery::ResetPottery() {
  SetWhole(true);
  Place(*rb, startPosition, 0);
  for (const Ref<Body> shard : parts_rb) Place(*shard, startPosition, 0);
}

void MountainVillage_Pottery::SetWhole(bool whole) {
  isDestroyed = !whole;
  // The pot's own body is kinematic in both states; only the shards' type follows the flag.
  Halt(*rb, BodyType::Kinematic);
  collido->SetEnabled(whole);
  meshRenderer_full->SetEnabled(whole);
  km->object().SetActive(whole);
  Parts_DisableColliders(!whole);
  Parts_DisableRenderers(!whole);
  Parts_DisableRb(!whole);
}

void MountainVillage_Pottery::Parts_DisableRb(bool dynamic) {
  for (const Ref<Body> shard : parts_rb) Halt(*shard, dynamic ? BodyType::Dynamic : BodyType::Kinematic);
}

void MountainVillage_Pottery::Parts_DisableRenderers(bool shown) {
  for (const Ref<Body> shard : parts_rb) shard->object().Require<MeshRenderer>().SetEnabled(shown);
}

void MountainVillage_Pottery::Parts_DisableColliders(bool solid) {
  for (const Ref<Body> shard : parts_rb) shard->object().Require<Collider>().SetEnabled(solid);
}

void MountainVillage_Pottery_Full::Describe(Type<MountainVillage_Pottery_Full>& type) {
  type.Required("pottery", &MountainVillage_Pottery_Full::pottery).Shorthand("pottery");
}
ENGINE_COMPONENT(MountainVillage_Pottery_Full);

void MountainVillage_Pottery_Full::OnContactEnter(const Contact& contact) {
  constexpr float breakingSpeed = 15;
  // Only vertical speed counts, in either direction: -16 breaks the pot, while exactly 15 or a
  // purely sideways hit does not. The zero vector means the landing gives no direction.
  if (std::abs(contact.relativeVelocity.y) > breakingSpeed) pottery->Explode(nullptr, transform().position2(), Vec2(0));
}
