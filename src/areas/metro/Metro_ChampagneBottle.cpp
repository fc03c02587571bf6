/*
 * Plays a gag that runs once, led by the bottle's animation. A kick fires the animator's trigger,
 * and the animation calls back through the actions registered in Describe. Bump makes the villager
 * react and enables the component as a timer; when that runs out, the villager calms down and
 * isDone is set, which SetDone can also do directly.
 */
#include "areas/metro/Metro_ChampagneBottle.h"

#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "engine/scene/Time.h"
#include "npcs/Villager.h"
#include "services/sound/SoundSystem.h"

using namespace engine;
using Self = Metro_ChampagneBottle;

namespace {

constexpr float surpriseDuration = 1, calmDownDelay = 2;

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Required("animator", &Self::animator)
      .Required("km_bottle", &Self::km_bottle)
      .Required("bottleCollider", &Self::bottleCollider)
      .Required("villagerTarget", &Self::villagerTarget)
      .Field("SFX_Pop", &Self::SFX_Pop)
      .Action("PlayPop", &Self::PlayPop)
      .Action("Bump", &Self::Bump)
      .Action("SetDone", &Self::SetDone);
}
ENGINE_COMPONENT(Metro_ChampagneBottle);

void Self::OnStart() {
  km_bottle->Event_Kicked.Add(this, &Self::Launch);
  SetEnabled(false);
}

void Self::Launch(NPC* /*kicker*/, Vec2 /*point*/, Vec2 /*direction*/) {
  animator->SetTrigger(Trigger_STRING);
  // Switched off at the first kick, so a second one cannot fire the trigger again.
  km_bottle->SetEnabled(false);
}

void Self::PlayPop() { GameManager::SoundSystem->PlayW_SFX(SFX_Pop, km_bottle->rb->position()); }

void Self::Bump() {
  villagerTarget->Act(expressionEnum::passive);
  villagerTarget->Act(expressionEnum::surprised, surpriseDuration);
  villagerTarget->Dab();
  // A bump at 10 s asks for one second of surprise and sets this to 12, and the first update from
  // then on clears the expression.
  timeToNeutral = Time::now() + calmDownDelay;
  SetEnabled(true);
}

void Self::OnUpdate() {
  if (Time::now() < timeToNeutral) return;
  villagerTarget->Act(expressionEnum::none);
  SetEnabled(false);
  isDone = true;
}
