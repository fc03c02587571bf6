#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// One station's dot on the line map, which swells and rings itself while it is highlighted.
class UI_MetroPoint : public engine::Component {
 public:
  static void Describe(engine::Type<UI_MetroPoint>& type);

  void Select();
  void Unselect();

  engine::Ref<engine::Transform> BluePoint, WhitePoint;
  engine::Ref<engine::Image> Img_WhitePoint;
  engine::Vec3 BluePoint_Scale{0}, WhitePoint_Scale{0};
  engine::Vec3 BluePoint_TargetScale{1}, WhitePoint_TargetScale{0};
  float speed = 15;
  bool isSelected = false;

 private:
  void OnUpdate() override;
  bool IsSettled() const;
};
