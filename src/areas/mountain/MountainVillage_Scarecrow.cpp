/*
 * Sets the scarecrow up from the story's progress and lets the player put a face on it during one
 * segment. OnStart chooses between an active scarecrow, an idle one and the half one, and
 * PutFaceRuntime later answers the action module's signal.
 */
#include "areas/mountain/MountainVillage_Scarecrow.h"

#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "geometry/ScreenEffects.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/story/MainStory_Manager.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

void MountainVillage_Scarecrow::Describe(Type<MountainVillage_Scarecrow>& type) {
  using Self = MountainVillage_Scarecrow;
  type.Required("am", &Self::am)
      .Required("NormalFace", &Self::NormalFace)
      .Required("PlayerFace", &Self::PlayerFace)
      .Required("NormalScarecrow", &Self::NormalScarecrow)
      .Required("HalfScarecrow", &Self::HalfScarecrow)
      .Required("ScarecrowFace", &Self::ScarecrowFace)
      .Field("SFX_OnPutFace", &Self::SFX_OnPutFace);
}
ENGINE_COMPONENT(MountainVillage_Scarecrow);

void MountainVillage_Scarecrow::OnStart() {
  constexpr int carryingTheFace = 9;
  // While segment 9 is current the action is on. Before it the scarecrow stands whole but idle,
  // and once it is done the action is off and the half scarecrow replaces the whole one.
  MainStory_Manager::S->IsCurrent(carryingTheFace) ? EnableRuntime() : DisableAction();
  if (MainStory_Manager::S->IsDone(carryingTheFace)) SwitchToHalf();
  am->Event_Activation.Add(this, &MountainVillage_Scarecrow::PutFaceRuntime);
}

void MountainVillage_Scarecrow::PutFaceRuntime() {
  InventoryManager::S->Object_Remove(ScarecrowFace);
  NormalFace->SetActive(false);
  PlayerFace->SetActive(true);
  ScreenEffects::S->LaunchPuffParticle(PlayerFace->transform().position());
  // The face has left the inventory by now, so the action must not be offered a second time.
  DisableAction();
  hasPlayerFace = true;
  GameManager::SoundSystem->PlayW_SFX(SFX_OnPutFace, PlayerFace->transform().position2());
}

// Swaps only the two models; the faces and the action module keep their state.
void MountainVillage_Scarecrow::SwitchToHalf() {
  NormalScarecrow->SetActive(false);
  HalfScarecrow->SetActive(true);
}

void MountainVillage_Scarecrow::EnableRuntime() { am->Enable(); }

void MountainVillage_Scarecrow::DisableAction() { am->Disable(); }
