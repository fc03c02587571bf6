/*
 * Two separate timers drive the face and the body, each set anew to a random moment when it fires,
 * so villagers do not move in step. A walker gets its trigger once at the start and its body timer
 * is never acted on.
 */
#include "minigames/kart/BoboKart_Villager.h"

#include "characters/face/NewFace.h"
#include "characters/face/NewMouth.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"

using namespace engine;

namespace {

constexpr float soonest = 1, latest = 6;
constexpr float babbleAbove = 0.8f, openAbove = 0.5f;
constexpr float danceChance = 0.5f;

float NextTick() { return Time::now() + Random().Range(soonest, latest); }

}  // namespace

void BoboKart_Villager::Describe(Type<BoboKart_Villager>& type) {
  type.Required("face", &BoboKart_Villager::face)
      .Required("animator", &BoboKart_Villager::animator)
      .Field("justWalk", &BoboKart_Villager::justWalk)
      .Field("isDancing", &BoboKart_Villager::isDancing);
}
ENGINE_COMPONENT(BoboKart_Villager);

void BoboKart_Villager::OnStart() {
  nextTick_face = NextTick();
  nextTick_body = NextTick();
  if (justWalk) animator->SetTrigger(ID_WALK);
}

void BoboKart_Villager::OnUpdate() {
  const float now = Time::now();
  if (now >= nextTick_face) Talk();
  if (!justWalk && now >= nextTick_body) Move();
}

void BoboKart_Villager::Talk() {
  nextTick_face = NextTick();
  NewMouth& mouth = *face->mouth;
  const float mood = Random().Value();
  // The thresholds are tested from the top down: 0.9 babbles, 0.6 opens the mouth and 0.3 closes
  // it.
  if (mood > babbleAbove) {
    mouth.Babble();
  } else if (mood > openAbove) {
    mouth.Open();
  } else {
    mouth.Close();
  }
}

void BoboKart_Villager::Move() {
  nextTick_body = NextTick();
  const bool dance = Random().Value() > danceChance;
  // A trigger is sent only when the choice differs from the present state, so drawing the same one
  // twice lets the running animation go on undisturbed.
  if (dance && !isDancing) {
    isDancing = true;
    animator->SetTrigger(ID_DANCE);
  } else if (!dance && isDancing) {
    isDancing = false;
    animator->SetTrigger(ID_STILL);
  }
}
