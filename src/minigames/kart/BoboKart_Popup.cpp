/*
 * Runs a sign through a cycle of rising, waiting, sinking and resting. The sphere's events keep a
 * count of entries and start the rise, while OnUpdate carries the other steps forward. The
 * component switches itself off at rest, and Appear or Disappear switches it on again.
 */
#include "minigames/kart/BoboKart_Popup.h"

#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/TriggerSphere.h"

using namespace engine;
using State = BoboKart_Popup::PopupState;

namespace {

constexpr float checkEvery = 5;

}  // namespace

void BoboKart_Popup::Describe(Type<BoboKart_Popup>& type) {
  type.Required("animated", &BoboKart_Popup::animated)
      .Required("colliderTarget", &BoboKart_Popup::colliderTarget)
      .Field("useLocalPosition", &BoboKart_Popup::useLocalPosition)
      .Field("appear_position", &BoboKart_Popup::appear_position)
      .Field("disappear_position", &BoboKart_Popup::disappear_position)
      .Field("appear_duration", &BoboKart_Popup::appear_duration)
      .Field("appear_curve", &BoboKart_Popup::appear_curve)
      .Field("disappear_duration", &BoboKart_Popup::disappear_duration)
      .Field("disappear_curve", &BoboKart_Popup::disappear_curve)
      .Field("currentState", &BoboKart_Popup::currentState)
      .Action("Appear", &BoboKart_Popup::Appear)
      .Action("Disappear", &BoboKart_Popup::Disappear);
}
ENGINE_COMPONENT(BoboKart_Popup);

void BoboKart_Popup::Validate(Problems& problems) const {
  // Move divides by these durations. Written as a negated test, it also turns down NaN.
  if (!(appear_duration > 0 && disappear_duration > 0)) problems.Add("a sign's moves must last longer than 0 s");
}

void BoboKart_Popup::OnStart() {
  TriggerSphere* sphere = object().Get<TriggerSphere>();
  if (!sphere) Fail("{} needs a TriggerSphere to feel the kart passing", object().path());
  sphere->Event_Enter.Add(this, &BoboKart_Popup::OnSphereEntered);
  sphere->Event_Exit.Add(this, &BoboKart_Popup::OnSphereLeft);
  // At rest it has nothing to do.
  SetEnabled(currentState != State::RESTING);
}

void BoboKart_Popup::OnSphereEntered(Ref<TriggerSphere> other) {
  // Other spheres may pass through; only the target counts.
  if (other != colliderTarget) return;
  ++isInside;
  // In the other states an entry only raises the count, so a move under way is not restarted.
  if (currentState == State::RESTING) Appear();
}

void BoboKart_Popup::OnSphereLeft(Ref<TriggerSphere> other) {
  // Held at 0, so an exit without a counted entry cannot make the count negative and upset the
  // test for an empty sphere.
  if (other == colliderTarget) isInside = std::max(0, isInside - 1);
}

void BoboKart_Popup::Appear() {
  currentState = State::APPEARING;
  currentTime = 0;
  SetEnabled(true);
}

void BoboKart_Popup::Disappear() {
  currentState = State::DISAPPEARING;
  currentTime = 0;
  SetEnabled(true);
}

void BoboKart_Popup::OnUpdate() {
  switch (currentState) {
    case State::APPEARING:
      if (Move(appear_duration, appear_curve, disappear_position, appear_position)) {
        currentState = State::PAUSING;
        nextCheck = Time::now() + checkEvery;
      }
      return;
    case State::PAUSING:
      if (Time::now() < nextCheck) return;
      // The next check is set first, so a sign that is still occupied waits a full period again.
      // If the kart leaves 6 s after the sign came up, it goes down at about 10 s.
      nextCheck = Time::now() + checkEvery;
      if (isInside == 0) Disappear();
      return;
    case State::DISAPPEARING:
      if (Move(disappear_duration, disappear_curve, appear_position, disappear_position)) {
        currentState = State::RESTING;
        SetEnabled(false);
      }
      return;
    case State::RESTING:
      SetEnabled(false);
      return;
  }
}

// Time advances after t is taken, so the first call shows the start and the last one the curve's
// value at exactly 1. With a duration of 0.25 and frames of 0.1 s, t runs 0, 0.4, 0.8, 1.
bool BoboKart_Popup::Move(float duration, const Curve& curve, Vec3 from, Vec3 to) {
  float t = currentTime / duration;
  const bool done = t >= 1;
  if (done) {
    t = 1;
  } else {
    currentTime += Time::delta();
  }
  Place(from + (to - from) * curve.Evaluate(t));
  return done;
}

void BoboKart_Popup::Place(Vec3 position) const {
  useLocalPosition ? animated->SetLocalPosition(position) : animated->SetPosition(position);
}
