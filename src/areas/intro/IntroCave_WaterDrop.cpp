/*
 * Plays a sound wherever a drop lands: at start it subscribes `Splash` to the particle system's
 * collisions, and each one hands over the point at which the sound is played.
 */
#include "areas/intro/IntroCave_WaterDrop.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

void IntroCave_WaterDrop::Describe(Type<IntroCave_WaterDrop>& type) {
  type.Required("SFX_Drop", &IntroCave_WaterDrop::SFX_Drop).Required("part", &IntroCave_WaterDrop::part);
}
ENGINE_COMPONENT(IntroCave_WaterDrop);

void IntroCave_WaterDrop::OnStart() { part->onCollision.Add(this, &IntroCave_WaterDrop::Splash); }

void IntroCave_WaterDrop::Splash(Vec2 point) { GameManager::SoundSystem->PlayW_SFX(SFX_Drop, point); }
