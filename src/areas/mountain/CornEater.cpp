/*
 * Lets an eater pull cobs off a field, one at a time and at random intervals. The field holds the
 * list of cobs, the eater draws from it on a timer, and each cob then runs its whole cycle by
 * itself in _BeEaten. A cob's currentState is the gate between them, since only a resting cob can
 * be picked. The eater's timer runs only while the component is enabled, which takes both
 * shouldBeOn and, if there is a detector, being visible.
 */
#include "areas/mountain/CornEater.h"

#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

void CornEater_Animation::Describe(Type<CornEater_Animation>& type) {
  using Self = CornEater_Animation;
  type.Required("transform_parent", &Self::transform_parent)
      .Required("transform_corn", &Self::transform_corn)
      .Required("meshRenderer_corn", &Self::meshRenderer_corn)
      .Required("autoJuicer_wrapper", &Self::autoJuicer_wrapper)
      .Required("particles", &Self::particles)
      .Field("SFX_OnPick", &Self::SFX_OnPick)
      .Field("duration_shaking", &Self::duration_shaking)
      .Field("duration_travelling", &Self::duration_travelling)
      .Field("duration_reapparition", &Self::duration_reapparition)
      .Field("wiggle_amplitude", &Self::wiggle_amplitude)
      .Field("wiggle_duration", &Self::wiggle_duration);
}
ENGINE_COMPONENT(CornEater_Animation);

void CornEater_Animation::Launch(Ref<Transform> target) {
  if (isResting()) StartSequence(_BeEaten(target));
}

// Leaves currentState and the running sequence alone, so the cob still counts as busy and can't be
// launched a second time.
void CornEater_Animation::Cancel() {
  if (currentState == CornAnimation_States::SHAKING) autoJuicer_wrapper->Kill_ConstantShake();
}

// One full cycle, with currentState marking each stage. With the default durations it takes
// between 2.9 s (0.9 + 0.5 + 1 + 0.5) and 5.1 s (1.1 + 0.5 + 3 + 0.5).
Sequence CornEater_Animation::_BeEaten(Ref<Transform> mouth) {
  currentState = CornAnimation_States::SHAKING;
  autoJuicer_wrapper->Launch_ConstantShake(0.05f, 0.05f);
  co_await WaitSeconds(duration_shaking * Random().Range(0.9f, 1.1f));

  currentState = CornAnimation_States::TRAVELLING;
  TearLoose();
  co_await _FlyTo(mouth);

  currentState = CornAnimation_States::WAITING_FOR_APPARITION;
  meshRenderer_corn->SetEnabled(false);
  co_await WaitSeconds(Random().Range(1.f, 3.f));

  currentState = CornAnimation_States::REAPPARITION;
  co_await _GrowBack();
  // Set only once the cob has grown back, so PickCorn passes it over until then.
  currentState = CornAnimation_States::RESTING;
}

void CornEater_Animation::TearLoose() {
  autoJuicer_wrapper->Kill_ConstantShake();
  // Detached, so that the flight in world space isn't disturbed by the motion of a parent.
  // _GrowBack attaches it again.
  transform_corn->SetParent(nullptr);
  autoJuicer_wrapper->Launch_Wiggle(wiggle_amplitude, 1, wiggle_duration, AutoJuicer::EasingTypes::LINEAR);
  autoJuicer_wrapper->Launch_Position(-0.1f * up, 0.3f, AutoJuicer::EasingTypes::CUBIC_OUT);
  particles->Play();
  if (SFX_OnPick) GameManager::SoundSystem->PlayW_SFX(SFX_OnPick, transform_corn->position2());
}

Sequence CornEater_Animation::_FlyTo(Ref<Transform> mouth) {
  const Vec2 startPosition = transform_corn->position2();
  const Quat startRotation = transform_corn->rotation();
  co_await Over(duration_travelling, [&](float t) {
    // The mouth's position is read anew on each step, so the cob follows a mouth that moves. The
    // angle below is taken from the cob's new position and so has to come after this.
    transform_corn->SetPosition2(Lerp(startPosition, mouth->position2(), Ease::OutSine(t)));
    const Quat tipFirst = AboutZ(SignedAngle(up2, mouth->position2() - transform_corn->position2()));
    transform_corn->SetRotation(Lerp(startRotation, tipFirst, Ease::OutQuad(t)));
    transform_corn->SetLocalScale(ScaleInFlight(t));
  });
}

