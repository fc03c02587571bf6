/*
 * Runs a small state machine that slides the logo in, holds it, slides it out and puts it to
 * sleep. Launch and Refuse start it through Appear, and OnUpdate advances it each frame. The logo
 * leaves only after Stop has been called and its stay is over, so each Launch needs a Stop. The
 * component disables itself whenever it has nothing to animate, and Appear and Stop wake it.
 */
#include "core/persistence/SavingLogo.h"

#include "core/Tiers.h"
#include "core/TransitionModule.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"

using namespace engine;

void SavingLogo::Describe(Type<SavingLogo>& type) {
  type.Order(Tier::Managers)
      .Required("transitionModule", &SavingLogo::transitionModule)
      .Required("cam", &SavingLogo::cam)
      .Required("recto", &SavingLogo::recto)
      .Required("img", &SavingLogo::img)
      .Required("refusedSign", &SavingLogo::refusedSign)
      .Field("duration", &SavingLogo::duration)
      .Field("cooldown", &SavingLogo::cooldown)
      .Field("refusedCooldown", &SavingLogo::refusedCooldown)
      .Field("refusedHideOffset", &SavingLogo::refusedHideOffset);
}
ENGINE_COMPONENT(SavingLogo);

void SavingLogo::Launch() { Appear(false, cooldown); }

void SavingLogo::Refuse() {
  Appear(true, refusedCooldown);
  // Must follow Appear, which sets shouldAppear again. With the flag cleared at once, the refusal
  // leaves by itself when its stay ends.
  Stop();
}

void SavingLogo::Appear(bool refused, float stay) {
  refusedSign->SetActive(refused);
  stay_ = stay;
  // Only x moves: an offset of 100 puts the hidden position at -143 instead of -43.
  hidden_ = positionOnHide - Vec2(refused ? refusedHideOffset : 0, 0);
  shouldAppear = true;
  currentTime = 0;
  // A logo that is already in place just has its stay renewed; in any other state it slides in
  // from the start.
  if (currentState == LogoState::COOLDOWN) {
    timeUntilCooldown = Time::unscaledNow() + stay_;
  } else {
    currentState = LogoState::SHOULD_APPEAR;
  }
  img->SetEnabled(true);
  SetEnabled(true);
  isUsingCamera = true;
  cam->SetEnabled(true);
}

void SavingLogo::Stop() {
  shouldAppear = false;
  SetEnabled(true);
}

void SavingLogo::OnUpdate() {
  switch (currentState) {
    case LogoState::SHOULD_APPEAR:
      // Renewed on each frame of the slide, so that the stay is counted from the slide's end.
      timeUntilCooldown = Time::unscaledNow() + stay_;
      return recto->SetAnchoredPosition(
          LerpUnclamped(hidden_, positionOnShow, Ease::OutBack(AdvanceSlide(LogoState::COOLDOWN))));
    case LogoState::COOLDOWN:
      return Stay();
    case LogoState::CLOSING:
      return recto->SetAnchoredPosition(
          LerpUnclamped(positionOnShow, hidden_, Ease::InBack(AdvanceSlide(LogoState::SLEEPING))));
    case LogoState::SLEEPING:
      return Sleep();
  }
}

float SavingLogo::AdvanceSlide(LogoState next) {
  // Also keeps a duration of zero from reaching the division below.
  if (currentTime >= duration) {
    currentState = next;
    return 1;
  }
  // Returns the time before this frame's step, so a slide starts at exactly 0. With a duration of
  // 0.25 and frames of 0.1 it gives 0, 0.4 and 0.8, then 1 from the branch above as the state
  // changes.
  return std::exchange(currentTime, currentTime + Time::unscaledDelta()) / duration;
}

void SavingLogo::Stay() {
  if (Time::unscaledNow() < timeUntilCooldown) return;
  // The save is still going on, so updates pause with the logo in place until Stop enables them.
  if (shouldAppear) return SetEnabled(false);
  currentState = LogoState::CLOSING;
  currentTime = 0;
}

void SavingLogo::Sleep() {
  img->SetEnabled(false);
  refusedSign->SetActive(false);
  SetEnabled(false);
  isUsingCamera = false;
  // The canvas is shared, so it stays on if the transition module is still using it.
  cam->SetEnabled(transitionModule->isUsingCamera);
}
