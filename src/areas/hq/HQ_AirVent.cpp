/*
 * Carries the first player from one vent to its linked one and hides the jump. The vent shuts both
 * action zones, draws the player into the hole, fades the figure out, moves player and camera by
 * the distance between the holes, then undoes it all at the far end. Meanwhile the camera manager
 * films the place just left into a texture, shows it on a quad in front of the player camera and
 * fades it away. The vent waits for the manager to switch itself off, so that fade paces the trip.
 */
#include "areas/hq/HQ_AirVent.h"

#include "characters/Bobo.h"
#include "characters/Leg.h"
#include "characters/LegSystem.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"

using namespace engine;

namespace {

/// Between the player camera and the rig, which sits `offset_z` behind it, so that the picture never films itself.
constexpr float quadDepth = 0.5f;
constexpr float fadeOutDuration = 0.1f;
constexpr float fadeInDuration = 0.2f;
constexpr float settleAfterExit = 0.5f;

/// The body's material fades the body and its legs. Its belly, which wears a material of its own, and the face, the
/// sprout and the hat drawn on it fade by their renderers' colour, or they would float alone in the duct.
void FadeFigure(Bobo& player, float fade) {
  player.Fading_SetLerp(fade);
  // A fade of 1 means gone, so alpha runs the other way: a fade of 0.25 leaves an alpha of 0.75.
  for (Renderer* part : player.bodyRenderer->object().GetAllInChildren<Renderer>()) part->color.a = 1 - fade;
}

}  // namespace

// The camera manager.

void HQ_AirVent_CameraManager::Describe(Type<HQ_AirVent_CameraManager>& type) {
  type.Required("transform_Quad", &HQ_AirVent_CameraManager::transform_Quad)
      .Required("renderer_Quad", &HQ_AirVent_CameraManager::renderer_Quad)
      .Required("cam", &HQ_AirVent_CameraManager::cam)
      .Required("cam_playerOverdraw", &HQ_AirVent_CameraManager::cam_playerOverdraw)
      .Required("transform_cam", &HQ_AirVent_CameraManager::transform_cam)
      .Field("offset_z", &HQ_AirVent_CameraManager::offset_z)
      .Field("color_camera", &HQ_AirVent_CameraManager::color_camera)
      .Field("targetCamera_transform", &HQ_AirVent_CameraManager::targetCamera_transform)
      .Field("targetCamera_component", &HQ_AirVent_CameraManager::targetCamera_component)
      .Action("Kill", &HQ_AirVent_CameraManager::Kill);
}
ENGINE_COMPONENT(HQ_AirVent_CameraManager);

void HQ_AirVent_CameraManager::OnStart() {
  FindTargetCamera();
  // The same texture all along, resized with the window, so the camera and the quad's material keep it.
  renderTexture = RenderTexture::FittingWindow(2);
  renderTexture->filter = Texture::Filter::Point;
  renderTexture->wrap = Texture::Wrap::Clamp;
  cam->target = renderTexture;
  cam->background = targetCamera_component->background;
  cam_playerOverdraw->target = renderTexture;

  // The alpha changes on every frame of a flash, so the quad gets a material of its own to change.
  mat_camera = renderer_Quad->OwnMaterial();
  renderer_Quad->material = mat_camera;
  mat_camera->texture = renderTexture;
  UpdateMaterial(color_camera.a);
  // Starts with the views off; `Flash` turns them on.
  Kill();
}

bool HQ_AirVent_CameraManager::FindTargetCamera() {
  // A camera set on the component wins; the player's camera is only the fallback.
  if (!targetCamera_component && LevelSpecific::S && LevelSpecific::S->BoboCam)
    targetCamera_component = LevelSpecific::S->BoboCam->camComp;
  if (!targetCamera_component) return false;
  if (!targetCamera_transform) targetCamera_transform = &targetCamera_component->transform();
  // The picture rides in front of the player camera, so that it covers the screen wherever that goes.
  if (transform_Quad->parent() != &*targetCamera_transform) {
    transform_Quad->SetParent(&*targetCamera_transform, false);
    transform_Quad->SetLocalPosition({0, 0, quadDepth});
  }
  return true;
}

