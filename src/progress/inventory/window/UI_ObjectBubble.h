#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Box;
class MeshImage;
}  // namespace engine

class ActionModule;
class Inventory_Object;

/// A bubble that shows an object beside an interactable and points at it. It is only enabled while it shows.
class UI_ObjectBubble : public engine::Component {
 public:
  static void Describe(engine::Type<UI_ObjectBubble>& type);

  void Setup(engine::AssetPtr<Inventory_Object> obj);
  void DebugSetup() { Setup(DebugObj); }
  void Track(engine::Ref<ActionModule> target);
  void StopTrack(engine::Ref<ActionModule> target);
  void MoveToPosition(bool instant, bool withOrientation);

  engine::Ref<engine::Box> canvas;
  engine::Ref<engine::Transform> arrowRect;
  engine::Ref<engine::MeshImage> meshRendo;
  engine::AssetPtr<Inventory_Object> DebugObj;
  engine::Vec2 GeneralOffset{50, 45};
  float speed = 25;
  engine::Ref<ActionModule> CurrentTarget;

 private:
  void OnUpdate() override;

  engine::Vec2 offset{0};
};
