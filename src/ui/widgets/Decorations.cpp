/*
 * Small independent effects for images, transforms and sounds, which share no state with one
 * another. Those that come to an end disable themselves from OnUpdate, and Launch and Punch enable
 * theirs again. The spin, the punch and the logo fade count unscaled time, while the head moves
 * and fills with the ordinary frame delta.
 */
#include "ui/widgets/Decorations.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

namespace {

/// At full saturation and brightness; `hue` runs from 0 to 1.
Color PureHue(float hue) {
  // Each channel is a clamped ramp over the six sixths of the colour wheel. For a hue of 0.5,
  // sixth is 3: red is 0 - 1, clamped to 0, while green and blue are both 2 - 1 = 1, which gives
  // cyan.
  const float sixth = hue * 6;
  return {Clamp01(std::abs(sixth - 3) - 1), Clamp01(2 - std::abs(sixth - 2)), Clamp01(2 - std::abs(sixth - 4)), 1};
}

}  // namespace

void UI_ConstantRotation::Describe(Type<UI_ConstantRotation>& type) {
  type.Required("rectTransform", &UI_ConstantRotation::rectTransform)
      .Field("speed", &UI_ConstantRotation::speed)
      .Field("currentRotation", &UI_ConstantRotation::currentRotation);
}
ENGINE_COMPONENT(UI_ConstantRotation);

void UI_ConstantRotation::OnUpdate() {
  // The angle adds up in the field and all three angles are written each frame, so a rotation set
  // on the transform from elsewhere does not last.
  currentRotation.z += Time::unscaledDelta() * speed;
  rectTransform->SetLocalEuler(currentRotation);
}

void UI_BoboHeadRotation::Describe(Type<UI_BoboHeadRotation>& type) {
  type.Required("BoboImage", &UI_BoboHeadRotation::BoboImage)
      .Required("BoboRect", &UI_BoboHeadRotation::BoboRect)
      .Field("OnScreenPosition", &UI_BoboHeadRotation::OnScreenPosition)
      .Field("OffScreenPosition", &UI_BoboHeadRotation::OffScreenPosition)
      .Field("TargetFillAmount", &UI_BoboHeadRotation::TargetFillAmount)
      .Action("Launch", &UI_BoboHeadRotation::Launch)
      .Action("Exit", &UI_BoboHeadRotation::Exit);
}
ENGINE_COMPONENT(UI_BoboHeadRotation);

// Empties the fill and slides in from wherever the box now stands. TargetFillAmount goes back to 0
// as well, so a caller that wants a fill has to set it after this call.
void UI_BoboHeadRotation::Launch() {
  isOnScreen = ShouldBeVisible = true;
  isDone = false;
  BoboImage->fillAmount = TargetFillAmount = CurrentFillAmount = 0;
  BoboImage->SetEnabled(true);
  SetEnabled(true);
}

// Hides the head at once, wherever it is. Slide calls it when an exit has come to rest.
void UI_BoboHeadRotation::SetOffscreen() {
  isOnScreen = false;
  BoboImage->SetEnabled(false);
  SetEnabled(false);
}

void UI_BoboHeadRotation::OnUpdate() {
  Slide();
  if (!isDone) Fill();
}

void UI_BoboHeadRotation::Slide() {
  const Vec2 position = BoboRect->anchoredPosition();
  const float goal = ShouldBeVisible ? OnScreenPosition : OffScreenPosition;
  // A Lerp only nears its goal, so the slide counts as over within 2 units and the head rests
  // there. At 60 frames a second each step closes 15/60, a quarter of the gap.
  if (std::abs(position.x - goal) > 2) {
    BoboRect->SetAnchoredPosition({Lerp(position.x, goal, Time::delta() * 15), position.y});
  } else if (!ShouldBeVisible) {
    SetOffscreen();
  }
}

