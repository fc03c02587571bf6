/*
 * Declares an inventory cell that its owner fills through Setup and highlights through OnSelected
 * and OnDeselected.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class MeshImage;
class Text;
}  // namespace engine

class InventoryItem;

/// One cell of the inventory window.
class UI_InventoryCompartment : public engine::Component {
 public:
  static void Describe(engine::Type<UI_InventoryCompartment>& type);

  /// Null empties it. The count shows from 2 on.
  void Setup(const engine::AssetPtr<InventoryItem>& item, int count = 1);
  void Reset() { Setup(nullptr); }
  void OnSelected();
  void OnDeselected();

  engine::Ref<engine::Image> Background, CountBackground;
  engine::Ref<engine::MeshImage> meshRenderer;
  engine::Ref<engine::Text> CountText;
  float lerpDuration = 0.25f;
  engine::Color SelectedColor{1, 1, 1, 1};
  engine::Color UnselectedColor{1, 1, 1, 0.65f};
  bool isSelected = false;

 private:
  void OnUpdate() override;

  // Time spent in the current pop. OnSelected sets it back to 0, so selecting the cell again
  // partway through starts the pop over from its largest scale.
  float lerpCurrentTime = 0;
};
