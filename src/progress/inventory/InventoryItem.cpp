/*
 * Describes the data that objects and hats share and puts an item on display. Show fills an
 * interface image and poses it, while ShowIn gives a scene renderer just the mesh and materials.
 * Each kind of item takes the common fields through Base and adds its own.
 */
#include "progress/inventory/InventoryItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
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

void InventoryItem::Show(const InventoryItem* item, MeshImage& image) {
  image.mesh = item ? item->Mesh : nullptr;
  // Cleared first, so an item without materials doesn't keep those of the item shown before.
  image.material = nullptr;
  image.otherMaterials.clear();
  // An emptied image keeps its last pose, which the next item overwrites.
  if (!item) return;
  if (!item->Materials.empty()) {
    image.material = item->Materials.front();
    // The image holds its first material apart from the rest: of three, one goes to material and
    // two to otherMaterials. The step past begin() needs the check for an empty list.
    image.otherMaterials.assign(item->Materials.begin() + 1, item->Materials.end());
  }
  // The offset's x and y go to the box.
  image.object().Require<Box>().SetAnchoredPosition(XY(item->InventoryOffset));
  image.transform().SetLocalScale(item->InventoryScale);
  image.transform().SetLocalEuler(item->InventoryRotation);
}

void InventoryItem::ShowIn(MeshRenderer& renderer) const {
  renderer.mesh = Mesh;
  renderer.SetMaterials(Materials);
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
