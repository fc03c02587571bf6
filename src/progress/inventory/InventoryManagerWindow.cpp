// The window: hold a button to browse, let go to use what is highlighted.

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_GiveObject.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/inventory/hats/HatPool.h"
#include "progress/inventory/window/UI_InventoryCompartment.h"
#include "progress/inventory/window/UI_InventoryWindow.h"
#include "services/input/InputWorld.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

namespace {

// A level without a Bobo counts as not in control, which keeps the window from opening and closes
// one that is open.
bool IsPlayerInControl() {
  const Ref<Bobo> bobo = LevelSpecific::S->Bobo;
  return bobo && bobo->behaviourState == NPC::behaviourEnum::PlayerInput;
}

}  // namespace

void InventoryManager::OpenOnRequest() {
  // The card raises OpenedMenu too, so the window can't open over it.
  if (TransitionModule::S->isPlaying || GameManager::OpenedMenu > 0 || !IsPlayerInControl() || GameManager::isPausing ||
      GameManager::dialogueIsPlaying) {
    return;
  }
  if (GameManager::players(0).GetButtonDown(InputWorld::Inventory_Hat)) {
    Launch(InventoryType::HATS);
  } else if (GameManager::players(0).GetButtonDown(InputWorld::Inventory_Objects)) {
    Launch(InventoryType::OBJECTS);
  }
}

// CurrentInventory has to be set before SetSelected, which uses it to pick the list of
// compartments. The coordinates go back to the top left cell to agree with index 0; otherwise the
// first push would start from where the last visit ended.
void InventoryManager::Launch(InventoryType InvType) {
  isOpen = true;
  CurrentInventory = InvType;
  inventoryWindow->Open(InvType);
  CurrentCoordinates = {0, 0};
  SetSelected(0);
  Coins->Open();
  ++GameManager::OpenedMenu;
}

// The choice is used last, once the window has given back its place in OpenedMenu. Closing leaves
// CurrentInventory and CurrentSelectionIndex as they are, and OnClose depends on both.
void InventoryManager::Close() {
  isOpen = false;
  inventoryWindow->Close();
  Coins->Close();
  --GameManager::OpenedMenu;
  OnClose();
}

void InventoryManager::OnClose() {
  // For an empty cell the asset is null, and TryFor then returns without showing anything.
  if (CurrentInventory == InventoryType::OBJECTS) return GiveObject->TryFor(GetObjectAsset(CurrentSelectionIndex));
  hatPool->PutHat(GetHatAsset(CurrentSelectionIndex), LevelSpecific::S->Bobo.get(), true);
}

void InventoryManager::Browse() {
  const InputPlayer& player = GameManager::players(0);
  // Turns an axis into a whole step. With a sensitivity of 0.3, a value of 0.3 still gives 0,
  // while 0.31 counts as a full push.
  const auto pushOf = [&](InputWorld axis) {
    const float value = player.GetAxis(axis);
    return std::abs(value) > axisSensitivity ? ToSign(SideOf(value)) : 0;
  };
  const Vec2i push{pushOf(InputWorld::Horizontal), pushOf(InputWorld::Vertical)};
  // Letting the stick go clears the delay, so separate taps move at once, while a push that is
  // held moves once per inputDelay_duration.
  if (push == Vec2i(0)) inputDelay_nextAvailable = 0;
  // The results are added rather than joined with a logical or, which would skip the vertical step
  // after a horizontal one. A diagonal push thus changes column and row together.
  if (Time::now() >= inputDelay_nextAvailable && ProcessHorizontal(push.x) + ProcessVertical(push.y) > 0) {
    // Cells are numbered row by row: with 4 columns, column 2 of row 1 is index 6.
    SetSelected(CurrentCoordinates.x + ColCount * CurrentCoordinates.y);
  }
  // Either button keeps the window open, whichever one opened it. The check comes after the move,
  // so a push in the frame of release still changes what is used.
  const bool held = player.GetButton(InputWorld::Inventory_Objects) || player.GetButton(InputWorld::Inventory_Hat);
  if ((!ForceOpen && !held) || !IsPlayerInControl()) Close();
}

// Running off a side wraps round and also changes the type: from column 3 of 4, a step of 1 makes
// 4, which wraps to 0 and so differs. Browse calls SetSelected only afterwards, so the highlight
// lands in the new list. When CanSwitchType is false, it just wraps within the row.
int InventoryManager::ProcessHorizontal(int val) {
  const int column = CurrentCoordinates.x + val;
  CurrentCoordinates.x = (column + ColCount) % ColCount;
  if (CurrentCoordinates.x != column) SwitchInventoryType(val);
  return val != 0;
}

// The value is subtracted because row 0 is on top. From there a step of 1 gives (0 - 1 + 3) % 3 =
// 2, the bottom row; adding RowCount keeps the remainder from being negative.
int InventoryManager::ProcessVertical(int val) {
  CurrentCoordinates.y = (CurrentCoordinates.y - val + RowCount) % RowCount;
  return val != 0;
}

void InventoryManager::SwitchInventoryType(int direction) {
  if (!CanSwitchType) return;
  CurrentInventory = CurrentInventory == InventoryType::HATS ? InventoryType::OBJECTS : InventoryType::HATS;
  inventoryWindow->SwitchType(CurrentInventory);
  if (direction != 0) inventoryWindow->Shake(-direction, 5);
}

void InventoryManager::SetSelected(int index) {
  if (CurrentCompartmentSelected) CurrentCompartmentSelected->OnDeselected();
  CurrentSelectionIndex = index;
  const bool hats = CurrentInventory == InventoryType::HATS;
  // Both lists need a compartment for each cell of the grid, ColCount * RowCount of them. By
  // default the last index is 3 + 4 * 2 = 11.
  CurrentCompartmentSelected =
      (hats ? inventoryWindow->Hats_Compartments : inventoryWindow->Objects_Compartments).at(index);
  CurrentCompartmentSelected->OnSelected();
  inputDelay_nextAvailable = Time::now() + inputDelay_duration;
  GameManager::SoundSystem->PlayUI_SFX(SFX_OnSelection);
}

void InventoryManager::Setup_ObjComp() {
  for (int i = 0; i < std::ssize(inventoryWindow->Objects_Compartments); ++i) {
    UI_InventoryCompartment& cell = *inventoryWindow->Objects_Compartments[i];
    if (i != CurrentSelectionIndex) cell.OnDeselected();
    const ObjectPtr kind = GetObjectAsset(i);
    // The null check also guards the subscript, since there may be more compartments than stacks.
    cell.Setup(kind, kind ? static_cast<int>(ObjectInventory[i].Count.size()) : 0);
  }
}

void InventoryManager::Setup_HatsComp() {
  for (int i = 0; i < std::ssize(inventoryWindow->Hats_Compartments); ++i) {
    UI_InventoryCompartment& cell = *inventoryWindow->Hats_Compartments[i];
    if (i != CurrentSelectionIndex) cell.OnDeselected();
    cell.Setup(HatAt(i));
  }
}

void InventoryManager::SetupAllCompartments() {
  Setup_ObjComp();
  Setup_HatsComp();
}
