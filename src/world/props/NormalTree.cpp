/*
 * Ties a platform's activation signal to a particle burst: the subscription is made at start, and
 * each raise of the signal emits twelve particles.
 */
#include "world/props/NormalTree.h"

#include "engine/content/Type.h"
#include "engine/render/ParticleSystem.h"
#include "world/platforms/SpecialPlatform.h"

using namespace engine;

void NormalTree::Describe(Type<NormalTree>& type) {
  type.Required("platform", &NormalTree::platform).Required("particles", &NormalTree::particles);
}
ENGINE_COMPONENT(NormalTree);

void NormalTree::OnStart() { platform->ActivationEvent.Add(this, &NormalTree::LaunchParticle); }

void NormalTree::LaunchParticle() { particles->Emit(12); }
