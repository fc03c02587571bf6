#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class TriggerSphere;
}

/// A road sign that pops up when the kart comes into its sphere (the `TriggerSphere` on its object), and goes back
/// down at a check every five seconds once nothing is inside any more. It only works while it moves or waits.
class BoboKart_Popup : public engine::Component {
 public:
  enum class PopupState { APPEARING = 0, PAUSING = 1, DISAPPEARING = 2, RESTING = 3 };

  static void Describe(engine::Type<BoboKart_Popup>& type);

  /// Starts the move up from its beginning.
  void Appear();
  /// Starts the move down from its beginning.
  void Disappear();

  engine::Ref<engine::Transform> animated;
  engine::Ref<engine::TriggerSphere> colliderTarget;
  bool useLocalPosition = false;
  engine::Vec3 appear_position{0}, disappear_position{0};
  float appear_duration = 0.25f;
  engine::Curve appear_curve = engine::Curve::Linear();
  float disappear_duration = 1;
  engine::Curve disappear_curve = engine::Curve::Linear();
  PopupState currentState = PopupState::RESTING;
  int isInside = 0;
  float currentTime = 0;
  float nextCheck = 5;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void OnUpdate() override;
  void OnSphereEntered(engine::Ref<engine::TriggerSphere> other);
  void OnSphereLeft(engine::Ref<engine::TriggerSphere> other);
  /// Moves along one way; true once at its end.
  bool Move(float duration, const engine::Curve& curve, engine::Vec3 from, engine::Vec3 to);
  void Place(engine::Vec3 position) const;
};
