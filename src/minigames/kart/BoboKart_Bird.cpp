/*
 * Drives a bird that hops about near its starting place, flies off when the kart comes close and
 * later returns unseen. The state leads from wandering to flying, from flying to sleeping once the
 * bird is out of view, and from sleeping back to wandering at the home position. Wandering is cut
 * into ticks, with separate clocks for mouth, head and hops, and chance decides what happens at
 * each. `dir` is shared by hopping, the mirrored body and the flight, so they agree on which way
 * the bird faces.
 */
#include "minigames/kart/BoboKart_Bird.h"

#include "engine/base/Random.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/TriggerSphere.h"
#include "engine/render/MeshRenderer.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;
using States = BoboKart_Bird::BoboKart_BirdStates;

namespace {

constexpr float sleepCheckEvery = 5;
constexpr float turnChance = 0.1f;
constexpr float flySpread = 1;
// Degrees away from straight up, so the smaller angle is the steeper flight.
constexpr int steepestFlight = 25, flattestFlight = 60;

// Each angle pair holds the resting angle in x and the raised, open or lowered one in y.
float AngleFor(bool raised, Vec2 angles) { return raised ? angles.y : angles.x; }

}  // namespace

void BoboKart_Bird::Describe(Type<BoboKart_Bird>& type) {
  type.Required("boboCollider", &BoboKart_Bird::boboCollider)
      .Required("vd", &BoboKart_Bird::vd)
      .Required("vd_sleepSphere", &BoboKart_Bird::vd_sleepSphere)
      .Required("head", &BoboKart_Bird::head)
      .Required("mouth_up", &BoboKart_Bird::mouth_up)
      .Required("mouth_down", &BoboKart_Bird::mouth_down)
      .Required("wing", &BoboKart_Bird::wing)
      .Field("head_angle", &BoboKart_Bird::head_angle)
      .Field("mouthUp_angle", &BoboKart_Bird::mouthUp_angle)
      .Field("mouthDown_angle", &BoboKart_Bird::mouthDown_angle)
      .Field("wing_angle", &BoboKart_Bird::wing_angle)
      .Required("fullBodyTransform", &BoboKart_Bird::fullBodyTransform)
      .Required("meshRenderers", &BoboKart_Bird::meshRenderers)
      .Field("limits", &BoboKart_Bird::limits)
      .Field("wander_mouthFrame", &BoboKart_Bird::wander_mouthFrame)
      .Field("wander_headFrame", &BoboKart_Bird::wander_headFrame)
      .Field("wander_moveFrame", &BoboKart_Bird::wander_moveFrame)
      .Field("wander_mouthProbability", &BoboKart_Bird::wander_mouthProbability)
      .Field("wander_headProbability", &BoboKart_Bird::wander_headProbability)
      .Field("wander_moveProbability", &BoboKart_Bird::wander_moveProbability)
      .Field("jumpPower", &BoboKart_Bird::jumpPower)
      .Field("speed_fly", &BoboKart_Bird::speed_fly)
      .Field("fly_frame", &BoboKart_Bird::fly_frame)
      .Field("dir", &BoboKart_Bird::dir)
      .Field("currentState", &BoboKart_Bird::currentState)
      .Action("GoToSleep", &BoboKart_Bird::GoToSleep);
}
ENGINE_COMPONENT(BoboKart_Bird);

void BoboKart_Bird::Validate(Problems& problems) const {
  // `dir` multiplies the stride, the body's scale and the flight angle, so another value would
  // change their size as well as their side.
  if (dir != 1 && dir != -1) problems.Add("a bird's dir is 1 or -1, not {}", dir);
  if (limits.x > limits.y) problems.Add("a bird's limits run from the lower x to the higher");
}

void BoboKart_Bird::OnStart() {
  TriggerSphere* sphere = object().Get<TriggerSphere>();
  if (!sphere) Fail("{} needs a TriggerSphere to feel the kart coming", object().path());
  sphere->Event_Enter.Add(this, &BoboKart_Bird::OnSphereEntered);
}

void BoboKart_Bird::OnUpdate() {
  const float now = Time::now();
  switch (currentState) {
    case States::SLEEPING:
      if (now < sleepCheck) return;
      sleepCheck = now + sleepCheckEvery;
      // Wakes only while its home is out of view, so it doesn't pop up before the player;
      // otherwise it tries again five seconds later.
      if (!vd_sleepSphere->isVisible) WakeUp(now);
      return;
    // Out of view the bird stands still; the clocks run on, so overdue ticks fire once when it is
    // seen again.
    case States::WANDER:
    case States::REAPPEAR:
      if (vd->isVisible) Wander(now);
      return;
    case States::FLY_AWAY:
      Fly(now);
      return;
  }
}

