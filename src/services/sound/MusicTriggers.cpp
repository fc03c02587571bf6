/*
 * Lets a switch, a kick or a player's entry into an area change the layers of the world music. The
 * first two subscribe to an event in OnStart and can drop that subscription after one use, while
 * the area answers every entry. All three pass their settings and their own fadeDuration to
 * SetTracks, reached through GameManager::SoundSystem, which must exist by the time they fire.
 */
#include "services/sound/MusicTriggers.h"

#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/Extensions.h"

using namespace engine;

void ButtonLaunchTrack::Describe(Type<ButtonLaunchTrack>& type) {
  type.Base<ActivableByButton>()
      .Field("shouldBePlaying", &ButtonLaunchTrack::shouldBePlaying)
      .Field("oneTimeOnly", &ButtonLaunchTrack::oneTimeOnly)
      .Field("fadeDuration", &ButtonLaunchTrack::fadeDuration);
}
ENGINE_COMPONENT(ButtonLaunchTrack);

void ButtonLaunchTrack::OnStart() { button->Event_ON.Add(this, &ButtonLaunchTrack::Apply); }

// The flag is ignored: even an instant switch changes the music over fadeDuration.
void ButtonLaunchTrack::Apply(bool /*instant*/) {
  // Unsubscribing happens while the event is calling this handler, and nothing here subscribes
  // again, so later switches leave the music alone.
  if (oneTimeOnly) button->Event_ON.Remove(this, &ButtonLaunchTrack::Apply);
  GameManager::SoundSystem->WorldMusic->SetTracks(shouldBePlaying, fadeDuration);
}

void KickLaunchTrack::Describe(Type<KickLaunchTrack>& type) {
  type.Required("kickM", &KickLaunchTrack::kickM)
      .Field("shouldBePlaying", &KickLaunchTrack::shouldBePlaying)
      .Field("oneTimeOnly", &KickLaunchTrack::oneTimeOnly)
      .Field("fadeDuration", &KickLaunchTrack::fadeDuration);
}
ENGINE_COMPONENT(KickLaunchTrack);

void KickLaunchTrack::OnStart() { kickM->Event_Kicked.Add(this, &KickLaunchTrack::Apply); }

void KickLaunchTrack::Apply(NPC* /*kicker*/, Vec2 /*position*/, Vec2 /*direction*/) {
  if (oneTimeOnly) kickM->Event_Kicked.Remove(this, &KickLaunchTrack::Apply);
  // The component's own fadeDuration is passed separately from the one inside shouldBePlaying, so
  // content can hold two different values.
  GameManager::SoundSystem->WorldMusic->SetTracks(shouldBePlaying, fadeDuration);
}

void Trigger_KillMusic::Describe(Type<Trigger_KillMusic>& type) {
  type.Shorthand("shouldBePlaying")
      .Field("shouldBePlaying", &Trigger_KillMusic::shouldBePlaying)
      .Field("fadeDuration", &Trigger_KillMusic::fadeDuration);
}
ENGINE_COMPONENT(Trigger_KillMusic);

void Trigger_KillMusic::OnTriggerEnter(Collider& other) {
  if (Collider2DExtension::IsBobo(other))
    GameManager::SoundSystem->WorldMusic->SetTracks(shouldBePlaying, fadeDuration);
}
