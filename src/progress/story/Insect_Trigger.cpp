/*
 * Ties the spot where an insect hides to its filmed scene. When the action module fires, the
 * trigger hands itself to InsectManager::S, which builds the close-up as a sequence that runs on
 * the trigger. A trigger whose insect is already collected switches itself off at start and
 * doesn't listen at all.
 */
#include "progress/story/Insect_Trigger.h"

#include "characters/NPC.h"
#include "characters/camera/CamBounds.h"
#include "characters/interaction/ActionModule.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Type.h"
#include "progress/story/InsectManager.h"

void Insect_Scene::Describe(engine::Type<Insect_Scene>& type) {
  type.Required("animator", &Insect_Scene::animator)
      .Required("state", &Insect_Scene::state)
      .Required("camBounds", &Insect_Scene::camBounds)
      .Required("music", &Insect_Scene::music);
}
ENGINE_COMPONENT(Insect_Scene);

void Insect_Scene::Validate(engine::Problems& problems) const {
  if (!animator) return;
  const auto found = animator->states.find(state);
  if (found == animator->states.end() || !found->second.clip) problems.Add("the animator has no clip for '{}'", state);
}

// Relies on what Validate checks: the state exists in the animator and has a clip.
float Insect_Scene::length() const { return animator->states.at(state).clip->length; }

void Insect_Trigger::Describe(engine::Type<Insect_Trigger>& type) {
  type.Required("InsectID", &Insect_Trigger::InsectID)
      .Required("scene", &Insect_Trigger::scene)
      .Required("particlesObj", &Insect_Trigger::particlesObj)
      .Required("actionModule", &Insect_Trigger::actionModule)
      .Field("shouldAdjustPitch", &Insect_Trigger::shouldAdjustPitch);
}
ENGINE_COMPONENT(Insect_Trigger);

void Insect_Trigger::OnStart() {
  if (InsectManager::S->HasAlreadyBeenCollected(InsectID)) return Desactivate();
  actionModule->Event_Activation.Add(this, &Insect_Trigger::ActionOn);
}

void Insect_Trigger::ActionOn(NPC* npc, int /*param*/) {
  // The side comes from x alone: an npc at 3 and an insect at 5 give -1, and equal positions give
  // 1.
  StartSequence(InsectManager::S->_Play(this, npc->transform().position().x < transform().position().x ? -1 : 1));
}

void Insect_Trigger::Desactivate() {
  actionModule->Disable();
  SetEnabled(false);
  particlesObj->Destroy();
}
