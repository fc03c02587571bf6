#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Body;
class LineRenderer;
class MeshRenderer;
}  // namespace engine

class SingleUseButton;

/// A puzzle for two. One button sends the gauge half way up; if the other is kicked before it gets there, it shoots to
/// the top and the frog spits a ball.
class COOP_KickMachine : public engine::Component {
 public:
  enum class KickMachineState { RESTING, TO_MIDDLE, TO_TOP, TO_BOTTOM, FROG, DONE };

  static void Describe(engine::Type<COOP_KickMachine>& type);

  void OnButtonPushed(bool instant);
  void ResetButtons();
  void DrawLine(float height);

  engine::Ref<SingleUseButton> Button_L, Button_R;
  engine::Ref<engine::LineRenderer> line;      ///< Its second point is the gauge's top.
  engine::Ref<engine::MeshRenderer> Frog_Smr;  ///< Its first blend shape squeezes it.
  engine::Ref<engine::Transform> Frog_Transform;
  engine::Ref<engine::Body> BallRb;  ///< Inactive until it is launched.
  engine::Vec2 ballForce{0};
  float HeightTarget = 8;
  float maxSpeed = 8;
  float smoothTime = 0.4f;

  KickMachineState CurrentState = KickMachineState::RESTING;
  int buttonCount = 0;
  float CurrentHeight = 0;

 private:
  void OnStart() override;
  void OnAfterFrame() override;
  /// True once it has arrived.
  bool MoveGauge(float goal);
  void Enter(KickMachineState state);
  void ShakeFrog();

  float CurrentVelocity = 0;
  float CurrentTime = 0;
};
