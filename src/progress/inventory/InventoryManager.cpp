/*
 * Keeps what the player owns: objects as one stack per kind, each listing the world names of its
 * pieces, and hats as a list of ids. Both lists hold ids only, which the dictionaries built from
 * the two databases turn back into assets. Saved data is loaded on creation, and changes refresh
 * the window's compartments unless the caller declines. Indexes used by the window follow the
 * order of these lists.
 */
#include "progress/inventory/InventoryManager.h"

#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "core/persistence/SlotManager.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryDatabase.h"
#include "progress/inventory/Inventory_GiveObject.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/inventory/hats/HatPool.h"
#include "progress/inventory/window/UI_InventoryWindow.h"
#include "services/sound/SFX.h"
#include "services/sound/SimpleAudioSource.h"
#include "ui/text/AutoText_UI.h"
#include "ui/text/TextFX_Wave.h"

using namespace engine;

namespace {

// An id that the database doesn't hold gives null, so callers must expect it even for an entry
// that is in the inventory.
template <class Item>
AssetPtr<Item> Lookup(const std::map<int, AssetPtr<Item>>& items, int id) {
  const auto found = items.find(id);
  return found == items.end() ? nullptr : found->second;
}

}  // namespace

void InventoryManager::ObjectInInventory::Describe(Type<ObjectInInventory>& type) {
  type.Saved("ID", &ObjectInInventory::ID).Saved("Count", &ObjectInInventory::Count);
}

// Takes the piece added last: from {"a", "b"} it returns "b" and leaves {"a"}. An empty stack
// gives an empty name.
std::string InventoryManager::ObjectInInventory::Remove() {
  if (Count.empty()) return "";
  std::string worldName = std::move(Count.back());
  Count.pop_back();
  return worldName;
}

std::string InventoryManager::ObjectInInventory::ToString() const {
  std::string text = fmt::format("[Object ID: '{}'] => {{\n", ID);
  for (const std::string& worldName : Count) text += fmt::format("'{}'|\n", worldName);
  return text + "}";
}

void InventoryManager::Describe(Type<InventoryManager>& type) {
  type.Order(Tier::Managers)
      .Saved("ObjectInventory", &InventoryManager::ObjectInventory)
      .Saved("HatInventory", &InventoryManager::HatInventory)
      .Required("ObjectsDatabase", &InventoryManager::ObjectsDatabase)
      .Required("HatsDatabase", &InventoryManager::HatsDatabase)
      .Required("NullHat", &InventoryManager::NullHat)
      .Required("hatPool", &InventoryManager::hatPool)
      .Required("Coins", &InventoryManager::Coins)
      .Required("GiveObject", &InventoryManager::GiveObject)
      .Required("Anim_Wrapper", &InventoryManager::Anim_Wrapper)
      .Required("Anim_meshRenderer", &InventoryManager::Anim_meshRenderer)
      .Required("Anim_TextFX", &InventoryManager::Anim_TextFX)
      .Required("Anim_AutoText", &InventoryManager::Anim_AutoText)
      .Required("Anim_AudioSource", &InventoryManager::Anim_AudioSource)
      .Field("SFX_OnGetSomething_Normal", &InventoryManager::SFX_OnGetSomething_Normal)
      .Field("SFX_OnGetSomething_FromShop", &InventoryManager::SFX_OnGetSomething_FromShop)
      .Required("inventoryWindow", &InventoryManager::inventoryWindow)
      .Field("SFX_OnSelection", &InventoryManager::SFX_OnSelection)
      .Field("ColCount", &InventoryManager::ColCount)
      .Field("RowCount", &InventoryManager::RowCount)
      .Field("inputDelay_duration", &InventoryManager::inputDelay_duration)
      .Field("axisSensitivity", &InventoryManager::axisSensitivity)
      .Field("CanSwitchType", &InventoryManager::CanSwitchType)
      .Field("ForceOpen", &InventoryManager::ForceOpen);
}
ENGINE_COMPONENT(InventoryManager);

void InventoryManager::OnCreate() {
  S = this;
  Block = SlotManager::S->InstantiatePersistentBlock(Slot::Global, "Inventory", true);
  // The block must know this component before Load, which fills the fields that Describe marks as
  // saved.
  Block.Register(this);
  Block.Load();
  MakeDictionaries();

  SlotManager::Part& saves = SlotManager::S->inventory;
  saves.onLoad.Add(this, &InventoryManager::Load);
  saves.onSave.Add(this, &InventoryManager::Save);
  saves.onDelete.Add(this, &InventoryManager::Delete);
}

void InventoryManager::OnStart() {
  // In a cooperative level nothing below happens: no hat is put on when a player is placed, and no
  // compartments are set up.
  if (LevelSpecific::S->SceneType == PlayMode::COOP) return SetEnabled(false);
  LevelSpecific::S->onPlayerPlaced.Add(this, &InventoryManager::PutHatOnLoading);
  // Index 0 must be the null hat, as GetHatAsset takes that index for no hat. If its id is 0, a
  // saved {4, 7} becomes {0, 4, 7} and hat 4 is found at index 1.
  if (HatInventory.empty() || HatInventory.front() != NullHat->UniqueID) {
    HatInventory.insert(HatInventory.begin(), NullHat->UniqueID);
  }
  SetupAllCompartments();
}

