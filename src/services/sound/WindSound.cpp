/*
 * Starts the sound when a collider that IsBobo accepts enters the trigger and stops it when one
 * leaves; both calls pass 1, and other colliders are ignored.
 */
#include "services/sound/WindSound.h"

#include "engine/content/Type.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/util/Extensions.h"

void WindSound::Describe(engine::Type<WindSound>& type) { type.Shorthand("sas").Required("sas", &WindSound::sas); }
ENGINE_COMPONENT(WindSound);

void WindSound::OnTriggerEnter(engine::Collider& other) {
  if (Collider2DExtension::IsBobo(other)) sas->Play(1);
}

void WindSound::OnTriggerExit(engine::Collider& other) {
  if (Collider2DExtension::IsBobo(other)) sas->Stop(1);
}
