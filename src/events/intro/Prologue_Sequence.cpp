/*
 * Gives the prologue's animated sequences a set of named actions, such as playing a sound or
 * changing a face. Sounds are picked by index, so one sequence can start and stop several
 * independently.
 */
#include "events/intro/Prologue_Sequence.h"

#include "characters/face/NewFace.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"

void Prologue_Sequence::Describe(engine::Type<Prologue_Sequence>& type) {
  // Action names are plain strings, so renaming a method does not change them; whatever calls an
  // action by name depends on this spelling.
  type.Required("animator", &Prologue_Sequence::animator)
      .Required("prologueManager", &Prologue_Sequence::prologueManager)
      .Field("faceTarget", &Prologue_Sequence::faceTarget)
      .Field("audioSources", &Prologue_Sequence::audioSources)
      .Action("PlaySFX", &Prologue_Sequence::PlaySFX)
      .Action("StopSFX", &Prologue_Sequence::StopSFX)
      .Action("LaunchDialogue", &Prologue_Sequence::LaunchDialogue)
      .Action("LaunchNewSequence", &Prologue_Sequence::LaunchNewSequence)
      .Action("Act", &Prologue_Sequence::Act)
      .Action("EndIt", &Prologue_Sequence::EndIt)
      .Action("LaunchMusic", &Prologue_Sequence::LaunchMusic)
      .Action("StopMusic", &Prologue_Sequence::StopMusic)
      .Action("Audio_LaunchExplosion", &Prologue_Sequence::Audio_LaunchExplosion)
      .Action("Audio_LaunchAirhorn", &Prologue_Sequence::Audio_LaunchAirhorn)
      .Action("Audio_LaunchJingle", &Prologue_Sequence::Audio_LaunchJingle)
      .Action("Audio_StopJingle", &Prologue_Sequence::Audio_StopJingle);
}
ENGINE_COMPONENT(Prologue_Sequence);

// Indices count from 0 in the order of `audioSources`, and StopSFX needs the same index to stop
// the same sound.
void Prologue_Sequence::PlaySFX(int index) { audioSources.at(index)->Play(); }

void Prologue_Sequence::StopSFX(int index) { audioSources.at(index)->Stop(); }

void Prologue_Sequence::Act(expressionEnum expression) { faceTarget->Act(expression); }
