/*
 * Crossfades between the world's music and a local audio source: both calls are made at once
 * without waiting, so with the default times the old music is gone after 1.5 seconds while the new
 * one is still rising towards full volume at 3.
 */
#include "areas/mountain/MountainVillager_PainterHouse.h"

#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "services/sound/SimpleAudioSource.h"

using Self = MountainVillager_PainterHouse;

void Self::Describe(engine::Type<Self>& type) {
  type.Required("audioSource", &Self::audioSource)
      .Field("outsideMusic_fadeOut", &Self::outsideMusic_fadeOut)
      .Field("insideMusic_fadeIn", &Self::insideMusic_fadeIn)
      .Field("insideMusic_fadeOut", &Self::insideMusic_fadeOut)
      .Field("outsideMusic_fadeIn", &Self::outsideMusic_fadeIn)
      .Action("StartMusic", &Self::StartMusic)
      .Action("StopMusic", &Self::StopMusic);
}
ENGINE_COMPONENT(MountainVillager_PainterHouse);

void Self::StartMusic() {
  LevelSpecific::S->StopWorldMusic(outsideMusic_fadeOut);
  audioSource->Play(insideMusic_fadeIn);
}

void Self::StopMusic() {
  LevelSpecific::S->ResumeWorldMusic(outsideMusic_fadeIn);
  audioSource->Stop(insideMusic_fadeOut);
}
