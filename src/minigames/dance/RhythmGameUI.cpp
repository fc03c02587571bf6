/*
 * Animates the markers on the dance strip, the text over the stage and the pair of speakers, with
 * small timers that each component advances in its own update. A punch sets the starting values
 * and enables the component; the update then eases it back to rest and disables it again. A marker
 * runs two such timers, wobble and shake, and is disabled only once neither is running. A new
 * punch during an animation starts it over.
 */
#include "minigames/dance/RhythmGameUI.h"

#include "engine/base/Random.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "ui/text/TextFX_Wave.h"

using namespace engine;

namespace {

/// How quickly a punched text settles, and how quickly it shrinks away.
constexpr float settleRate = 7, vanishRate = 10;
// Shrinking takes off a share of what is left, so it nears zero without landing on it; at this
// size the text counts as gone. At 60 frames a second each frame keeps 5/6 of the size, so from 1
// it takes 26 frames.
constexpr float vanishedSize = 0.01f;

}  // namespace

void RhythmGame_UIInput::Describe(Type<RhythmGame_UIInput>& type) {
  using Self = RhythmGame_UIInput;
  type.Required("selfRect", &Self::selfRect)
      .Required("imgRect", &Self::imgRect)
      .Required("img", &Self::img)
      .Field("rotation_duration", &Self::rotation_duration)
      .Field("maxRotation", &Self::maxRotation)
      .Field("position_duration", &Self::position_duration)
      .Field("maxPosition", &Self::maxPosition);
}
ENGINE_COMPONENT(RhythmGame_UIInput);

void RhythmGame_UIInput::OnStart() { CurrentPosition = Vec2(selfRect->localPosition()); }

// Relies on `OnStart` having read the position, or y would still be 0. Travel moves `selfRect`
// while wobble and shake move `imgRect`, so neither disturbs the other.
void RhythmGame_UIInput::MoveOnX(float newPosition) {
  CurrentPosition.x = newPosition;
  selfRect->SetLocalPosition(Vec3(CurrentPosition, selfRect->localPosition().z));
}

void RhythmGame_UIInput::SetSprite(AssetPtr<Sprite> sprite) { img->sprite = std::move(sprite); }

void RhythmGame_UIInput::SetAsMissed(AssetPtr<Sprite> sprite) {
  missed = true;
  SetSprite(std::move(sprite));
  PunchRotation();
}

void RhythmGame_UIInput::PunchRotation() {
  rotation_CurrentTime = 0;
  isRotating = true;
  SetEnabled(true);
}

void RhythmGame_UIInput::PunchPosition() {
  position_CurrentTime = 0;
  isShaking = true;
  SetEnabled(true);
}

// Cuts the wobble short and straightens the image, but leaves the component enabled while a shake
// still needs its updates.
void RhythmGame_UIInput::ResetRotation() {
  imgRect->SetLocalEuler(Vec3(0));
  isRotating = false;
  if (!isShaking) SetEnabled(false);
}

void RhythmGame_UIInput::ResetPosition() {
  imgRect->SetLocalPosition(Vec3(0, 0, imgRect->localPosition().z));
  isShaking = false;
  if (!isRotating) SetEnabled(false);
}

void RhythmGame_UIInput::OnUpdate() {
  if (isRotating) Wobble();
  if (isShaking) Shake();
  if (!isRotating && !isShaking) SetEnabled(false);
}

void RhythmGame_UIInput::Wobble() {
  rotationInfluence = rotation_CurrentTime / rotation_duration;
  if (rotationInfluence >= 1) {
    rotationInfluence = 1;
    isRotating = false;
  } else {
    rotation_CurrentTime += Time::delta();
  }
  // The last factor reaches 0 when the time is up, so the image ends exactly upright. 20 radians a
  // second makes about three swings, and their width shrinks evenly from `maxRotation`.
  imgRect->SetLocalEuler(Vec3(0, 0, maxRotation * std::sin(20 * rotation_CurrentTime) * (1 - rotationInfluence)));
}

