/*
 * Lets a player pick up a hat in the world. OnStart removes a hat that the inventory already has;
 * otherwise it hovers until the first touch starts the sequence that adds it. The visibility
 * detector, if there is one, enables and disables the component, so the hovering stops out of
 * sight.
 */
#include "progress/inventory/hats/HatCatch.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Pickup.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

void HatCatch::Describe(Type<HatCatch>& type) {
  type.Required("hat", &HatCatch::hat)
      .Required("objTransform", &HatCatch::objTransform)
      .Required("collido", &HatCatch::collido)
      .Required("rendo", &HatCatch::rendo)
      .Field("visibDetector", &HatCatch::visibDetector)
      .Field("hoverSpeed", &HatCatch::hoverSpeed)
      .Field("HoverOffset", &HatCatch::HoverOffset);
}
ENGINE_COMPONENT(HatCatch);

void HatCatch::OnStart() {
  if (CheckIfAlreadyCollected()) return DisableHat();
  if (!rendo->mesh) hat->ShowIn(*rendo);
  if (visibDetector) visibDetector->Event_OnVisibilityChange.Add(this, &HatCatch::OnVisibilityChanged);
}

bool HatCatch::CheckIfAlreadyCollected() const { return InventoryManager::S->Hat_AlreadyInInventory(hat); }

void HatCatch::DisableHat() {
  collido->SetEnabled(false);
  object().SetActive(false);
  HasBeenCollected = true;
}

void HatCatch::OnUpdate() { Pickup::Hover(*objTransform, hoverSpeed, HoverOffset); }

void HatCatch::OnTriggerEnter(Collider& other) {
  // Keeps a second touch from adding the hat again while the sequence runs.
  if (HasBeenCollected) return;
  Bobo* player = TouchingPlayer(other);
  if (!player) return;
  StartSequence(Pickup::_HoldFor(player, InventoryManager::S->_AddHatWithAnimation(hat)));
  // Only the renderer and the collider go off. Unlike DisableHat this leaves the object active,
  // with the sequence just started on it.
  rendo->SetEnabled(false);
  collido->SetEnabled(false);
  HasBeenCollected = true;
}
