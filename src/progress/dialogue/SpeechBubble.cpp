#include "progress/dialogue/SpeechBubble.h"

#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "engine/base/Random.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "ui/CanvasSpace.h"

using namespace engine;

namespace {

constexpr float screenMargin = 30;
constexpr float lift = 30;
constexpr float gapAboveChoice = 15;
constexpr float tailMargin = 5;
constexpr float steepestTail = 40;

}  // namespace

void SpeechBubble::Describe(Type<SpeechBubble>& type) {
  type.Required("rectTran", &SpeechBubble::rectTran)
      .Required("canvasRect", &SpeechBubble::canvasRect)
      .Required("backgroundRect", &SpeechBubble::backgroundRect)
      .Required("phyla", &SpeechBubble::phyla)
      .Required("text", &SpeechBubble::text)
      .Field("ChoiceBubble", &SpeechBubble::ChoiceBubble)
      .Field("canvasOffset", &SpeechBubble::canvasOffset)
      .Field("Lerp_Move", &SpeechBubble::Lerp_Move)
      .Field("Lerp_Resize", &SpeechBubble::Lerp_Resize)
      .Field("Lerp_Scale", &SpeechBubble::Lerp_Scale)
      .Field("Shake_Duration", &SpeechBubble::Shake_Duration);
}
ENGINE_COMPONENT(SpeechBubble);

void ChoiceBubble::Describe(Type<::ChoiceBubble>& type) { type.Base<SpeechBubble>(); }
ENGINE_COMPONENT(ChoiceBubble);

void SpeechBubble::Launch(Ref<dialogueModule> worldTarget) {
  target = worldTarget;
  Move(target->GetBubbleOrigin(), true);
  if (enabled()) return;
  prevSize = Vec2(0);
  rectTran->SetSize(Vec2(10));
  rectTran->transform().SetLocalScale(Vec3(0));
  SetEnabled(true);
}

void SpeechBubble::SetDesiredSize(Vec2 newSize) {
  prevSize = rectTran->size();
  desiredSize = newSize;
  resizeLerp = 0;
}

void SpeechBubble::SetInstantSize(Vec2 newSize) {
  desiredSize = newSize;
  resizeLerp = 1;
  rectTran->SetSize(newSize);
}

void SpeechBubble::ShakeIt() {
  isShaking = true;
  Shake_CurrentTime = 0;
}

void SpeechBubble::OnAfterFrame() {
  if (target) {
    Grow();
    Resize();
    Move(target->GetBubbleOrigin(), false);
  } else if (Shrink()) {
    SetEnabled(false);
  }
}

void SpeechBubble::Grow() {
  Transform& bubble = rectTran->transform();
  bubble.SetLocalScale(Lerp(bubble.localScale(), Vec3(1), Time::delta() * Lerp_Scale));
}

bool SpeechBubble::Shrink() { return ShrinkAway(rectTran->transform(), Time::delta() * Lerp_Scale); }

void SpeechBubble::Resize() {
  resizeLerp = MoveTowards(resizeLerp, 1, Time::delta() * Lerp_Resize);
  rectTran->SetSize(Lerp(prevSize, desiredSize, Ease::OutQuart(resizeLerp)));
}

void SpeechBubble::SetClamp() {
  screenClampMin = canvasRect->rect().min - backgroundRect->rect().min;
  screenClampMax = canvasRect->rect().max - backgroundRect->rect().max;
}

void SpeechBubble::Move(Vec3 worldPosition, bool instant) {
  TurnTail(XY(worldPosition));
  SetClamp();
  const Vec3 viewport = LevelSpecific::S->BoboCam->camComp->WorldToViewport(worldPosition);
  Vec2 wanted = ViewportToCanvas(XY(viewport), *canvasRect) + canvasOffset;
  if (addChoice && ChoiceBubble) {
    const Box& choice = *ChoiceBubble->rectTran;
    wanted.y = std::max(wanted.y, choice.transform().localPosition().y + choice.size().y + gapAboveChoice);
  }
  const Vec2 allowed{Clamp(wanted.x, screenClampMin.x + screenMargin, screenClampMax.x - screenMargin),
                     Clamp(wanted.y + lift, screenClampMin.y, screenClampMax.y)};
  const float tailReach = std::max(0.f, rectTran->size().x / 2 - tailMargin);
  phyla->SetLocalPosition({Clamp(wanted.x - allowed.x, -tailReach, tailReach), 0, 0});

  CurrentPosition = instant ? allowed : Lerp(CurrentPosition, allowed, Time::delta() * Lerp_Move);
  if (isShaking) ShakeUpdate(CurrentPosition);
  rectTran->SetAnchoredPosition(CurrentPosition);
}

void SpeechBubble::TurnTail(Vec2 bubbleOrigin) {
  const Vec2 fromFace = Normalized(bubbleOrigin - target->GetOriginPoint());
  const float lean = std::min(Angle(fromFace, up2), steepestTail);
  phyla->SetLocalAngle(180 + (fromFace.x <= 0 ? lean : -lean));
}

void SpeechBubble::ShakeUpdate(Vec2& pos) {
  const float t = StepTween(Shake_CurrentTime, Shake_Duration, Time::delta());
  isShaking = t < 1;
  pos += Vec2{Random().Range(-10.f, 10.f), Random().Range(-10.f, 10.f)} * (1 - Ease::OutCubic(t));
}