void RhythmGame_UIInput::Shake() {
  positionInfluence = position_CurrentTime / position_duration;
  if (positionInfluence >= 1) {
    positionInfluence = 1;
    isShaking = false;
  } else {
    position_CurrentTime += Time::delta();
  }
  const Vec2 offset = Random().InsideUnitCircle() * maxPosition * (1 - positionInfluence);
  imgRect->SetLocalPosition(Vec3(offset, imgRect->localPosition().z));
}

void RhythmGame_UIText::Describe(Type<RhythmGame_UIText>& type) {
  using Self = RhythmGame_UIText;
  // `WaveComp` may be left out, hence the test before each use.
  type.Required("selfRect", &Self::selfRect).Required("textComp", &Self::textComp).Field("WaveComp", &Self::WaveComp);
}
ENGINE_COMPONENT(RhythmGame_UIText);

void RhythmGame_UIText::Punch(Vec3 newScale, float displayTime, bool withWave) {
  CurrentScale = newScale;
  selfRect->SetLocalScale(CurrentScale);
  CurrentTime = displayTime;
  ShouldDisappear = ForceInfinite = false;
  if (WaveComp) WaveComp->SetEnabled(withWave);
  SetEnabled(true);
}

void RhythmGame_UIText::PunchIndefinite(Vec3 newScale, bool withWave) {
  Punch(newScale, 0, withWave);
  // Set after `Punch`, which clears it; otherwise the display time of 0 would end the text on its
  // first update.
  ForceInfinite = true;
}

void RhythmGame_UIText::SetText(const std::string& text) { textComp->text = text; }

void RhythmGame_UIText::ForceDisappear() {
  ForceInfinite = false;
  ShouldDisappear = true;
  CurrentTime = 0;
  SetEnabled(true);
}

void RhythmGame_UIText::OnUpdate() {
  const float delta = Time::delta();
  if (!ShouldDisappear) {
    // At 60 frames a second this closes about 12% of the gap, so 2 becomes 1.88. The clamp keeps a
    // frame longer than 1/7 second from overshooting 1.
    CurrentScale += (Vec3(1) - CurrentScale) * Clamp01(delta * settleRate);
    CurrentTime -= delta;
    if (CurrentTime <= 0 && !ForceInfinite) ShouldDisappear = true;
  } else {
    CurrentScale -= CurrentScale * Clamp01(delta * vanishRate);
    if (std::abs(CurrentScale.x) <= vanishedSize && std::abs(CurrentScale.y) <= vanishedSize) {
      CurrentScale = Vec3(0);
      if (WaveComp) WaveComp->SetEnabled(false);
      SetEnabled(false);
    }
  }
  selfRect->SetLocalScale(CurrentScale);
}

void Forest_BigSpeaker::Describe(Type<Forest_BigSpeaker>& type) {
  using Self = Forest_BigSpeaker;
  type.Required("topSpeaker", &Self::topSpeaker)
      .Required("bottomSpeaker", &Self::bottomSpeaker)
      .Field("MaxScale", &Self::MaxScale)
      .Action("DebugPunch", &Self::DebugPunch);
}
ENGINE_COMPONENT(Forest_BigSpeaker);

void Forest_BigSpeaker::Punch(float duration) {
  CurrentScale = MaxScale;
  Apply();
  Duration = duration;
  CurrentTime = 0;
  SetEnabled(true);
}

void Forest_BigSpeaker::OnUpdate() {
  // A duration of 0 goes straight to the rest size, so the division below never meets it. With 1.2
  // over 0.25 seconds, the scale at 0.125 is 1.1.
  if (CurrentTime < Duration) {
    CurrentScale = Lerp(MaxScale, Vec3(1), Clamp01(CurrentTime / Duration));
    CurrentTime += Time::delta();
  } else {
    CurrentScale = Vec3(1);
    SetEnabled(false);
  }
  Apply();
}

void Forest_BigSpeaker::Apply() {
  topSpeaker->SetLocalScale(CurrentScale);
  bottomSpeaker->SetLocalScale(CurrentScale);
}