// In the first half x and y wobble a quarter period apart, with a swing that grows with t; in the
// second half both shrink to 0. With an amplitude of 0.1 and a flight of 0.5 s, t = 0.25 gives
// about (1.00, 0.95), and t = 0.75 gives 0.75 for both.
Vec3 CornEater_Animation::ScaleInFlight(float t) const {
  if (t > 0.5f) return WithZ(Vec2(1 - Clamp01(Ease::InQuad((t - 0.5f) * 2))), 1);
  const float phase = 25 * t * duration_travelling;
  return WithZ(1.f + Vec2(std::sin(phase), std::cos(phase)) * 2.f * t * XY(wiggle_amplitude), 1);
}

Sequence CornEater_Animation::_GrowBack() {
  transform_corn->SetParent(transform_parent.get(), false);
  transform_corn->SetLocalPosition(Vec3(0));
  transform_corn->SetLocalRotation(noRotation);
  // The flight has shrunk the cob to nothing, so it can be shown here before the spring scales it
  // up.
  meshRenderer_corn->SetEnabled(true);
  co_await Over(duration_reapparition, [&](float t) { transform_corn->SetLocalScale(Vec3(Ease::Spring(t))); });
}

void CornEater::Describe(Type<CornEater>& type) {
  using Self = CornEater;
  type.Required("mouthTarget", &Self::mouthTarget)
      .Field("cornField", &Self::cornField)
      .Field("vd", &Self::vd)
      .Field("interval_min", &Self::interval_min)
      .Field("interval_max", &Self::interval_max)
      .Field("shouldBeOn", &Self::shouldBeOn);
}
ENGINE_COMPONENT(CornEater);

void CornEater::OnCreate() {
  // shouldBeOn is read when the event comes, so an eater that was stopped stays off when it comes
  // into view.
  if (vd) vd->Event_OnVisibilityChange.Add(this, [this](bool visible) { SetEnabled(visible && shouldBeOn); });
  RunIfSeen();
}

// Without a detector the eater counts as seen.
void CornEater::RunIfSeen() { SetEnabled(shouldBeOn && (!vd || vd->isVisible)); }

void CornEater::Launch() {
  shouldBeOn = true;
  RunIfSeen();
}

void CornEater::Stop() {
  shouldBeOn = false;
  SetEnabled(false);
  if (!cornField) return;
  for (const Ref<CornEater_Animation> cob : cornField->cornAnimation) cob->Cancel();
}

void CornEater::OnUpdate() {
  // nextTick starts at 0, so the first update picks at once. Stop doesn't reset it, so a quick
  // relaunch still waits out the current interval.
  if (Time::now() < nextTick) return;
  PickCorn();
  nextTick = Time::now() + Random().Range(interval_min, interval_max);
}

void CornEater::PickCorn() {
  constexpr int draws = 4;
  if (!cornField || cornField->cornAnimation.empty()) return;
  const auto& cobs = cornField->cornAnimation;
  // Draws may hit the same cob twice. If half the cobs are resting, all four draws miss once in 16
  // times, and the eater then waits for its next tick.
  for (int i = 0; i < draws; ++i) {
    const Ref<CornEater_Animation> cob = cobs[Random().Range(0, static_cast<int>(cobs.size()))];
    if (cob->isResting()) return cob->Launch(mouthTarget);
  }
}

void CornField::Describe(Type<CornField>& type) {
  using Self = CornField;
  type.Field("cornAnimation", &Self::cornAnimation)
      .Field("detectTrigger", &Self::detectTrigger)
      .Field("cornEater", &Self::cornEater)
      .Field("eaterCollider", &Self::eaterCollider);
}
ENGINE_COMPONENT(CornField);

void CornField::OnCreate() {
  // A list set in content wins; the children are gathered only when it is empty.
  if (!cornAnimation.empty()) return;
  for (CornEater_Animation* cob : object().GetAllInChildren<CornEater_Animation>()) cornAnimation.emplace_back(cob);
}

void CornField::OnTriggerEnter(Collider& other) {
  if (!detectTrigger || &other != eaterCollider.get()) return;
  // The field is set before the launch, so the eater doesn't start on the cobs of an earlier one.
  cornEater->SetCornField(this);
  cornEater->Launch();
}

void CornField::OnTriggerExit(Collider& other) {
  // An eater that entered a second field before leaving this one already belongs to the other, and
  // must not be stopped by this exit.
  if (detectTrigger && &other == eaterCollider.get() && cornEater->cornField.get() == this) cornEater->Stop();
}
