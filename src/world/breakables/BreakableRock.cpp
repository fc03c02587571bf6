/*
 * Kicks arrive through `OnKick` and are counted in `kickCount`, which is also the index of the
 * mesh on show. A count past the last mesh leads to `DestroyRock_Runtime`, which records the
 * break, plays the effects and hides the rock through `DisableObject`. A rock that was saved as
 * broken goes straight to `DisableObject` at the start.
 */
#include "world/breakables/BreakableRock.h"

#include "characters/NPC.h"
#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/persistence/SaveBool.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SoundSystem.h"
#include "world/breakables/Tremble.h"

using namespace engine;

void BreakableRock::Describe(Type<BreakableRock>& type) {
  type.Required("meshTransform", &BreakableRock::meshTransform)
      .Required("meshRenderer", &BreakableRock::meshRenderer)
      .Required("collido", &BreakableRock::collido)
      .Required("meshes", &BreakableRock::meshes)
      .Required("particles", &BreakableRock::particles)
      .Required("particles_exploded", &BreakableRock::particles_exploded)
      .Field("saveBool", &BreakableRock::saveBool)
      .Required("km", &BreakableRock::km)
      .Field("SFX_Destroyed", &BreakableRock::SFX_Destroyed)
      .Required("kickParticles", &BreakableRock::kickParticles)
      .Field("shakeDuration", &BreakableRock::shakeDuration)
      .Field("rumbleAsset", &BreakableRock::rumbleAsset)
      .Field("rumbleDuration", &BreakableRock::rumbleDuration)
      .Action("DisableObject", &BreakableRock::DisableObject)
      .Action("Shake", &BreakableRock::Shake);
}
ENGINE_COMPONENT(BreakableRock);

void BreakableRock::OnStart() {
  if (saveBool) isDestroyed = saveBool->Get();
  // Returning here leaves the kick event without a listener, so a rock that is already broken
  // can't be broken a second time by a kick.
  if (isDestroyed) return DisableObject();
  km->Event_Kicked.Add(this, &BreakableRock::OnKick);
}

void BreakableRock::OnUpdate() { SetEnabled(Tremble(*meshTransform, ShakeCurrentDuration)); }

void BreakableRock::AnotherKick(NPC* kicker, Vec2 kickPosition, Vec2 kickDirection) {
  // The count goes up before the test, so three meshes take three kicks: the first two show
  // `meshes[1]` and `meshes[2]`, and the third destroys the rock.
  if (++kickCount >= std::ssize(meshes)) return DestroyRock_Runtime(kicker);
  meshRenderer->mesh = meshes[kickCount];
  kickParticles->transform().SetPosition(WithZ(kickPosition));
  // Turns the effect back against the kick: a kick towards (1, 0) gives an up axis of (-1, 0).
  kickParticles->transform().SetUp(WithZ(-kickDirection));
  kickParticles->Play();
  Shake(shakeDuration);
}

void BreakableRock::DestroyRock_Runtime(NPC* kicker) {
  isDestroyed = true;
  particles->Play();
  // The kicker may be null, in which case nobody reacts.
  if (kicker) kicker->Act(expressionEnum::surprised, 0.2f, false);
  // Without a `saveBool` the break is recorded only in this component.
  if (saveBool) saveBool->Set(true);
  DisableObject();
  if (SFX_Destroyed) GameManager::SoundSystem->PlayW_SFX(SFX_Destroyed, meshTransform->position2());
  KickModule::RumbleFor(kicker, rumbleAsset, rumbleDuration);
  particles_exploded->Play();
}

// Switches off the sight, the collisions and the kicks but destroys nothing, so `meshTransform`
// and the particle systems can still be used after this call.
void BreakableRock::DisableObject() {
  meshRenderer->SetEnabled(false);
  collido->SetEnabled(false);
  km->SetEnabled(false);
}

void BreakableRock::Shake(float duration) {
  ShakeCurrentDuration = duration;
  SetEnabled(true);
}