// Has to be called before the player camera jumps, because it places the rig where that camera is
// now. The offset comes in with `FollowTargetCamera`, once the camera has moved: if it jumps from
// x = 10 to 40 and the offset is -30, the rig goes on filming at 10.
void HQ_AirVent_CameraManager::Flash(Vec2 offset) {
  UpdateMaterial(1);
  CheckQuadSize();
  CurrentOffset = {offset, offset_z};
  CurrentTime = 0;
  transform_cam->SetPosition(targetCamera_transform->position());
  cam->orthographicSize = cam_playerOverdraw->orthographicSize = targetCamera_component->orthographicSize;
  SwitchViews(true);
}

void HQ_AirVent_CameraManager::OnAfterFrame() {
  float progress = CurrentTime / duration_fade;
  if (progress >= 1) {
    // Switching off here is also the signal `HQ_AirVent::Launch` waits for. The rest of the call
    // still runs, which leaves the picture at alpha 0.
    Kill();
    progress = 1;
  } else {
    CurrentTime += Time::delta();
  }
  UpdateMaterial(1 - progress);
  CheckQuadSize();
  FollowTargetCamera();
}

void HQ_AirVent_CameraManager::FollowTargetCamera() {
  cam->orthographicSize = cam_playerOverdraw->orthographicSize = targetCamera_component->orthographicSize;
  transform_cam->SetPosition(targetCamera_transform->position() + CurrentOffset);
}

void HQ_AirVent_CameraManager::Kill() { SwitchViews(false); }

void HQ_AirVent_CameraManager::SwitchViews(bool on) {
  SetEnabled(on);
  cam->SetEnabled(on);
  cam_playerOverdraw->SetEnabled(on);
  renderer_Quad->SetEnabled(on);
}

void HQ_AirVent_CameraManager::UpdateMaterial(float alpha) {
  color_camera.a = alpha;
  mat_camera->color = color_camera;
}

void HQ_AirVent_CameraManager::CheckQuadSize() {
  const Vec2 view = LevelSpecific::S->BoboCam->camRect().size();
  const Vec3 scale = transform_Quad->localScale();
  // A quad that already matches on one side is left as it is.
  if (scale.x != view.x && scale.y != view.y) transform_Quad->SetLocalScale({view, 1});
}

// A vent.

void HQ_AirVent::Describe(Type<HQ_AirVent>& type) {
  type.Required("am", &HQ_AirVent::am)
      .Required("cameraManager", &HQ_AirVent::cameraManager)
      .Required("Linked_AirVent", &HQ_AirVent::Linked_AirVent)
      .Required("transform_Hole", &HQ_AirVent::transform_Hole)
      .Required("transform_Grid", &HQ_AirVent::transform_Grid)
      .Field("camBounds", &HQ_AirVent::camBounds)
      .Field("SFX_OnOpen", &HQ_AirVent::SFX_OnOpen);
}
ENGINE_COMPONENT(HQ_AirVent);

void HQ_AirVent::OnStart() { am->Event_Activation.Add(this, &HQ_AirVent::Activate); }

void HQ_AirVent::Activate(NPC* npc, int /*param*/) {
  const Ref<Bobo> first = LevelSpecific::S->Bobo;
  // Only the first player can travel; an activation by anyone else is ignored.
  if (!first || npc != first.get()) return;
  StartSequence(Launch(first));
}

void HQ_AirVent::EnableZones(bool enable) {
  // Both ends go together, so neither vent can start a second trip while one is under way.
  for (const Ref<ActionModule> zone : {am, Linked_AirVent->am}) {
    if (enable) {
      zone->Enable();
    } else {
      zone->Disable();
    }
  }
}