void UI_BoboHeadRotation::Fill() {
  CurrentFillAmount = Lerp(CurrentFillAmount, TargetFillAmount, Time::delta() * 3);
  // Only a target of 1 can finish. A lower one is followed without end, so a later, higher
  // TargetFillAmount is still picked up. From a fill of 0.96 both values snap to 1, and OnUpdate
  // stops calling this.
  isDone = Approximately(TargetFillAmount, 1) && std::abs(CurrentFillAmount - 1) <= 0.05f;
  if (isDone) TargetFillAmount = CurrentFillAmount = 1;
  BoboImage->fillAmount = CurrentFillAmount;
}

void UI_PunchScale::Describe(Type<UI_PunchScale>& type) {
  type.Required("selfRect", &UI_PunchScale::selfRect)
      .Field("duration", &UI_PunchScale::duration)
      .Field("punchScale", &UI_PunchScale::punchScale)
      .Action("Punch", &UI_PunchScale::Punch);
}
ENGINE_COMPONENT(UI_PunchScale);

// A punch during a punch starts over at the full size; the two do not add up.
void UI_PunchScale::Punch() {
  currentTime = 0;
  selfRect->SetLocalScale(punchScale);
  SetEnabled(true);
}

void UI_PunchScale::OnUpdate() {
  const float t = StepTween(currentTime, duration, Time::unscaledDelta());
  // OutQuad does most of the shrinking early: at t = 0.5 it gives 0.75, so a punch of 1.5 is
  // already down to 1.125. The scale ends at 1, whatever it was before.
  selfRect->SetLocalScale(Lerp(punchScale, Vec3(1), Ease::OutQuad(t)));
  SetEnabled(t < 1);
}

void UI_RainbowColor::Describe(Type<UI_RainbowColor>& type) {
  type.Required("img", &UI_RainbowColor::img).Field("Speed", &UI_RainbowColor::Speed);
}
ENGINE_COMPONENT(UI_RainbowColor);

// At a Speed of 0.5 the hue takes 2 seconds up and 2 back; at the default of 0 it stays red. The
// alpha is set to 1 each time.
void UI_RainbowColor::OnUpdate() { img->color = PureHue(PingPong(Time::now() * Speed, 1)); }

void UI_TitleScreen_LogoFade::Describe(Type<UI_TitleScreen_LogoFade>& type) {
  type.Required("img", &UI_TitleScreen_LogoFade::img)
      .Field("duration", &UI_TitleScreen_LogoFade::duration)
      .Field("delay", &UI_TitleScreen_LogoFade::delay)
      .Field("col", &UI_TitleScreen_LogoFade::col);
}
ENGINE_COMPONENT(UI_TitleScreen_LogoFade);

void UI_TitleScreen_LogoFade::OnStart() {
  beginsAt_ = Time::unscaledNow() + delay;
  // OnUpdate leaves the image alone until the delay is over, so without this the authored colour
  // would show till then.
  img->color = col;
}

void UI_TitleScreen_LogoFade::OnUpdate() {
  if (Time::unscaledNow() <= beginsAt_) return;
  // This replaces col's own alpha, which is therefore seen only during the delay.
  col.a = StepTween(currentTime, duration, Time::unscaledDelta());
  img->color = col;
  SetEnabled(col.a < 1);
}

void UI_TitleScreen_TitleAnimation::Describe(Type<UI_TitleScreen_TitleAnimation>& type) {
  type.Required("as_tick", &UI_TitleScreen_TitleAnimation::as_tick)
      .Required("as_jingle", &UI_TitleScreen_TitleAnimation::as_jingle)
      .Action("PlayTick", &UI_TitleScreen_TitleAnimation::PlayTick)
      .Action("PlayJingle", &UI_TitleScreen_TitleAnimation::PlayJingle);
}
ENGINE_COMPONENT(UI_TitleScreen_TitleAnimation);

void UI_TitleScreen_TitleAnimation::PlayTick() {
  // A pitch up to a tenth lower or higher keeps repeated ticks from sounding alike.
  as_tick->pitch = Random().Range(0.9f, 1.1f);
  as_tick->Play();
}

void UI_TitleScreen_TitleAnimation::PlayJingle() { as_jingle->Play(); }
