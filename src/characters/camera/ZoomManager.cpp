/*
 * Runs an inset picture that has its own camera. `Launch` places it and switches its parts on,
 * `OnAfterFrame` eases its scale and keeps it in place, and once `isActive` is cleared it shrinks
 * until `Close` switches it off. The component is enabled only while it has this work to do.
 */
#include "characters/camera/ZoomManager.h"

#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"

using namespace engine;

void ZoomManager::Describe(Type<ZoomManager>& type) {
  using Z = ZoomManager;
  type.Order(Tier::Managers).Required("canvas", &Z::canvas).Required("cam", &Z::cam).Required("img_text", &Z::img_text);
  type.Required("rect_circle", &Z::rect_circle).Required("rect_arrow", &Z::rect_arrow);
  type.Field("speed_open", &Z::speed_open).Field("offsetPercentage", &Z::offsetPercentage);
  type.Action("Stop", &Z::Stop).Action("Close", &Z::Close);
}
ENGINE_COMPONENT(ZoomManager);

void ZoomManager::Launch(Ref<CamBounds> view, Ref<Transform> over, Ref<Transform>) {
  viewTarget = view;
  worldTarget = over;
  // Placing comes before enabling, so the camera and circle don't start from where the last launch
  // left them.
  Place();
  cam->SetEnabled(true);
  img_text->SetEnabled(true);
  isActive = true;
  SetEnabled(true);
}

void ZoomManager::OnAfterFrame() {
  const float goal = isActive ? 1 : 0;
  // Each step covers a share of what is left, so the scale is never waited on to reach its goal.
  // Within 0.05 it counts as there: opening stops and closing ends in `Close`.
  if (std::abs(CurrentLerp - goal) > 0.05f) {
    CurrentLerp = Lerp(CurrentLerp, goal, Time::delta() * speed_open);
    rect_circle->transform().SetLocalScale({CurrentLerp, CurrentLerp, 1});
  } else if (!isActive) {
    return Close();
  }
  Place();
}

void ZoomManager::Place() {
  cam->transform().SetPosition2(viewTarget->position());
  cam->orthographicSize = std::max(viewTarget->size.x, viewTarget->size.y);
  const Vec2 lift = up2 * rect_circle->size().y * offsetPercentage;
  rect_circle->transform().SetLocalPosition(WithZ(GetCanvasPosition(worldTarget->position()) + lift));
  // An upward lift has a heading of 90 and turns the arrow to 180; a negative `offsetPercentage`
  // turns it to 0.
  rect_arrow->transform().SetLocalAngle(Heading(lift) + 90);
}

void ZoomManager::Close() {
  CurrentLerp = 0;
  rect_circle->transform().SetLocalScale({0, 0, 1});
  rect_circle->SetAnchoredPosition(up2);
  img_text->SetEnabled(false);
  cam->SetEnabled(false);
  SetEnabled(false);
}

// Subtracting 0.5 moves the origin to the centre: 0.75 across a canvas 1920 wide gives 480.
Vec2 ZoomManager::GetCanvasPosition(Vec3 worldPosition) const {
  return (XY(LevelSpecific::S->BoboCam->camComp->WorldToViewport(worldPosition)) - 0.5f) * canvas->size();
}
