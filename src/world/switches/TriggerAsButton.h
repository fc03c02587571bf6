#pragma once

#include "world/switches/BaseButton.h"

namespace engine {
class BoxCollider;
}

/// Turns on when a player, or one chosen collider, crosses a side of its box. It never turns off.
class TriggerAsButton : public BaseButton {
 public:
  enum class TriggerEnum { OnEnter, OnExit };
  /// On leaving, LEFT and RIGHT name the side that the body came from; UP and DOWN the side that it leaves by.
  enum class SideEnum { UP, DOWN, LEFT, RIGHT, ALL };

  static void Describe(engine::Type<TriggerAsButton>& type);

  engine::Ref<engine::BoxCollider> boxCollider;
  TriggerEnum detectionType = TriggerEnum::OnExit;
  SideEnum WhichSide = SideEnum::UP;
  engine::Ref<engine::Collider> CustomTarget;

 private:
  void OnTriggerEnter(engine::Collider& other) override { OnCrossing(TriggerEnum::OnEnter, other); }
  void OnTriggerExit(engine::Collider& other) override { OnCrossing(TriggerEnum::OnExit, other); }
  void OnCrossing(TriggerEnum crossing, engine::Collider& other);
  bool IsOnChosenSide(const engine::Rect& body) const;
};