// Hides only the renderers: the component has to go on updating to notice when it may wake.
void BoboKart_Bird::GoToSleep() {
  Show(false);
  currentState = States::SLEEPING;
  sleepCheck = Time::now() + sleepCheckEvery;
}

void BoboKart_Bird::WakeUp(float now) {
  transform().SetLocalPosition(Vec3(0));
  headDown = wings_open = isMovingUp = false;
  Pose();
  Show(true);
  tick_mouth = tick_head = tick_move = now;
  currentState = States::WANDER;
}

void BoboKart_Bird::Show(bool shown) {
  for (const Ref<MeshRenderer> renderer : meshRenderers) renderer->SetEnabled(shown);
}

void BoboKart_Bird::Pose() const {
  head->SetLocalAngle(AngleFor(headDown, head_angle));
  mouth_up->SetLocalAngle(AngleFor(mouthOpen, mouthUp_angle));
  mouth_down->SetLocalAngle(AngleFor(mouthOpen, mouthDown_angle));
  wing->SetLocalAngle(AngleFor(wings_open, wing_angle));
}

void BoboKart_Bird::Wander(float now) {
  if (now >= tick_mouth) {
    tick_mouth = now + wander_mouthFrame;
    // An open mouth always closes at the next tick, and a closed one opens only if the draw beats
    // the setting. So the setting is the chance of staying shut: 0.8 opens it about one time in
    // five. The head works the same way.
    mouthOpen = !mouthOpen && Random().Value() > wander_mouthProbability;
  }
  if (now >= tick_head) {
    tick_head = now + wander_headFrame;
    headDown = !headDown && Random().Value() > wander_headProbability;
  }
  Pose();
  if (now >= tick_move) {
    tick_move = now + wander_moveFrame;
    Hop();
  }
}

void BoboKart_Bird::Hop() {
  Vec3 place = transform().localPosition();
  const float stride = jumpPower * static_cast<float>(dir);
  // Second half of a hop begun on an earlier tick. It comes before any chance or range test, so
  // the bird is never left in the air.
  if (isMovingUp) {
    transform().SetLocalPosition({place.x + stride, 0, place.z});
    isMovingUp = false;
    return;
  }
  // A hop takes two strides, up and down again, and both must land within the range.
  const float landing = place.x + 2 * stride;
  // With a stride of 0.5 from x 1, the bird rises at 1.5 and lands at 2, so an upper limit of 1.8
  // refuses the hop.
  if (Random().Value() >= wander_moveProbability && landing >= limits.x && landing <= limits.y) {
    transform().SetLocalPosition({place.x + stride, jumpPower, place.z});
    isMovingUp = true;
    return;
  }
  // Reached on ticks when no hop began, with about one chance in ten. At the edge of its range,
  // this turn is what lets the bird hop again.
  if (Random().Value() > 1 - turnChance) {
    dir = -dir;
    Vec3 scale = fullBodyTransform->localScale();
    // The size is kept and the sign taken from `dir`, so the result doesn't depend on how the body
    // was mirrored before.
    scale.x = std::abs(scale.x) * static_cast<float>(dir);
    fullBodyTransform->SetLocalScale(scale);
  }
}

void BoboKart_Bird::OnSphereEntered(Ref<TriggerSphere> other) {
  // Ignores other spheres, and a kart that enters while the bird sleeps or is already flying.
  if (other != boboCollider || (currentState != States::WANDER && currentState != States::REAPPEAR)) return;
  headDown = false;
  Pose();
  const float degrees = static_cast<float>(dir * Random().Range(steepestFlight, flattestFlight)) * degToRad;
  // Sine goes to x because the angle is measured from upright: 25 degrees gives about (0.42,
  // 0.91). A `dir` of -1 makes the angle negative, which mirrors x and leaves the climb unchanged.
  direction_fly = {std::sin(degrees), std::cos(degrees)};
  // Replaces any configured speed with one from 11 to 13.
  speed_fly = 12 + Random().Range(-flySpread, flySpread);
  tick_fly = Time::now();
  currentState = States::FLY_AWAY;
}

void BoboKart_Bird::Fly(float now) {
  if (now >= tick_fly) {
    wings_open = !wings_open;
    Pose();
    tick_fly = now + fly_frame;
  }
  // The direction is local to the bird, so it is turned into world space before the move, and the
  // frame time keeps the speed even.
  transform().Translate(transform().DirectionToWorld(WithZ(direction_fly)) * (speed_fly * Time::delta()));
  if (!vd->isVisible) GoToSleep();
}
