/*
 * Lets a villager answer kicks, speech and attention. A kick throws it into a fall, and repeated
 * kicks lead first to a complaint and then to a chase, which runs as a sequence in place of a
 * behaviour. Two counters, kickSFXCount and angerCount, decide which step comes next.
 */
#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/face/ExpressionModule.h"
#include "characters/interaction/KickModule.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/ScreenEffects.h"
#include "npcs/Steering.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"

using namespace engine;

void Villager::OnKicked(NPC* kicker, Vec2, Vec2) {
  MoveStart_Fall(currentMovementState);
  Wiggle({0.3f, 0.3f}, 1.2f, 0.4f);
  if (isAngry) return;

  ++kickCount;
  const std::array cries{SFX_Kick1, SFX_Kick2, SFX_Kick3};
  PlaySoundHere(cries[kickSFXCount]);
  kickSFXCount = (kickSFXCount + 1) % static_cast<int>(cries.size());
  // The counter is back at 0 on each third kick. Kicks by others count too, but the third must
  // come from the player.
  if (kickSFXCount == 0 && canAnnoyedByKick && kicker && kicker == LevelSpecific::S->Bobo.get()) GetAnnoyed(*kicker);
  if (expressionModule) expressionModule->ActWithTimer(expressionEnum::surprised, 0.5f);
}

void Villager::GetAnnoyed(NPC& kicker) {
  // With angerCount starting at 0 and interaction allowed, unbroken kicks by the player bring a
  // complaint on the third and sixth and anger on the ninth.
  if (++angerCount % 3 == 0 && canAnger && LevelSpecific::S->AllowInteraction()) {
    StartSequence(_GetAngry(&kicker));
  } else {
    DialogueManager::S->LaunchDialogue("kick", dialogueType::Common, dialogueModule.get(), &kicker, DialMove::Talker);
  }
}

Sequence Villager::_GetAngry(Ref<NPC> npc) {
  statePackBeforeAngry = GetStatePack();
  co_await _WaitForDialogue("angry", dialogueType::Common, npc.get(), DialMove::None);

  const bool couldBeAnnoyed = std::exchange(canAnnoyedByKick, false);
  // Falling asleep stops all sequences, which would cut this one off before it restores what it
  // changes.
  const bool couldSleep = std::exchange(canSleep, false);
  const bool couldTalk = canTalk();
  const Vec2 home = bodyRb->position();
  canAnger = false;
  SetCanTalk(false);
  co_await _Chase(npc);

  ScreenEffects::S->LaunchPuffParticle(bodyTransform->position());
  Teleport(home, true, true);
  ScreenEffects::S->LaunchPuffParticle(bodyTransform->position());
  SetStatePack(statePackBeforeAngry);
  canAnger = true;
  canAnnoyedByKick = couldBeAnnoyed;
  canSleep = couldSleep;
  SetCanTalk(couldTalk);
}

Sequence Villager::_Chase(Ref<NPC> npc) {
  constexpr float chaseSeconds = 10;
  // The loop below steers by itself, and an active behaviour would write the same inputs.
  BehaviorUpdate = nullptr;
  behaviourState = behaviourEnum::Pursuit;
  Act(expressionEnum::mad);
  FX_Shake(0.1f, 0.1f);
  for (const float start = Time::now(); Time::now() < start + chaseSeconds; co_await NextFrame) {
    const float x = npc->bodyRb->position().x;
    Steering::Towards(*this, x);
    if (!legSystem->isKicking() && std::abs(x - bodyRb->position().x) < 4.5f) Kick(npc->kickModule.get());
  }
  FX_KillShake();
}

void Villager::OnSpeechStart() {
  // A positive impulse turns counterclockwise, toward the left. Any orientation but left, none
  // included, gets the push to the right.
  bodyRb->AddAngularImpulse(forceOrientation == direction::left ? 6 : -6);
  if (expressionModule) expressionModule->StartTalking();
}

void Villager::OnSpeechEnd() {
  if (expressionModule) expressionModule->StopTalking();
}

void Villager::Dab() {
  // Walking, the height is always a breath away from its default.
  const bool heldAtAnotherHeight = currentMovementState != movementEnum::Walk && height != default_height;
  if (!isDancing && !isDabbing && !heldAtAnotherHeight) StartSequence(_Dab());
}

void Villager::OnDetected(NPC* npc, int) { LookIntenselyAt(Ref(npc)); }

void Villager::OnUndetection(NPC* npc, int) { LookStopIntense(Ref(npc)); }