// Cleared first, so it can be run again. With a repeated id, emplace keeps the first item.
void InventoryManager::MakeDictionaries() {
  ObjectDico.clear();
  HatDico.clear();
  for (const ObjectPtr& kind : ObjectsDatabase->Objects) ObjectDico.emplace(kind->UniqueID, kind);
  for (const HatPtr& hat : HatsDatabase->hats) HatDico.emplace(hat->UniqueID, hat);
}

void InventoryManager::Delete() {
  ObjectInventory.clear();
  HatInventory.clear();
}

// Adding "a" and then "b" of one kind gives a single stack with both names. A new kind goes to the
// end, so the indexes of the others stay as they were. SetupComp set to false spares the refresh,
// for instance when several are added in a row.
void InventoryManager::Object_Add(const ObjectPtr& ObjectToAdd, const std::string& WorldName, bool SetupComp) {
  auto stack = std::ranges::find(ObjectInventory, ObjectToAdd->UniqueID, &ObjectInInventory::ID);
  // The iterator is taken anew from insert, since growing the list can invalidate the old one.
  if (stack == ObjectInventory.end()) stack = ObjectInventory.insert(stack, {.ID = ObjectToAdd->UniqueID});
  stack->Add(WorldName);
  if (SetupComp) Setup_ObjComp();
}

// Returns the world name of the removed piece, or a message if the kind isn't owned, so the result
// alone doesn't prove that something was removed.
std::string InventoryManager::Object_Remove(const ObjectPtr& ObjectToRemove) {
  const auto stack = std::ranges::find(ObjectInventory, ObjectToRemove->UniqueID, &ObjectInInventory::ID);
  if (stack == ObjectInventory.end()) {
    return fmt::format("Couldn't find any {} in the inventory!", ObjectToRemove->assetName());
  }
  const std::string worldName = stack->Remove();
  // Compared before the erase below, which invalidates the iterator. The selection goes back to 0
  // even if the stack still has pieces left.
  if (stack - ObjectInventory.begin() == CurrentSelectionIndex) CurrentSelectionIndex = 0;
  if (stack->Count.empty()) ObjectInventory.erase(stack);
  Setup_ObjComp();
  return worldName;
}

// Null for a null kind or one that isn't owned. The pointer leads into ObjectInventory, so it must
// not be kept across an add or a remove.
const InventoryManager::ObjectInInventory* InventoryManager::FindStack(const ObjectPtr& kind) const {
  if (!kind) return nullptr;
  const auto stack = std::ranges::find(ObjectInventory, kind->UniqueID, &ObjectInInventory::ID);
  return stack == ObjectInventory.end() ? nullptr : &*stack;
}

bool InventoryManager::Object_CheckForTypePossession(const ObjectPtr& ObjectToCheck, int Count) const {
  const ObjectInInventory* stack = FindStack(ObjectToCheck);
  // std::ssize is signed, so a negative Count compares correctly. Without a stack the answer is
  // false even for a Count of 0.
  return stack && std::ssize(stack->Count) >= Count;
}

// Asks for one particular piece, by its exact world name. BuyableObject relies on this to tell
// whether its own item was sold.
bool InventoryManager::Object_AlreadyInInventory(const ObjectPtr& objType, const std::string& worldName) const {
  const ObjectInInventory* stack = FindStack(objType);
  return stack && std::ranges::count(stack->Count, worldName) > 0;
}

// Null for an index outside the list as well as for an id without an asset.
InventoryManager::ObjectPtr InventoryManager::GetObjectAsset(int index) const {
  return index >= 0 && index < std::ssize(ObjectInventory) ? Lookup(ObjectDico, ObjectInventory[index].ID) : nullptr;
}

// A hat is held at most once, so a second add only logs. The hat must not be null: the ownership
// test lets null through as not owned, and its id is read next.
void InventoryManager::Hat_Add(const HatPtr& ObjectToAdd, bool SetupComp) {
  if (Hat_AlreadyInInventory(ObjectToAdd)) {
    return Log::Info("Already have {} in the hats inventory!", ObjectToAdd->assetName());
  }
  HatInventory.push_back(ObjectToAdd->UniqueID);
  if (SetupComp) Setup_HatsComp();
}

bool InventoryManager::Hat_AlreadyInInventory(const HatPtr& hatToCheck) const {
  return hatToCheck && std::ranges::count(HatInventory, hatToCheck->UniqueID) > 0;
}

bool InventoryManager::CheckCurrentHat(const HatPtr& hatToCheck) const { return hatPool->CheckCurrentHat(hatToCheck); }

// Wears the slot's hat again when a player is placed. An id of -1 means none, and an id without an
// asset or a hat no longer owned leaves the head bare too, as the ownership test refuses null.
void InventoryManager::PutHatOnLoading(Bobo* bobo) {
  const int id = GameManager::CurrentSlot().CurrentHat;
  const HatPtr hat = id == -1 ? nullptr : Lookup(HatDico, id);
  if (Hat_AlreadyInInventory(hat)) hatPool->PutHat(hat, bobo, false);
}

// Counts the null hat at index 0 like any other entry, whereas GetHatAsset turns that index into
// null.
InventoryManager::HatPtr InventoryManager::HatAt(int index) const {
  return index >= 0 && index < std::ssize(HatInventory) ? Lookup(HatDico, HatInventory[index]) : nullptr;
}

InventoryManager::HatPtr InventoryManager::GetHatAsset(int index) const { return index == 0 ? nullptr : HatAt(index); }
