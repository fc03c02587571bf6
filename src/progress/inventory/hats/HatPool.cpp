/*
 * Puts hats on a player and takes them off, using objects that were made inactive at creation.
 * PutHat takes off the worn hat first, then moves the new one onto the head or mask anchor, and
 * RemoveHat brings it back under the pool. Both go through NoteWorn, which keeps CurrentHat and
 * the save slot in agreement.
 */
#include "progress/inventory/hats/HatPool.h"

#include "characters/Bobo.h"
#include "characters/HatSystem.h"
#include "characters/face/Eyes.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionDetector.h"
#include "core/GameManager.h"
#include "core/Tiers.h"
#include "core/persistence/Slot.h"
#include "engine/content/Type.h"
#include "geometry/ScreenEffects.h"
#include "progress/inventory/HatSO.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

namespace {

void Startle(Bobo& bobo, const Object& hat) {
  ScreenEffects::S->LaunchSmallPuff(hat.transform().position());
  bobo.Act(expressionEnum::surprised, 0.5f, false);
}

// Local values are reset after the parent changes, so the hat takes the anchor's place, turn and
// scale.
void Attach(Object& hat, Transform& anchor) {
  hat.transform().SetParent(&anchor);
  hat.transform().SetLocalScale(Vec3(1));
  hat.transform().SetLocalRotation(noRotation);
  hat.transform().SetLocalPosition(Vec3(0));
}

}  // namespace

void HatPool::HatElement::Describe(Type<HatElement>& type) {
  type.Required("hatAsset", &HatElement::hatAsset).Required("hatObject", &HatElement::hatObject);
}

void HatPool::Describe(Type<HatPool>& type) {
  type.Order(Tier::Managers).Field("hats", &HatPool::hats).Field("SFX_PutOnHat", &HatPool::SFX_PutOnHat);
}
ENGINE_COMPONENT(HatPool);

void HatPool::OnCreate() {
  for (HatElement& hat : hats) {
    hat.hatObject_script = hat.hatObject->Get<HatScript>();
    hat.hatObject->SetActive(false);
  }
}

void HatPool::PutHat(const AssetPtr<HatSO>& asset, Bobo* bobo, bool withAnimation) {
  const bool woreOne = CurrentHat >= 0;
  // This also shows the eyes again, so it must come before the new hat may hide them.
  RemoveHat(bobo);
  const int index = asset && asset->UniqueID != -1 ? GetHatObject(asset) : -1;
  if (index < 0) return;

  const HatElement& hat = hats[index];
  if (asset->hideEyes) bobo->Face()->eyes->object().SetActive(false);
  Attach(*hat.hatObject, asset->isAMask ? *bobo->hatSystem->maskTransform : *bobo->hatSystem->hatTransform);
  if (withAnimation) Startle(*bobo, *hat.hatObject);
  // RemoveHat has already played the sound if a hat was worn.
  if (withAnimation && !woreOne) PlaySoundOn(*bobo);
  hat.hatObject->SetActive(true);
  if (hat.hatObject_script) hat.hatObject_script->OnSpawn(bobo);
  NoteWorn(index, *bobo);
}

void HatPool::RemoveHat(Bobo* bobo) {
  if (CurrentHat < 0) return;
  const HatElement& hat = hats[CurrentHat];
  if (hat.hatAsset->hideEyes) bobo->Face()->eyes->object().SetActive(true);
  // The puff must come before Attach, while the hat is still on the player.
  Startle(*bobo, *hat.hatObject);
  Attach(*hat.hatObject, transform());
  hat.hatObject->SetActive(false);
  if (hat.hatObject_script) hat.hatObject_script->OnDespawn(bobo);
  NoteWorn(-1, *bobo);
  PlaySoundOn(*bobo);
}

void HatPool::NoteWorn(int index, Bobo& bobo) {
  CurrentHat = index;
  // The slot gets the hat's UniqueID, not its index: with the hat of UniqueID 12 at index 3,
  // CurrentHat is 3 and the slot holds 12.
  GameManager::CurrentSlot().CurrentHat = index < 0 ? -1 : hats[index].hatAsset->UniqueID;
  bobo.actionDetector->Refresh(true);
}

void HatPool::PlaySoundOn(const Bobo& bobo) const {
  GameManager::SoundSystem->PlayW_SFX(SFX_PutOnHat, bobo.hatSystem->hatTransform->position2());
}

int HatPool::GetHatObject(const AssetPtr<HatSO>& asset) const {
  const auto found = std::ranges::find(hats, asset, &HatElement::hatAsset);
  return found == hats.end() ? -1 : static_cast<int>(found - hats.begin());
}

bool HatPool::CheckCurrentHat(const AssetPtr<HatSO>& hatToCheck) const {
  return CurrentHat >= 0 && hats[CurrentHat].hatAsset == hatToCheck;
}

// On false the callback is neither kept nor called, so the caller has to carry on by itself.
bool HatPool::LaunchHatAction(NPC* npc, Ref<Transform> target, HatScript::ActionEnd Callback) {
  if (CurrentHat < 0 || !hats[CurrentHat].hatObject_script) return false;
  hats[CurrentHat].hatObject_script->LaunchAction(npc, target, std::move(Callback));
  return true;
}
