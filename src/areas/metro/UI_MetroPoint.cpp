/*
 * Eases the scales of a point's blue and white parts between a selected and an unselected size.
 * Select and Unselect only set targets and wake the component; OnUpdate does the moving and puts
 * it back to sleep once both parts have settled. A change of mind halfway therefore carries on
 * from the current scale without a jump.
 */
#include "areas/metro/UI_MetroPoint.h"

#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

constexpr Vec3 selectedBlue{1.75f}, selectedWhite{1.1f};
constexpr float settledDistance = 0.05f;

// Looks at x and y only; z is brought to its target by the snap in OnUpdate.
bool IsNear(Vec3 scale, Vec3 target) {
  return std::abs(scale.x - target.x) <= settledDistance && std::abs(scale.y - target.y) <= settledDistance;
}

}  // namespace

void UI_MetroPoint::Describe(Type<UI_MetroPoint>& type) {
  using Self = UI_MetroPoint;
  type.Required("BluePoint", &Self::BluePoint)
      .Required("WhitePoint", &Self::WhitePoint)
      .Required("Img_WhitePoint", &Self::Img_WhitePoint)
      .Field("BluePoint_Scale", &Self::BluePoint_Scale)
      .Field("WhitePoint_Scale", &Self::WhitePoint_Scale)
      .Field("BluePoint_TargetScale", &Self::BluePoint_TargetScale)
      .Field("WhitePoint_TargetScale", &Self::WhitePoint_TargetScale)
      .Field("speed", &Self::speed);
}
ENGINE_COMPONENT(UI_MetroPoint);

void UI_MetroPoint::Select() {
  BluePoint_TargetScale = selectedBlue;
  WhitePoint_TargetScale = selectedWhite;
  Img_WhitePoint->SetEnabled(true);
  isSelected = true;
  SetEnabled(true);
}

void UI_MetroPoint::Unselect() {
  BluePoint_TargetScale = Vec3(1);
  WhitePoint_TargetScale = Vec3(0);
  isSelected = false;
  SetEnabled(true);
}

void UI_MetroPoint::OnUpdate() {
  // Clamped so that a long frame lands on the target instead of overshooting. With speed 10 and a
  // frame of 0.016 s, k is 0.16 and a blue scale of 1 heading for 1.75 becomes 1.12.
  const float k = Clamp01(Time::delta() * speed);
  BluePoint_Scale = Lerp(BluePoint_Scale, BluePoint_TargetScale, k);
  WhitePoint_Scale = Lerp(WhitePoint_Scale, WhitePoint_TargetScale, k);
  // Each step covers only a share of the remaining distance, so the last bit is closed by a snap.
  if (IsSettled()) {
    BluePoint_Scale = BluePoint_TargetScale;
    WhitePoint_Scale = WhitePoint_TargetScale;
    // The white image goes off only after it has shrunk; switching it off in Unselect would cut
    // the animation short.
    if (!isSelected) Img_WhitePoint->SetEnabled(false);
    SetEnabled(false);
  }
  BluePoint->SetLocalScale(BluePoint_Scale);
  WhitePoint->SetLocalScale(WhitePoint_Scale);
}

bool UI_MetroPoint::IsSettled() const {
  return IsNear(BluePoint_Scale, BluePoint_TargetScale) && IsNear(WhitePoint_Scale, WhitePoint_TargetScale);
}