Sequence HQ_AirVent::Launch(Ref<Bobo> player) {
  EnableZones(false);
  cameraManager->canBoboBeDetected(false);
  co_await _DrawIn(player);
  co_await _Fade(player, 0, 1, fadeOutDuration);

  JumpToLinked(*player);
  // `JumpToLinked` has just enabled the manager through `Flash`, so this holds the player unseen
  // at the far end until the old picture has faded. Before the jump the wait would pass at once.
  co_await WaitUntil([this] { return !cameraManager->enabled(); });

  co_await _Fade(player, 1, 0, fadeInDuration);
  ComeOut(*player);
  co_await WaitSeconds(settleAfterExit);

  // The grids stay open until the player has had time to get clear, and the zones come back only
  // when they are shut.
  co_await _SlideGrids(pos_gridOpen, pos_gridClosed, duration_close);
  EnableZones(true);
}

Sequence HQ_AirVent::_DrawIn(Ref<Bobo> player) {
  player->CustomBehavior({});
  player->legSystem->TuckIn(true);
  Body& body = *player->bodyRb;
  const float tilt = body.angle();
  const Vec2 from = body.position();
  // While kinematic, the body follows the moves below without gravity pulling at it. Its speeds
  // are cleared because a kinematic body would keep drifting with them. `ComeOut` makes it dynamic
  // again.
  body.SetType(BodyType::Kinematic);
  body.SetVelocity({0, 0});
  body.SetAngularVelocity(0);
  GameManager::SoundSystem->PlayW_SFX(SFX_OnOpen, transform_Hole->position2());

  const Vec2 hole = transform_Hole->position2();
  // A tilt of 350 gives a turn of 10, not -350, so the body ends at 360 and is then set to 0.
  const float turn = DeltaAngle(tilt, 0);  // the short way round
  // Started but not awaited, so the grids slide open while the body moves; both take
  // `duration_open`.
  StartSequence(_SlideGrids(pos_gridClosed, pos_gridOpen, duration_open));
  co_await Over(duration_open, [&](float t) {
    body.MovePosition(Lerp(from, hole, Clamp01(Ease::InOutSine(t))));
    body.MoveAngle(tilt + turn * Clamp01(Ease::OutQuad(t)));
  });
  // Ends exactly on the hole, so the shift in `JumpToLinked` lands the player exactly on the
  // linked one.
  body.SetPosition(hole);
  body.SetAngle(0);
}

Sequence HQ_AirVent::_SlideGrids(Vec3 from, Vec3 to, float duration) {
  // Both grids get the same local position, so the two vents open and close as one.
  const Ref<Transform> mine = transform_Grid, linked = Linked_AirVent->transform_Grid;
  co_await Over(duration, [&](float t) {
    const Vec3 at = Lerp(from, to, Clamp01(Ease::OutQuart(t)));
    mine->SetLocalPosition(at);
    linked->SetLocalPosition(at);
  });
}

Sequence HQ_AirVent::_Fade(Ref<Bobo> player, float from, float to, float duration) {
  co_await Over(duration, [&](float t) { FadeFigure(*player, Lerp(from, to, t)); });
  FadeFigure(*player, to);
}

void HQ_AirVent::JumpToLinked(Bobo& player) {
  // From a hole at (10, 2) to one at (40, 2) the shift is (30, 0). Player and camera both move by
  // it, so the player keeps the same place on the screen, and the picture's rig gets its opposite
  // to stay behind.
  const Vec2 shift = Linked_AirVent->transform_Hole->position2() - transform_Hole->position2();
  cameraManager->Flash(-shift);
  player.Teleport(player.bodyRb->position() + shift, false, true);
  BoboCamera& camera = *LevelSpecific::S->BoboCam;
  // The old area's bounds go before the new ones are registered and the camera moves, so they have
  // no hold on it at the far end.
  camera.ClearCamBounds();
  if (Linked_AirVent->camBounds) Linked_AirVent->camBounds->ForceRegister();
  camera.InstantMove(camera.camRig->position2() + shift, false);
}

// Gives back what `Launch` and `_DrawIn` took: control, detection, the legs and the dynamic body.
// Anything more that they take away has to be returned here too.
void HQ_AirVent::ComeOut(Bobo& player) {
  player.PlayerInput();
  cameraManager->canBoboBeDetected(true);
  player.legSystem->TuckIn(false);
  for (const Ref<Leg> leg : player.legSystem->legs) leg->shouldBend = true;
  player.bodyRb->SetType(BodyType::Dynamic);
}
