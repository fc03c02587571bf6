/*
 * Raises and lowers a column of water, whose line, collider, particles and sound all follow one
 * height fraction. An autonomous jet runs on a clock through growing, pausing and shrinking; a
 * continuous one moves towards up or down as its floor button says. `Gush` and `Rest` are the two
 * ends of each run, and updates are on only while there is something to move or time.
 */
#include "world/water/WaterJet.h"

#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/SoundSystem_SFXPlayer.h"
#include "world/switches/CapButtons.h"
#include "world/switches/GroundButton.h"

using namespace engine;

void WaterJet::Describe(Type<WaterJet>& type) {
  type.Field("BehaviourType", &WaterJet::BehaviourType)
      .Field("singleUseButton", &WaterJet::singleUseButton)
      .Field("groundButton", &WaterJet::groundButton)
      .Required("maxHeight", &WaterJet::maxHeight)
      .Field("GrowDuration", &WaterJet::GrowDuration)
      .Field("StayDuration", &WaterJet::StayDuration)
      .Field("Continuous_GrowSpeed", &WaterJet::Continuous_GrowSpeed)
      .Required("lineRenderer", &WaterJet::lineRenderer)
      .Required("edgeCollider", &WaterJet::edgeCollider)
      .Required("buoycancyEffector", &WaterJet::buoycancyEffector)
      .Required("particles", &WaterJet::particles)
      .Required("particlesTransform", &WaterJet::particlesTransform)
      .Field("SFX_OnStart", &WaterJet::SFX_OnStart)
      .Field("SFX_WaterLoop", &WaterJet::SFX_WaterLoop)
      .Action("Launch", &WaterJet::Launch)
      .Action("Continuous_Pushed", &WaterJet::Continuous_Pushed)
      .Action("Continuous_Unpushed", &WaterJet::Continuous_Unpushed)
      .Action("ForceShrink", &WaterJet::ForceShrink);
}
ENGINE_COMPONENT(WaterJet);

void WaterJet::OnStart() {
  if (BehaviourType == WaterJetType::AUTONOMOUS && singleUseButton)
    singleUseButton->Event_ON.Add(this, &WaterJet::Launch);
  if (BehaviourType == WaterJetType::CONTINUOUS && groundButton) {
    groundButton->Event_ON.Add(this, &WaterJet::Continuous_Pushed);
    groundButton->Event_OFF.Add(this, &WaterJet::Continuous_Unpushed);
  }
  buoycancyEffector->surfaceLevel = maxHeight;
  // The points keep the full height for good; `SetHeight` scales the collider's transform instead.
  edgeCollider->SetPoints({{0, 0}, {0, maxHeight}});
  SetHeight(0);
  Rest();
}

void WaterJet::Launch(bool /*instant*/) {
  // An autonomous jet stays enabled from `Gush` to `Rest`, so a launch in the middle of a run is
  // ignored.
  if (enabled()) return;
  StartLoop();
  Gush();
  LevelSpecific::S->BoboCam->Shake(GrowDuration * 0.9f, 2);
}

void WaterJet::Continuous_Pushed(bool /*instant*/) {
  // A button pressed again while the water sinks keeps the loop that is still playing.
  if (CurrentState == WaterJetState::RESTING) StartLoop();
  GameManager::SoundSystem->PlayW_SFX(SFX_OnStart, transform().position2(), 1);
  Continuous_ShouldBeUp = true;
  Gush();
}

void WaterJet::Continuous_Unpushed(bool /*instant*/) {
  CurrentState = WaterJetState::SHRINKING;
  Continuous_ShouldBeUp = false;
  // At full height the updates are off, and without this the water would stay up.
  SetEnabled(true);
}

// The column goes on as its state tells. The collider stays off until the next `Gush`.
void WaterJet::ForceShrink(bool /*instant*/) {
  SetEnabled(true);
  edgeCollider->SetEnabled(false);
}

void WaterJet::OnUpdate() { BehaviourType == WaterJetType::AUTONOMOUS ? Update_Autonomous() : Update_Continuous(); }

void WaterJet::Update_Autonomous() {
  switch (CurrentState) {
    case WaterJetState::GROWING:
      return SetHeight(Advance(GrowDuration, WaterJetState::PAUSING));
    case WaterJetState::PAUSING:
      Advance(StayDuration, WaterJetState::SHRINKING);
      return;
    case WaterJetState::SHRINKING:
      return SetHeight(1 - Advance(GrowDuration, WaterJetState::RESTING));
    // Reached one update after the shrinking ends. The button is released only now, when a new
    // launch would be accepted again.
    case WaterJetState::RESTING:
      if (singleUseButton) singleUseButton->Reset();
      Rest();
  }
}

// Gives the time before this frame's delta is added, so a state starts at 0 and ends at exactly 1.
// With a duration of 0.5 and a delta of 0.125 the results are 0, 0.25, 0.5, 0.75 and 1. A duration
// of 0 gives 1 at once and never divides.
float WaterJet::Advance(float duration, WaterJetState next) {
  if (CurrentTime < duration) return std::exchange(CurrentTime, CurrentTime + Time::delta()) / duration;
  CurrentState = next;
  CurrentTime = 0;
  return 1;
}

void WaterJet::Update_Continuous() {
  const float target = Continuous_ShouldBeUp ? 1 : 0;
  // Starts from the current height, so a change of mind halfway causes no jump. At a speed of 2
  // the full way takes half a second.
  Continuous_CurrentLerp = MoveTowards(Continuous_CurrentLerp, target, Time::delta() * Continuous_GrowSpeed);
  SetHeight(Continuous_CurrentLerp);
  if (Continuous_CurrentLerp != target) return;
  if (!Continuous_ShouldBeUp) return Rest();
  CurrentState = WaterJetState::PAUSING;
  SetEnabled(false);
}

void WaterJet::StartLoop() {
  // Lets go of an earlier player first, as `SP` can hold only one to stop later.
  StopLoop();
  SP = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_WaterLoop, Ref(&transform()), 0);
}

void WaterJet::StopLoop() {
  if (SP) std::exchange(SP, nullptr)->Stop();
}

void WaterJet::Gush() {
  CurrentState = WaterJetState::GROWING;
  edgeCollider->SetEnabled(true);
  lineRenderer->roundEnds = true;
  particles->Play();
  SetEnabled(true);
}

void WaterJet::Rest() {
  CurrentState = WaterJetState::RESTING;
  edgeCollider->SetEnabled(false);
  lineRenderer->roundEnds = false;
  particles->Stop();
  StopLoop();
  SetEnabled(false);
}

// Takes 0 to 1. With a `maxHeight` of 4, a fraction of 0.5 puts the top and the particles at 2,
// and the halved collider reaches just as far.
void WaterJet::SetHeight(float fraction) {
  const Vec3 top = up * (fraction * maxHeight);
  lineRenderer->points = {Vec3(0), top};
  edgeCollider->transform().SetLocalScale(Vec3(fraction));
  particlesTransform->SetLocalPosition(top);
  if (SP) SP->SetMultiplier(fraction);
}
