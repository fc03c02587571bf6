/*
 * Watches for its camera being enabled, then switches it off after the frame and renders it once
 * by hand.
 */
#include "characters/camera/CameraAnim.h"

#include "engine/content/Type.h"
#include "engine/render/Camera.h"

using namespace engine;

ENGINE_COMPONENT(CameraAnim);

void CameraAnim::OnCreate() { cam = &object().Require<Camera>(); }

void CameraAnim::OnAfterFrame() {
  if (!cam->enabled()) return;
  cam->SetEnabled(false);
  cam->Render();
}
