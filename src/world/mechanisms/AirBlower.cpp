/*
 * Switches a fan's air column on and off, and fits its parts to one height. Switch events and the
 * starting state both go through OnActivation or OnDeactivation, which set the parts through Blow
 * and then handle the looping sound. Entry into the trigger plays a sound of its own.
 */
#include "world/mechanisms/AirBlower.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "services/sound/LoopingAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Extensions.h"

using namespace engine;

void AirBlower::Describe(Type<AirBlower>& type) {
  type.Base<ActivableByButton>()
      .Field("CurrentState", &AirBlower::CurrentState)
      .Field("height", &AirBlower::height)
      .Required("helix", &AirBlower::helix)
      .Required("particles_air", &AirBlower::particles_air)
      .Required("collider_air", &AirBlower::collider_air)
      .Required("effector", &AirBlower::effector)
      .Field("collidersWhenActive", &AirBlower::collidersWhenActive)
      .Required("meshRenderer_heat", &AirBlower::meshRenderer_heat)
      .Required("loop", &AirBlower::loop)
      .Field("SFX_OnBoboEnter", &AirBlower::SFX_OnBoboEnter)
      .Action("OnActivation", &AirBlower::OnActivation)
      .Action("OnDeactivation", &AirBlower::OnDeactivation)
      .Action("SetHeight", &AirBlower::SetHeight);
}
ENGINE_COMPONENT(AirBlower);

void AirBlower::OnStart() {
  Follow(this, &AirBlower::OnActivation, &AirBlower::OnDeactivation);
  // Applies the configured state to each part, so the scene's own settings for them don't matter.
  Reset(CurrentState == AirBlowerState::ACTIVE);
}

void AirBlower::OnActivation(bool instant) {
  Blow(true);
  loop->Play(instant);
}

void AirBlower::OnDeactivation(bool) {
  // The argument is ignored: the loop stops in the same way for every caller.
  Blow(false);
  loop->Stop(true);
}

void AirBlower::Blow(bool on) {
  CurrentState = on ? AirBlowerState::ACTIVE : AirBlowerState::INACTIVE;
  on ? particles_air->Play() : particles_air->Stop();
  for (const Ref<Collider>& collider : collidersWhenActive) collider->SetEnabled(on);
  collider_air->SetEnabled(on);
  helix->SetEnabled(on);
  meshRenderer_heat->SetEnabled(on);
}

void AirBlower::OnTriggerEnter(Collider& other) {
  if (!Collider2DExtension::IsBobo(other) || Time::now() < sfxCooldown) return;
  GameManager::SoundSystem->PlayW_SFX(SFX_OnBoboEnter, other.bounds().center());
  // Holds the time from which the sound may play again, not a remaining duration. Players entering
  // within half a second share one sound.
  sfxCooldown = Time::now() + 0.5f;
}

void AirBlower::SetHeight(float newHeight) {
  height = newHeight;
  // Lifetime grows with height, so the particles reach further: a height of 12 gives 0.6.
  particles_air->lifetime = Vec2(height * 0.5f / 10);
  collider_air->SetSize({collider_air->size().x, height + 1});
  // Half the size as offset keeps the bottom edge at local 0. For a height of 12 the box is 13
  // tall and its centre is at 6.5.
  collider_air->SetOffset({collider_air->offset().x, (height + 1) / 2});
  Transform& heat = meshRenderer_heat->transform();
  heat.SetLocalScale({heat.localScale().x, height + 2 - 0.6f, heat.localScale().z});
  // The surface lies one unit below the collider's top, so a body floating at it is still inside
  // the column.
  effector->surfaceLevel = height;
}
