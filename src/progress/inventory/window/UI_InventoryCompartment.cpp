/*
 * Draws one inventory cell: the item's mesh, its count and a background that marks the selection.
 * Selecting the cell enables the component, whose update plays a short pop in scale and then
 * disables it again.
 */
#include "progress/inventory/window/UI_InventoryCompartment.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "progress/inventory/InventoryItem.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

void UI_InventoryCompartment::Describe(Type<UI_InventoryCompartment>& type) {
  type.Required("Background", &UI_InventoryCompartment::Background)
      .Required("meshRenderer", &UI_InventoryCompartment::meshRenderer)
      .Required("CountBackground", &UI_InventoryCompartment::CountBackground)
      .Required("CountText", &UI_InventoryCompartment::CountText)
      .Field("lerpDuration", &UI_InventoryCompartment::lerpDuration)
      .Field("SelectedColor", &UI_InventoryCompartment::SelectedColor)
      .Field("UnselectedColor", &UI_InventoryCompartment::UnselectedColor);
}
ENGINE_COMPONENT(UI_InventoryCompartment);

void UI_InventoryCompartment::Setup(const AssetPtr<InventoryItem>& item, int count) {
  InventoryItem::Show(item.get(), *meshRenderer);
  CountBackground->SetEnabled(item && count > 1);
  // The item is tested as well as the count, so an emptied cell hides its number whatever count
  // comes with it.
  CountText->SetEnabled(item && count > 1);
  CountText->text = std::to_string(count);
}

void UI_InventoryCompartment::OnSelected() {
  isSelected = true;
  lerpCurrentTime = 0;
  Background->color = SelectedColor;
  SetEnabled(true);
}

// A pop that is still running is left to finish, so the cell settles at its normal size.
void UI_InventoryCompartment::OnDeselected() {
  isSelected = false;
  Background->color = UnselectedColor;
}

void UI_InventoryCompartment::OnUpdate() {
  constexpr float popScale = 1.2f;
  const float progress = StepTween(lerpCurrentTime, lerpDuration, Time::delta());
  // x and y fall from 1.2 to 1, quickly at first: halfway through, OutSine gives about 0.71 and
  // the scale is about 1.06. z stays at popScale throughout.
  transform().SetLocalScale({Vec2(Lerp(popScale, 1, Ease::OutSine(progress))), popScale});
  if (progress == 1) SetEnabled(false);
}
