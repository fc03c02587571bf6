#include "progress/inventory/InventoryItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/Inventory_Object.h"

using namespace engine;

void InventoryItem::Describe(Type<InventoryItem>& type) {
  type.Required("UniqueID", &InventoryItem::UniqueID)
      .Field("Price", &InventoryItem::Price)
      .Field("SFX_OnGet", &InventoryItem::SFX_OnGet)
      .Field("Mesh", &InventoryItem::Mesh)
      .Field("Materials", &InventoryItem::Materials)
      .Field("InventoryScale", &InventoryItem::InventoryScale)
      .Field("InventoryOffset", &InventoryItem::InventoryOffset)
      .Field("InventoryRotation", &InventoryItem::InventoryRotation);
}

void Inventory_Object::Describe(Type<Inventory_Object>& type) {
  type.Base<InventoryItem>()
      .Field("Name_Singular", &Inventory_Object::Name_Singular)
      .Field("Name_Plural", &Inventory_Object::Name_Plural);
}
ENGINE_ASSET(Inventory_Object);

void HatSO::Describe(Type<HatSO>& type) {
  type.Base<InventoryItem>()
      .Field("nameID", &HatSO::nameID)
      .Field("isAMask", &HatSO::isAMask)
      .Field("hideEyes", &HatSO::hideEyes);
}
ENGINE_ASSET(HatSO);
