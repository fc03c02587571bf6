/*
 * Five independent props that share no state with one another. The bulb swaps its mesh and the
 * flower runs a sequence that poses its parts frame by frame. The clock, the fireworks and the
 * spinning part use their enabled flag as their running state: they disable themselves on
 * creation, an event or action enables them, and OnUpdate does the work until they are disabled
 * again.
 */
#include "world/props/Ornaments.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"

using namespace engine;

void Lightbulb::Describe(Type<Lightbulb>& type) {
  type.Required("particles_on", &Lightbulb::particles_on)
      .Required("mesh_off", &Lightbulb::mesh_off)
      .Required("mesh_on", &Lightbulb::mesh_on)
      .Required("meshFilter", &Lightbulb::meshFilter)
      .Field("SFX_On", &Lightbulb::SFX_On)
      .Required("collido", &Lightbulb::collido)
      .Field("isOn", &Lightbulb::isOn)
      .Action("TurnOn", &Lightbulb::TurnOn)
      .Action("TurnOff", &Lightbulb::TurnOff);
}
ENGINE_COMPONENT(Lightbulb);

void Lightbulb::OnTriggerEnter(Collider& other) {
  if (TouchingPlayer(other) && !isOn) TurnOn(false);
}

void Lightbulb::TurnOn(bool instant) {
  meshFilter->mesh = mesh_on;
  isOn = true;
  // An instant change stops here, without effects and with the collider still enabled. The isOn
  // test in OnTriggerEnter is then what keeps a touch from lighting the bulb a second time.
  if (instant) return;
  particles_on->Play();
  GameManager::SoundSystem->PlayW_SFX(SFX_On, transform().position2(), 1);
  collido->SetEnabled(false);
}

void Lightbulb::TurnOff(bool /*instant*/) {
  meshFilter->mesh = mesh_off;
  isOn = false;
}

void NiceFlower::Describe(Type<NiceFlower>& type) {
  type.Required("LeaveLeft", &NiceFlower::LeaveLeft)
      .Required("LeaveRight", &NiceFlower::LeaveRight)
      .Required("FlowerLeft", &NiceFlower::FlowerLeft)
      .Required("FlowerRight", &NiceFlower::FlowerRight)
      .Field("duration", &NiceFlower::duration)
      .Field("Leave_ClosedRotation", &NiceFlower::Leave_ClosedRotation)
      .Field("Leave_OpenRotation", &NiceFlower::Leave_OpenRotation)
      .Field("Flower_ClosedRotation", &NiceFlower::Flower_ClosedRotation)
      .Field("Flower_OpenRotation", &NiceFlower::Flower_OpenRotation)
      .Field("curve", &NiceFlower::curve)
      .Action("Open", &NiceFlower::Open);
}
ENGINE_COMPONENT(NiceFlower);

// Poses both halves once per frame from the elapsed share of the duration. With a duration of 2, a
// linear curve and leaves going from 0 to 60, t = 0.5 gives an openness of 0.25, so the left leaf
// stands at 15 and the right at -15. A duration of zero skips the loop, and with it the division.
Sequence NiceFlower::_Open() {
  for (float t = 0; t < duration; t += Time::delta()) {
    const float openness = curve.Evaluate(t / duration);
    const float leaf = Lerp(Leave_ClosedRotation, Leave_OpenRotation, openness);
    const float petal = Lerp(Flower_ClosedRotation, Flower_OpenRotation, openness);
    LeaveLeft->SetLocalAngle(leaf);
    LeaveRight->SetLocalAngle(-leaf);
    FlowerLeft->SetLocalAngle(petal);
    FlowerRight->SetLocalAngle(-petal);
    co_await NextFrame;
  }
}

void Clock::Describe(Type<Clock>& type) {
  type.Required("smallThing", &Clock::smallThing).Required("bigThing", &Clock::bigThing);
}
ENGINE_COMPONENT(Clock);

void Clock::OnBecameVisible() {
  // Each hand draws its own angle, so the two don't have to agree on a real time of day.
  for (const Ref<Transform> hand : {smallThing, bigThing}) hand->SetAngle(static_cast<float>(Random().Range(0, 360)));
  SetEnabled(true);
}

void Clock::OnUpdate() {
  // The big hand turns at twice the rate of the small one, and the frame time keeps both speeds
  // independent of the frame rate.
  bigThing->Rotate(-forward * (2 * Time::delta()));
  smallThing->Rotate(-forward * Time::delta());
}

void Fireworks::Describe(Type<Fireworks>& type) {
  type.Required("particles", &Fireworks::particles)
      .Field("range", &Fireworks::range)
      .Required("colors", &Fireworks::colors)
      .Field("SFX_Fireworks", &Fireworks::SFX_Fireworks)
      .Action("Play", &Fireworks::Play)
      .Action("Stop", &Fireworks::Stop);
}
ENGINE_COMPONENT(Fireworks);

void Fireworks::OnUpdate() {
  // nextFire is a point in time, not a countdown. If it passes while the component is stopped, the
  // first update after Play fires at once.
  if (Time::now() < nextFire) return;
  nextFire = Time::now() + Random().Range(0.1f, 1.f);
  const Vec3 position = transform().position() + WithZ(Random().InsideUnitCircle() * range);
  // The list needs at least one colour, since `at` throws for any index into an empty vector.
  const Color color = colors.at(Random().Range(0, static_cast<int>(colors.size())));
  particles->Emit(Random().Range(4, 8), {.position = position, .color = color});
  GameManager::SoundSystem->PlayW_SFX(SFX_Fireworks, XY(position), 1);
}

void SpinOnTrigger::Describe(Type<SpinOnTrigger>& type) {
  type.Required("TransformToSpin", &SpinOnTrigger::TransformToSpin)
      .Required("Rotation", &SpinOnTrigger::Rotation)
      .Required("Duration", &SpinOnTrigger::Duration)
      .Field("SFX_OnSpin", &SpinOnTrigger::SFX_OnSpin)
      .Field("volumeMultiplier", &SpinOnTrigger::volumeMultiplier);
}
ENGINE_COMPONENT(SpinOnTrigger);

void SpinOnTrigger::OnTriggerEnter(Collider& other) {
  const Bobo* player = TouchingPlayer(other);
  // The side is 1 for a player to the right of the part, and -1 for one to the left or at the same
  // x.
  if (player) Spin(player->bodyTransform->position().x > TransformToSpin->position().x ? 1 : -1);
}

void SpinOnTrigger::Spin(int side) {
  CurrentTime = Duration;
  // Starting from the present angles lets a new spin take over from an unfinished one without a
  // jump. From z = 0 with a Rotation of 90 about z, side 1 aims at -90 and side -1 at 90.
  startRotation = TransformToSpin->localEuler();
  targetRotation = startRotation - Rotation * static_cast<float>(side);
  SetEnabled(true);
  GameManager::SoundSystem->PlayW_SFX(SFX_OnSpin, TransformToSpin->position2(), volumeMultiplier);
}

void SpinOnTrigger::OnUpdate() {
  // This tests the time before it is reduced below, so the update that finds none left still sets
  // a last pose before the component goes quiet.
  SetEnabled(CurrentTime > 0);
  // CurrentTime runs down, so it is inverted into progress: with a Duration of 2 and 0.5 left,
  // progress is 0.75, which the easing raises to about 0.98.
  TransformToSpin->SetLocalEuler(
      Lerp(startRotation, targetRotation, Ease::OutCubic(1 - InverseLerp(0, Duration, CurrentTime))));
  CurrentTime -= Time::delta();
}
