/*
 * Hands what a clip asks for to the Event_Prologue behind `prologueManager`: dialogue, the change
 * of sequence, music, named sounds and the ending all go there with nothing decided here.
 * `prologueManager` is used directly, so it has to be set before the first such call.
 */
#pragma once

#include <vector>

#include "events/intro/Event_Prologue.h"

enum class expressionEnum;

/// What the events in one of the prologue's clips can ask for.
class Prologue_Sequence : public engine::Component {
 public:
  static void Describe(engine::Type<Prologue_Sequence>& type);

  void PlaySFX(int index);
  void StopSFX(int index);
  /// This sequence stands still until that part has been read.
  void LaunchDialogue(int index) { prologueManager->WaitForDialogue(index, animator); }
  void LaunchNewSequence(int index) { prologueManager->PlayAnotherSequence(index); }
  void Act(expressionEnum expression);
  void EndIt() { prologueManager->EndIt(); }
  void LaunchMusic() { prologueManager->LaunchMusic(); }
  void StopMusic() { prologueManager->StopMusic(); }
  void Audio_LaunchExplosion() { prologueManager->Audio_LaunchExplosion(); }
  void Audio_LaunchAirhorn() { prologueManager->Audio_LaunchAirhorn(); }
  void Audio_LaunchJingle() { prologueManager->Audio_LaunchJingle(); }
  void Audio_StopJingle() { prologueManager->Audio_StopJingle(); }

  // Passed along by LaunchDialogue, so that the manager knows which animator is waiting for the
  // dialogue.
  engine::Ref<engine::Animator> animator;
  engine::Ref<Event_Prologue> prologueManager;
  engine::Ref<NewFace> faceTarget;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
};
