/*
 * Hands out selfCam at start, so a root canvas created later needs another SetCanvasCamera call to
 * receive it; nested canvases are skipped.
 */
#include "ui/layout/UICamera.h"

#include "engine/canvas/Canvas.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

using namespace engine;

void UICamera::Describe(Type<UICamera>& type) { type.Required("selfCam", &UICamera::selfCam); }
ENGINE_COMPONENT(UICamera);

void UICamera::SetCanvasCamera() {
  for (Canvas* canvas : Scenes::FindAll<Canvas>()) {
    if (canvas->isRoot() && !canvas->camera) canvas->camera = selfCam;
  }
}
