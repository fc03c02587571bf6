/*
 * Gives some hats an effect. Putting a hat on calls OnSpawn, which for the mask and the flower
 * fires the effect at once and hooks it to the wearer's dab; OnDespawn unhooks it. The glasses
 * instead switch a global shader flag for as long as they are worn. None of the three overrides
 * LaunchAction, so the base version answers for them.
 */
#include "progress/inventory/hats/HatScript.h"

#include "characters/Bobo.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "npcs/Villager.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Layers.h"

using namespace engine;

ENGINE_COMPONENT(HatScript);

// Calls back at once with 0, so a caller waiting for the end isn't left hanging.
void HatScript::LaunchAction(NPC* actor, Ref<Transform>, ActionEnd whenDone) {
  if (whenDone) whenDone(actor, 0);
}

void HatScript_BeastMask::Describe(Type<HatScript_BeastMask>& type) {
  type.Required("autoJuicer", &HatScript_BeastMask::autoJuicer).Field("SFX_Roar", &HatScript_BeastMask::SFX_Roar);
}
ENGINE_COMPONENT(HatScript_BeastMask);

void HatScript_BeastMask::OnSpawn(Bobo* bobo) {
  // Set before Roar, which reads the wearer's position.
  npc = bobo;
  Roar();
  bobo->Event_OnDab.Add(this, &HatScript_BeastMask::Roar);
}

void HatScript_BeastMask::OnDespawn(Bobo* bobo) { bobo->Event_OnDab.RemoveAll(this); }

void HatScript_BeastMask::Roar() {
  // A roar at 10 seconds blocks further ones until 10.35.
  if (Time::now() < cooldown) return;
  cooldown = Time::now() + 0.35f;
  using enum AutoJuicer::EasingTypes;
  autoJuicer->Launch_Scale(Vec3(0.5f), 0.65f, CUBIC_OUT);
  autoJuicer->Launch_Shake(0.075f, 0.075f, 0.45f, CUBIC_OUT);
  autoJuicer->Launch_Rotation({0, 0, 10}, 0.6f, ELASTIC_OUT);
  GameManager::SoundSystem->PlayW_SFX(SFX_Roar, autoJuicer->animatedTransform);
  // During a dialogue the mask still roars, but nobody is made to jump.
  if (GameManager::dialogueIsPlaying) return;

  std::vector<Collider*> audience = Physics::OverlapCircle(npc->bodyRb->position(), 7, Layers::Bitwise::NPC);
  // The limit of four counts colliders, before Frighten drops those that aren't villagers or can't
  // jump now.
  if (audience.size() > 4) audience.resize(4);
  for (Collider* collider : audience) Frighten(*collider);
}

void HatScript_BeastMask::Frighten(Collider& collider) const {
  Log::Info("{}", collider.object().name());
  Ref<Villager> villager;
  if (!LevelSpecific::S->GetVillager(&collider, villager)) return;
  Log::Info("GOT AN NPC {}", npc->object().name());
  if (villager->isAngry || villager->isSleeping || villager->currentMovementState != NPC::movementEnum::Walk ||
      villager->bodyRb->type() == BodyType::Kinematic) {
    return;
  }
  villager->Jump(1.25f, true, NPC::movementEnum::None);
  villager->Act(expressionEnum::surprised, 0.75f, true);
}

void HatScript_Flower::Describe(Type<HatScript_Flower>& type) {
  type.Required("meshes", &HatScript_Flower::meshes)
      .Required("meshFilter", &HatScript_Flower::meshFilter)
      .Required("particles", &HatScript_Flower::particles)
      .Field("SFX_OnHatChange", &HatScript_Flower::SFX_OnHatChange);
}
ENGINE_COMPONENT(HatScript_Flower);

void HatScript_Flower::OnSpawn(Bobo* bobo) {
  Change();
  bobo->Event_OnDab.Add(this, &HatScript_Flower::Change);
}

void HatScript_Flower::OnDespawn(Bobo* bobo) { bobo->Event_OnDab.RemoveAll(this); }

void HatScript_Flower::Change() {
  const int count = static_cast<int>(meshes.size());
  if (count == 0) return;
  // Adding at least 1 and wrapping moves on from the current mesh: index 3 of 5 with a step of 4
  // gives 7 % 5 = 2.
  CurrentIndex = (CurrentIndex + Random().Range(1, count)) % count;
  meshFilter->mesh = meshes[CurrentIndex];
  particles->Play();
  GameManager::SoundSystem->PlayW_SFX(SFX_OnHatChange, meshFilter->transform().position2());
}

void HatScript_XrayGlasses::Describe(Type<HatScript_XrayGlasses>& type) {
  type.Field("xRayRadius", &HatScript_XrayGlasses::xRayRadius);
}
ENGINE_COMPONENT(HatScript_XrayGlasses);

void HatScript_XrayGlasses::OnSpawn(Bobo*) {
  Shader::globals().SetFlag("_XRAY_GLOBAL", true);
  Shader::globals().SetFloat("_XRayRadius", xRayRadius);
}

// Doesn't use the wearer, so OnDestroy can pass null. The flag is global and would otherwise stay
// on after the glasses are gone.
void HatScript_XrayGlasses::OnDespawn(Bobo*) { Shader::globals().SetFlag("_XRAY_GLOBAL", false); }
