/*
 * Swaps the eyes' meshes and materials by expression and animates the height of `wrapper` for
 * blinking and hiding. Both animations write `CurrentScale`, so `OnUpdate` runs one at a time,
 * with hiding first. A blink waits for a random timer, closes, opens, and only then restarts the
 * timer.
 */
#include "characters/face/Eyes.h"

#include "characters/face/EyesAsset.h"
#include "core/Tiers.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {
// Both speeds are in scale per second: hiding takes half a second from full height, and each half
// of a blink a twentieth.
constexpr float hideSpeed = 2;
constexpr float blinkSpeed = 20;
}  // namespace

void Eyes::Describe(Type<Eyes>& type) {
  type.Order(Tier::Modules)
      .Required("Eyes_Object", &Eyes::Eyes_Object)
      .Required("wrapper", &Eyes::wrapper)
      .Required("EyeLeft_Renderer", &Eyes::EyeLeft_Renderer)
      .Required("EyeRight_Renderer", &Eyes::EyeRight_Renderer)
      .Field("Scale", &Eyes::Scale)
      .Field("CanBlink", &Eyes::CanBlink)
      .Field("OpenScale", &Eyes::OpenScale)
      .Field("ClosedScale", &Eyes::ClosedScale)
      .Field("CurrentScale", &Eyes::CurrentScale)
      .Action("Act", &Eyes::Act)
      .Action("Disappear", &Eyes::Disappear)
      .Action("Appear", &Eyes::Appear)
      .Action("ForceOpen", &Eyes::ForceOpen);
}
ENGINE_COMPONENT(Eyes);

void Eyes::Act(expressionEnum expression) {
  // A value outside the enum keeps the eyes as they are, though it is still recorded.
  if (!EnumName(expression).empty()) SwitchEyes(Eyes_Object->GetClass(expression));
  CurrentExpression = expression;
}

void Eyes::SwitchEyes(const EyesClass& eyeClass) {
  for (const Ref<MeshRenderer> eye : {EyeLeft_Renderer, EyeRight_Renderer}) {
    eye->mesh = eyeClass.Mesh;
    // A set without materials keeps those of the previous expression.
    if (!eyeClass.Material.empty()) eye->SetMaterials(eyeClass.Material);
  }
  // A negative x scale mirrors the right eye, so one mesh can serve both sides.
  EyeRight_Renderer->transform().SetLocalScale({eyeClass.symmetry ? -Scale : Scale, Scale, Scale});
}

void Eyes::Appear() {
  ShouldDisappear = false;
  isUpdatingDisappearing = true;
}

// Opens at once, drops a blink in progress and makes the next one wait its full time.
void Eyes::ForceOpen() {
  CurrentScale = OpenScale;
  wrapper->SetLocalScale(CurrentScale);
  ResetTimer();
  isBlinking = false;
}

void Eyes::ResetTimer() {
  BlinkTimer.duration = Random().Range(0.2f, 5.f);
  BlinkTimer.Start(true);
}

void Eyes::OnUpdate() {
  if (isUpdatingDisappearing) return UpdateHiding();
  if (!ShouldDisappear && CanBlink && BlinkTimer.IsDone()) UpdateBlink();
}

void Eyes::UpdateHiding() {
  const float target = ShouldDisappear ? 0 : 1;
  // Compared before the move, so one more update runs after the target is reached. The exact
  // comparison works because `MoveTowards` stops on the target.
  isUpdatingDisappearing = CurrentScale.y != target;
  CurrentScale.y = MoveTowards(CurrentScale.y, target, hideSpeed * Time::delta());
  wrapper->SetLocalScale(CurrentScale);
}

void Eyes::UpdateBlink() {
  const float target = isBlinking ? 0 : 1;
  CurrentScale.y = MoveTowards(CurrentScale.y, target, blinkSpeed * Time::delta());
  // With a frame of 0.02 seconds, closing goes 1, 0.6, 0.2, 0. The timer is left alone there, so
  // the next update starts opening, and it restarts once the eyes are open.
  if (CurrentScale.y == target) {
    CurrentScale = isBlinking ? ClosedScale : OpenScale;
    if (!isBlinking) ResetTimer();
    isBlinking = !isBlinking;
  }
  wrapper->SetLocalScale(CurrentScale);
}
