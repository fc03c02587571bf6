/*
 * Moves a gauge through a small state machine, one step after each frame. A first push sends it to
 * the middle, where the buttons are reset and it sinks back; a second push on the way sends it to
 * the top, which sets off the frog and then the ball. The component switches itself off when it
 * has nothing left to move, and a push switches it on again.
 */
#include "minigames/coop/COOP_KickMachine.h"

#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "services/util/Tween.h"
#include "world/switches/CapButtons.h"

using namespace engine;

namespace {

constexpr float arrivalTolerance = 0.05f;
constexpr float frogShakeDuration = 0.75f;
constexpr float frogShakeRadius = 0.1f;

}  // namespace

void COOP_KickMachine::Describe(Type<COOP_KickMachine>& type) {
  type.Required("Button_L", &COOP_KickMachine::Button_L)
      .Required("Button_R", &COOP_KickMachine::Button_R)
      .Required("line", &COOP_KickMachine::line)
      .Required("Frog_Smr", &COOP_KickMachine::Frog_Smr)
      .Required("Frog_Transform", &COOP_KickMachine::Frog_Transform)
      .Required("BallRb", &COOP_KickMachine::BallRb)
      .Field("ballForce", &COOP_KickMachine::ballForce)
      .Field("HeightTarget", &COOP_KickMachine::HeightTarget)
      .Field("maxSpeed", &COOP_KickMachine::maxSpeed)
      .Field("smoothTime", &COOP_KickMachine::smoothTime);
}
ENGINE_COMPONENT(COOP_KickMachine);

void COOP_KickMachine::OnStart() {
  Button_L->Event_ON.Add(this, &COOP_KickMachine::OnButtonPushed);
  Button_R->Event_ON.Add(this, &COOP_KickMachine::OnButtonPushed);
}

void COOP_KickMachine::OnButtonPushed(bool) {
  // The count is back at 0 once the gauge has reached the middle, so a push while it sinks counts
  // as a first one and turns it round towards the middle.
  CurrentState = ++buttonCount == 1 ? KickMachineState::TO_MIDDLE : KickMachineState::TO_TOP;
  SetEnabled(true);
}

void COOP_KickMachine::ResetButtons() {
  Button_L->Reset();
  Button_R->Reset();
  buttonCount = 0;
}

void COOP_KickMachine::DrawLine(float height) { line->points.at(1) = up * height; }

void COOP_KickMachine::OnAfterFrame() {
  using enum KickMachineState;
  switch (CurrentState) {
    case TO_MIDDLE:
      if (!MoveGauge(HeightTarget * 0.5f)) return;
      ResetButtons();
      return Enter(TO_BOTTOM);
    case TO_TOP:
      // The buttons are not reset on this path, unlike at the middle, so the count stays up after
      // a success.
      if (MoveGauge(HeightTarget)) Enter(FROG);
      return;
    case TO_BOTTOM:
      if (MoveGauge(0)) Enter(RESTING);
      return;
    case FROG:
      return ShakeFrog();
    case DONE:
      // The ball has to be active before it gets its impulse.
      BallRb->object().SetActive(true);
      BallRb->AddImpulse(ballForce);
      return SetEnabled(false);
    case RESTING:
      return SetEnabled(false);
  }
}

// SmoothDamp slows down as it nears its goal, so the last stretch is cut short: with a goal of 4,
// a height of 3.96 is within 0.05 and snaps to 4. CurrentVelocity carries the motion over from
// call to call, even when the goal changes.
bool COOP_KickMachine::MoveGauge(float goal) {
  CurrentHeight = SmoothDamp(CurrentHeight, goal, CurrentVelocity, smoothTime, Time::delta(), maxSpeed);
  const bool arrived = std::abs(CurrentHeight - goal) <= arrivalTolerance;
  if (arrived) CurrentHeight = goal;
  DrawLine(CurrentHeight);
  return arrived;
}

void COOP_KickMachine::Enter(KickMachineState state) {
  CurrentState = state;
  // ShakeFrog counts its time from here, so the clock must start at 0.
  CurrentTime = 0;
}

void COOP_KickMachine::ShakeFrog() {
  const float progress = StepTween(CurrentTime, frogShakeDuration, Time::delta());
  // The weight falls from 100 to 0 during the shake; half way through it is 50.
  Frog_Smr->blendWeights.x = (1 - progress) * 100;
  if (progress < 1) {
    Frog_Transform->SetLocalPosition(WithZ(Random().InsideUnitCircle() * frogShakeRadius));
  } else {
    // Ends the random offsets at the local origin, which is taken as the frog's place of rest.
    Frog_Transform->SetLocalPosition(Vec3(0));
    Enter(KickMachineState::DONE);
  }
}
