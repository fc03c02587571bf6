/*
 * Two winds switch themselves on and off through their own enabled state. One starts without force
 * and gains some each frame. The other waits for a kick, then turns its flower while its physics
 * step lifts the NPCs listed by its trigger, until the time is up.
 */
#include "world/weather/Wind.h"

#include "characters/NPC.h"
#include "characters/NPCInTrigger.h"
#include "characters/interaction/KickModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/render/ParticleSystem.h"
#include "services/util/Ease.h"

using namespace engine;

void WindArea::Describe(Type<WindArea>& type) {
  type.Required("areaEffector", &WindArea::areaEffector)
      .Field("maxValue", &WindArea::maxValue)
      .Field("speed", &WindArea::speed)
      .Action("Launch", &WindArea::Launch);
}
ENGINE_COMPONENT(WindArea);

void WindArea::Launch() { SetBlowing(true); }

void WindArea::SetBlowing(bool blowing) {
  areaEffector->forceMagnitude = 0;
  areaEffector->SetEnabled(blowing);
  SetEnabled(blowing);
}

void WindArea::OnTriggerEnter(Collider&) {
  // A second thing entering must not launch the wind again, which would drop its force back to 0.
  if (!enabled()) Launch();
}

void WindArea::OnUpdate() {
  // With the defaults of 120 and 10, full force takes about 12 seconds.
  if (areaEffector->forceMagnitude <= maxValue) areaEffector->forceMagnitude += Time::delta() * speed;
}

void HeliFlower::Describe(Type<HeliFlower>& type) {
  type.Required("windCollider", &HeliFlower::windCollider)
      .Required("flowerTransform", &HeliFlower::flowerTransform)
      .Required("duration", &HeliFlower::duration)
      .Required("km", &HeliFlower::km)
      .Required("npcInTrigger", &HeliFlower::npcInTrigger)
      .Field("WindForce", &HeliFlower::WindForce)
      .Required("particles", &HeliFlower::particles)
      .Action("Spin", &HeliFlower::Spin);
}
ENGINE_COMPONENT(HeliFlower);

void HeliFlower::OnStart() {
  km->Event_Kicked.Add(this, &HeliFlower::Spin);
  rotationCurrentTime = duration;
  Disable();
}

void HeliFlower::Spin() {
  isSpinning = true;
  rotationCurrentTime = 0;
  // Read afresh at each kick, so one in mid-spin turns the flower on from where it is.
  rotationOnStart = flowerTransform->localEuler();
  windCollider->SetEnabled(true);
  SetEnabled(true);
  for (const Ref<NPC> npc : npcInTrigger->NPCs) npc->MoveStart_Fall(NPC::movementEnum::None);
  particles->Play();
}

void HeliFlower::Disable() {
  isSpinning = false;
  windCollider->SetEnabled(false);
  particles->Stop();
  SetEnabled(false);
}

void HeliFlower::OnUpdate() {
  constexpr float degreesPerSecond = 720;
  if (rotationCurrentTime >= duration) Disable();
  // A duration of 2 gives 1440 degrees, four turns that slow towards the end. The frame that finds
  // the time up still sets the last angle.
  const float turned = duration * degreesPerSecond * Ease::OutSine(InverseLerp(0, duration, rotationCurrentTime));
  flowerTransform->SetLocalEuler(rotationOnStart + up * turned);
  rotationCurrentTime += Time::delta();
}

void HeliFlower::OnPhysicsStep() {
  for (const Ref<NPC> npc : npcInTrigger->NPCs) {
    if (npc->state_Movement() == NPC::movementEnum::Walk) npc->MoveStart_Fall(NPC::movementEnum::Walk);
    const float rise = npc->bodyRb->velocity().y;
    // The push is the speed still lacking: at a WindForce of 15, an NPC falling at 5 gets 20 and
    // one rising at 5 gets 10. A faster one isn't slowed.
    if (rise <= WindForce) npc->bodyRb->AddForce(up2 * (WindForce - rise));
  }
}
