#include "core/persistence/SavingLogo.h"

#include "core/TransitionModule.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"

using namespace engine;

void SavingLogo::Describe(Type<SavingLogo>& type) {
  type.Order(Order::Managers)
      .Required("transitionModule", &SavingLogo::transitionModule)
      .Required("cam", &SavingLogo::cam)
      .Required("recto", &SavingLogo::recto)
      .Required("img", &SavingLogo::img)
      .Field("duration", &SavingLogo::duration)
      .Field("cooldown", &SavingLogo::cooldown);
}
ENGINE_COMPONENT(SavingLogo);

void SavingLogo::Launch() {
  shouldAppear = true;
  currentTime = 0;
  if (currentState == LogoState::COOLDOWN) {
    timeUntilCooldown = Time::unscaledNow() + cooldown;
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
      timeUntilCooldown = Time::unscaledNow() + cooldown;
      return recto->SetAnchoredPosition(
          LerpUnclamped(positionOnHide, positionOnShow, Ease::OutBack(AdvanceSlide(LogoState::COOLDOWN))));
    case LogoState::COOLDOWN:
      return Stay();
    case LogoState::CLOSING:
      return recto->SetAnchoredPosition(
          LerpUnclamped(positionOnShow, positionOnHide, Ease::InBack(AdvanceSlide(LogoState::SLEEPING))));
    case LogoState::SLEEPING:
      return Sleep();
  }
}

float SavingLogo::AdvanceSlide(LogoState next) {
  if (currentTime >= duration) {
    currentState = next;
    return 1;
  }
  return std::exchange(currentTime, currentTime + Time::unscaledDelta()) / duration;
}

void SavingLogo::Stay() {
  if (Time::unscaledNow() < timeUntilCooldown) return;
  if (shouldAppear) return SetEnabled(false);
  currentState = LogoState::CLOSING;
  currentTime = 0;
}

void SavingLogo::Sleep() {
  img->SetEnabled(false);
  SetEnabled(false);
  isUsingCamera = false;
  cam->SetEnabled(transitionModule->isUsingCamera);
}
