/*
 * Each kick reaches `AddToBreak`, which either shows the next mesh and starts a shudder or, when
 * no mesh is left, calls `Break`. The component is enabled only for the length of a shudder, as
 * `Tremble` counts `ShakeCurrentDuration` down and its result switches the updates off.
 */
#include "world/breakables/BirdEgg.h"

#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SoundSystem.h"
#include "world/breakables/Tremble.h"

using namespace engine;

void BirdEgg::Describe(Type<BirdEgg>& type) {
  type.Required("MeshTransform", &BirdEgg::MeshTransform)
      .Required("rb", &BirdEgg::rb)
      .Required("meshFilter", &BirdEgg::meshFilter)
      .Required("EggBreakMesh", &BirdEgg::EggBreakMesh)
      .Required("km", &BirdEgg::km)
      .Required("collido", &BirdEgg::collido)
      .Required("particleSys", &BirdEgg::particleSys)
      .Field("ShakeDuration", &BirdEgg::ShakeDuration)
      .Field("SFX_EggKick", &BirdEgg::SFX_EggKick)
      .Field("SFX_EggBreak", &BirdEgg::SFX_EggBreak)
      .Action("Break", &BirdEgg::Break)
      .Action("Shake", &BirdEgg::Shake);
}
ENGINE_COMPONENT(BirdEgg);

void BirdEgg::OnStart() {
  km->Event_Kicked.Add(this, &BirdEgg::GetKicked);
  // `ShakeCurrentDuration` starts above 0, so an egg left enabled here would shudder without a
  // kick.
  SetEnabled(false);
}

void BirdEgg::OnUpdate() { SetEnabled(Tremble(*MeshTransform, ShakeCurrentDuration)); }

void BirdEgg::AddToBreak() {
  // With three meshes, kicks one and two show meshes 1 and 2, and the third breaks the egg.
  const bool breaks = BreakIndex + 1 >= std::ssize(EggBreakMesh);
  // The sound takes its position from the mesh, so it has to come before `Break` destroys that
  // object.
  GameManager::SoundSystem->PlayW_SFX(breaks ? SFX_EggBreak : SFX_EggKick, MeshTransform->position2());
  if (breaks) return Break();
  meshFilter->mesh = EggBreakMesh[++BreakIndex];
  Shake(ShakeDuration);
}

void BirdEgg::Break() {
  particleSys->Play();
  km->DestroyComponent();
  MeshTransform->object().Destroy();
  collido->DestroyComponent();
  rb->DestroyComponent();
  isDestroyed = true;
  // Ends a shudder still running from the previous kick, whose updates would move the destroyed
  // mesh.
  SetEnabled(false);
}

void BirdEgg::Shake(float duration) {
  ShakeCurrentDuration = duration;
  SetEnabled(true);
}
