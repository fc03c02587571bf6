#pragma once

#include <vector>

#include "progress/inventory/InventoryManager.h"

namespace engine {
class Box;
class Image;
}  // namespace engine

/// The look of the inventory window: two pages of cells, which pops open and rocks when a page is turned.
class UI_InventoryWindow : public engine::Component {
 public:
  using Cells = std::vector<engine::Ref<UI_InventoryCompartment>>;

  static void Describe(engine::Type<UI_InventoryWindow>& type);

  void Open(InventoryManager::InventoryType inventoryType);
  void Close();
  void SwitchType(InventoryManager::InventoryType newType);
  void Shake(int direction, float howMuch);

  engine::Ref<engine::Box> ObjectsRect, HatsRect;
  engine::Ref<engine::Image> Icon_Apple, Icon_Hat;
  Cells Objects_Compartments, Hats_Compartments;  ///< Row by row; those below each page, unless content lists them.
  engine::Vec2 HiddenPos{0, 2000};
  engine::Vec2 ShowPos{0, 0};
  engine::Color SelectedColor{1, 1, 1, 1};
  engine::Color UnselectedColor{1, 1, 1, 0.65f};
  engine::Vec3 closedScale{0, 0, 1};
  engine::Vec3 openScale{1, 1, 1};
  bool ShouldBeOpen = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  engine::Vec3 CurrentScale{0};
  float CurrentAngle = 0;
};
