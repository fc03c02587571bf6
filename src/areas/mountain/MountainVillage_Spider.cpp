/*
 * Both spiders here unfold their rope the first time a player enters their trigger, and can be
 * talked to from then on. The first can also be kicked: BreakRope checks the side, gathers what
 * the jump needs and starts _Jump, which runs until the spider has landed. The alreadyThere flags
 * make each arrival happen once.
 */
#include "areas/mountain/MountainVillage_Spider.h"

#include "areas/mountain/SpiderJump.h"
#include "characters/face/Expression.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "geometry/ropes/PhysicLine.h"
#include "npcs/Talkers.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Extensions.h"

using namespace engine;
using Self = MountainVillage_Spider;

void Self::Describe(Type<Self>& type) {
  type.Required("kickM", &Self::kickM)
      .Required("SpiderRope", &Self::SpiderRope)
      .Required("SpiderBridge", &Self::SpiderBridge)
      .Required("SpiderFace", &Self::SpiderFace)
      .Required("spider", &Self::spider)
      .Required("spiderObj", &Self::spiderObj)
      .Required("pin1Pos", &Self::pin1Pos)
      .Required("pin2Pos", &Self::pin2Pos)
      .Required("bezierPoint", &Self::bezierPoint)
      .Required("landingPosition", &Self::landingPosition)
      .Required("jumpDuration", &Self::jumpDuration)
      .Required("SpiderFart", &Self::SpiderFart)
      .Required("SpiderFartSFX", &Self::SpiderFartSFX);
}
ENGINE_COMPONENT(MountainVillage_Spider);

void Self::OnStart() {
  // The lambda drops the contact point and direction, since BreakRope judges the side by positions
  // alone.
  kickM->Event_Kicked.Add(this, [this](NPC* kicker, Vec2, Vec2) { BreakRope(kicker); });
}

void Self::OnTriggerEnter(Collider& other) {
  if (alreadyThere || !Collider2DExtension::IsBobo(other)) return;
  alreadyThere = true;
  SpiderRope->Unfold();
  spider->SetCanTalk(true);
}

void Self::BreakRope(NPC* kicker) {
  // Only a kick from the left counts: with the spider at x = 10, a kicker at 12 is ignored, while
  // one at 8 or exactly 10 goes through. The kicker must not be null.
  if (kicker->bodyRb->position().x > spiderObj->transform().position().x) return;
  const SpiderJump jump{kickM->rb, SpiderRope,  SpiderBridge,    pin1Pos,
                        pin2Pos,   bezierPoint, landingPosition, jumpDuration};
  jump.TakeOff();
  // Nothing here switches the module on again, so a second kick cannot start another jump.
  kickM->SetEnabled(false);
  SpiderFace->ActWithTimer(expressionEnum::surprised, 1);
  // The jump is passed by value, because the local one ends with this method while the sequence
  // runs on.
  StartSequence(_Jump(jump));
}

Sequence Self::_Jump(SpiderJump jump) {
  // Talking stays off after the landing too.
  spider->SetCanTalk(false);
  SpiderFart->Play();
  GameManager::SoundSystem->PlayW_SFX(SpiderFartSFX, spiderObj->transform().position2());
  co_await jump._Fly();
  SpiderFart->Stop();
  // Set only after the flight has finished, so it means landed, not merely kicked.
  IsDone = true;
}

void MountainVillage_SpiderAway::Describe(Type<MountainVillage_SpiderAway>& type) {
  type.Required("rope", &MountainVillage_SpiderAway::rope)
      .Required("actionMod", &MountainVillage_SpiderAway::actionMod);
}
ENGINE_COMPONENT(MountainVillage_SpiderAway);

// No talking until the spider has dropped; the trigger below turns the action on.
void MountainVillage_SpiderAway::OnStart() { actionMod->Disable(); }

void MountainVillage_SpiderAway::OnTriggerEnter(Collider& other) {
  if (alreadyThere || !Collider2DExtension::IsBobo(other)) return;
  alreadyThere = true;
  rope->Unfold();
  actionMod->Enable();
}
