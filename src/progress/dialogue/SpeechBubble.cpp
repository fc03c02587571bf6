/*
 * Keeps a bubble by its talker on the canvas, with a tail that points at him. Launch() sets the
 * target, and from then on each frame grows, resizes and moves the bubble towards its goals. Once
 * the target is unset, the bubble shrinks where it stands and then disables itself. With
 * `addChoice` set, it also makes room for the answers.
 */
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
// Also the gap kept sideways when the bubble stands beside the answers.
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
  // The target has to be set first, because Move() turns the tail by it. A bubble that is already
  // open jumps to the new talker but keeps its size and scale.
  Move(target->GetBubbleOrigin(), true);
  if (enabled()) return;
  prevSize = Vec2(0);
  rectTran->SetSize(Vec2(10));
  rectTran->transform().SetLocalScale(Vec3(0));
  SetEnabled(true);
}

void SpeechBubble::SetDesiredSize(Vec2 newSize) {
  // Starts from the size shown now, so a change in the middle of a resize doesn't jump.
  prevSize = rectTran->size();
  desiredSize = newSize;
  resizeLerp = 0;
}

void SpeechBubble::SetInstantSize(Vec2 newSize) {
  desiredSize = newSize;
  // Marks the resize as finished; otherwise the next Resize() would go on blending from
  // `prevSize`.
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
    // Comes before Move(), which takes the tail's reach from the new size.
    Resize();
    Move(target->GetBubbleOrigin(), false);
  } else if (Shrink()) {
    SetEnabled(false);
  }
}

void SpeechBubble::Grow() {
  Transform& bubble = rectTran->transform();
  // Covers a share of the remaining way each frame: at a share of 0.1 the scale goes from 0 to 0.1
  // and then 0.19, so growth slows towards 1.
  bubble.SetLocalScale(Lerp(bubble.localScale(), Vec3(1), Time::delta() * Lerp_Scale));
}

bool SpeechBubble::Shrink() { return ShrinkAway(rectTran->transform(), Time::delta() * Lerp_Scale); }

void SpeechBubble::Resize() {
  resizeLerp = MoveTowards(resizeLerp, 1, Time::delta() * Lerp_Resize);
  rectTran->SetSize(Lerp(prevSize, desiredSize, Ease::OutQuart(resizeLerp)));
}

void SpeechBubble::SetClamp() {
  // The positions at which the background just touches the canvas edges. A canvas from -960 to 960
  // and a background from -200 to 200 allow -760 to 760, which Move() narrows to -730 to 730 by
  // the side margin.
  screenClampMin = canvasRect->rect().min - backgroundRect->rect().min;
  screenClampMax = canvasRect->rect().max - backgroundRect->rect().max;
}

void SpeechBubble::Move(Vec3 worldPosition, bool instant) {
  TurnTail(XY(worldPosition));
  SetClamp();
  const Vec3 viewport = LevelSpecific::S->BoboCam->camComp->WorldToViewport(worldPosition);
  const Vec2 talker = ViewportToCanvas(XY(viewport), *canvasRect) + canvasOffset;
  const float tailReach = std::max(0.f, rectTran->size().x / 2 - tailMargin);
  const Vec2 wanted = addChoice && ChoiceBubble ? MakeWayForChoice(talker, tailReach) : talker;
  const Vec2 allowed{Clamp(wanted.x, screenClampMin.x + screenMargin, screenClampMax.x - screenMargin),
                     Clamp(wanted.y + lift, screenClampMin.y, screenClampMax.y)};
  // Slides the tail back towards the talker when the bubble can't stand over him. For a width of
  // 200 the reach is 95; with the talker at 800 and the bubble held at 730, the tail sits at 70.
  phyla->SetLocalPosition({Clamp(talker.x - allowed.x, -tailReach, tailReach), 0, 0});

  CurrentPosition = instant ? allowed : Lerp(CurrentPosition, allowed, Time::delta() * Lerp_Move);
  // The shake is added to CurrentPosition itself, so the next frame's blend starts from the shaken
  // place.
  if (isShaking) ShakeUpdate(CurrentPosition);
  rectTran->SetAnchoredPosition(CurrentPosition);
}

// Beside the answers when the tail can still reach the talker from there, and above them only when it can't: the
// talker's neighbours have their faces above the talker's head.
Vec2 SpeechBubble::MakeWayForChoice(Vec2 talker, float tailReach) const {
  const Box& choice = *ChoiceBubble->rectTran;
  const Vec2 answers = XY(choice.transform().localPosition());
  const float above = answers.y + choice.size().y + gapAboveChoice;
  const float apart =
      (backgroundRect->rect().width() + ChoiceBubble->backgroundRect->rect().width()) / 2 + gapAboveChoice;
  // A talker high enough, or far enough to the side, leaves no overlap to avoid.
  if (talker.y >= above || std::abs(talker.x - answers.x) >= apart) return talker;
  const float beside = answers.x + (talker.x <= answers.x ? -apart : apart);
  const bool onScreen = beside >= screenClampMin.x + screenMargin && beside <= screenClampMax.x - screenMargin;
  // With the answers at 0, widths of 300 and 200 make `apart` 265, and the reach is 145. A talker
  // at -150 is 115 from the spot at -265, so the bubble goes beside; a talker at 0 is 265 away, so
  // it goes above.
  if (onScreen && std::abs(talker.x - beside) <= tailReach) return {beside, talker.y};
  return {talker.x, above};
}

void SpeechBubble::TurnTail(Vec2 bubbleOrigin) {
  const Vec2 fromFace = Normalized(bubbleOrigin - target->GetOriginPoint());
  const float lean = std::min(Angle(fromFace, up2), steepestTail);
  // At 180 the bubble is straight above the face. One leaning 30 degrees to the left gives 210,
  // and one leaning 60 to the right is capped at 40 and gives 140.
  phyla->SetLocalAngle(180 + (fromFace.x <= 0 ? lean : -lean));
}

void SpeechBubble::ShakeUpdate(Vec2& pos) {
  const float t = StepTween(Shake_CurrentTime, Shake_Duration, Time::delta());
  isShaking = t < 1;
  // The jolts fade as `t` grows and reach zero at 1, so the shake ends without a last jump.
  pos += Vec2{Random().Range(-10.f, 10.f), Random().Range(-10.f, 10.f)} * (1 - Ease::OutCubic(t));
}
