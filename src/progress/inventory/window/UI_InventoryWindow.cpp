/*
 * Opens, closes and rocks the inventory window and swaps its two pages. Open, Close and Shake only
 * set a goal or a starting angle and enable the component; OnUpdate eases scale and angle to rest
 * and disables it when both are there. Page changes take effect at once, without the update.
 */
#include "progress/inventory/window/UI_InventoryWindow.h"

#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "progress/inventory/window/UI_InventoryCompartment.h"

using namespace engine;

namespace {

void FindCells(UI_InventoryWindow::Cells& cells, const Box& page) {
  if (!cells.empty()) return;
  for (auto* cell : page.object().GetAllInChildren<UI_InventoryCompartment>()) cells.push_back(cell);
}

}  // namespace

void UI_InventoryWindow::Describe(Type<UI_InventoryWindow>& type) {
  type.Required("ObjectsRect", &UI_InventoryWindow::ObjectsRect)
      .Required("HatsRect", &UI_InventoryWindow::HatsRect)
      .Required("Icon_Apple", &UI_InventoryWindow::Icon_Apple)
      .Required("Icon_Hat", &UI_InventoryWindow::Icon_Hat)
      .Field("Objects_Compartments", &UI_InventoryWindow::Objects_Compartments)
      .Field("Hats_Compartments", &UI_InventoryWindow::Hats_Compartments)
      .Field("HiddenPos", &UI_InventoryWindow::HiddenPos)
      .Field("ShowPos", &UI_InventoryWindow::ShowPos)
      .Field("SelectedColor", &UI_InventoryWindow::SelectedColor)
      .Field("UnselectedColor", &UI_InventoryWindow::UnselectedColor)
      .Field("closedScale", &UI_InventoryWindow::closedScale)
      .Field("openScale", &UI_InventoryWindow::openScale);
}
ENGINE_COMPONENT(UI_InventoryWindow);

void UI_InventoryWindow::OnCreate() {
  FindCells(Objects_Compartments, *ObjectsRect);
  FindCells(Hats_Compartments, *HatsRect);
}

void UI_InventoryWindow::Open(InventoryManager::InventoryType inventoryType) {
  ShouldBeOpen = true;
  SwitchType(inventoryType);
  SetEnabled(true);
}

// The pages stay where they are, so the one on show shrinks together with the window.
void UI_InventoryWindow::Close() {
  ShouldBeOpen = false;
  SetEnabled(true);
}

// Both pages stay enabled; the one not wanted is parked at HiddenPos. Any type other than OBJECTS
// shows the hats.
void UI_InventoryWindow::SwitchType(InventoryManager::InventoryType newType) {
  const bool objects = newType == InventoryManager::InventoryType::OBJECTS;
  ObjectsRect->SetAnchoredPosition(objects ? ShowPos : HiddenPos);
  HatsRect->SetAnchoredPosition(objects ? HiddenPos : ShowPos);
  Icon_Apple->color = objects ? SelectedColor : UnselectedColor;
  Icon_Hat->color = objects ? UnselectedColor : SelectedColor;
}

// Tips the window at once, and OnUpdate brings it back to level. A direction of -1 with a howMuch
// of 8 starts at an angle of -8.
void UI_InventoryWindow::Shake(int direction, float howMuch) {
  CurrentAngle = static_cast<float>(direction) * howMuch;
  transform().SetLocalAngle(CurrentAngle);
  SetEnabled(true);
}

void UI_InventoryWindow::OnUpdate() {
  constexpr float tolerance = 0.05f;
  const Vec3 target = ShouldBeOpen ? openScale : closedScale;
  // x stands for y as well, so openScale and closedScale need the same value in both for an even
  // change.
  const bool scaled = std::abs(CurrentScale.x - target.x) <= tolerance;
  const bool level = std::abs(CurrentAngle) <= tolerance;
  // With a delta of 1/60 each step covers a third of the gap: opening goes from 0 to 0.33 to 0.56,
  // and the ninth update snaps to the goal. z takes its goal at once.
  CurrentScale = scaled ? target : Vec3(Vec2(Lerp(CurrentScale.x, target.x, Time::delta() * 20)), target.z);
  CurrentAngle = level ? 0 : LerpAngle(CurrentAngle, 0, Time::delta() * 10);
  transform().SetLocalScale(CurrentScale);
  transform().SetLocalAngle(CurrentAngle);
  if (scaled && level) SetEnabled(false);
}
