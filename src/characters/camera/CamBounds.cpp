/*
 * Lets a box in the level take over a player's camera. A player's collider entering or leaving the
 * trigger registers or unregisters the box with that player's own camera, while scripts go
 * straight to the level's `BoboCam`. `ForScriptOnly` shuts the trigger path and leaves the
 * scripted one open. The box and its axis then give the size and the point to frame.
 */
#include "characters/camera/CamBounds.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CameraHelper.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "services/util/Layers.h"

using namespace engine;

namespace {

// Gives null without a level, for a collider that is no player's, and for a player without a
// camera, so the trigger handlers need a single check.
BoboCamera* CameraOf(Collider& collider) {
  const Bobo* player = LevelSpecific::S ? TouchingPlayer(collider) : nullptr;
  return player ? player->PersonnalCamera.get() : nullptr;
}

}  // namespace

void CamBounds::Describe(Type<CamBounds>& type) {
  type.Required("size", &CamBounds::size)
      .Field("boxCollider", &CamBounds::boxCollider)
      .Field("targetOffset", &CamBounds::targetOffset)
      .Field("Influence", &CamBounds::Influence)
      .Field("Axis", &CamBounds::Axis)
      .Field("ClampBottom", &CamBounds::ClampBottom)
      .Field("ClampLeft", &CamBounds::ClampLeft)
      .Field("ClampRight", &CamBounds::ClampRight)
      .Field("ClampTop", &CamBounds::ClampTop)
      .Field("ForScriptOnly", &CamBounds::ForScriptOnly)
      .Action("ForceRegister", &CamBounds::ForceRegister)
      .Action("ForceUnregister", &CamBounds::ForceUnregister);
}
ENGINE_COMPONENT(CamBounds);

float CamBounds::GetSize() const { return CameraHelper::CalculateOrthographicSize(*this); }

// The axis that is followed takes the target's coordinate, and the other stays at the box's
// centre. With the box at (10, 4) and the target at (13, 9), HORIZONTAL gives (13, 4), VERTICAL
// gives (10, 9) and BOTH gives (10, 4).
Vec2 CamBounds::GetCameraPosition(Vec2 targetPosition) const {
  return {Axis == CamBoundsType::HORIZONTAL ? targetPosition.x : position().x,
          Axis == CamBoundsType::VERTICAL ? targetPosition.y : position().y};
}

std::string_view CamBounds::AxisInfo() const {
  switch (Axis) {
    case CamBoundsType::HORIZONTAL:
      return "Camera size will adjust to the Y size of the bounds";
    case CamBoundsType::VERTICAL:
      return "Camera size will adjust to the X size of the bounds";
    default:
      return "Camera size will adjust to capture everything in the bounds";
  }
}

// Needs a level whose `BoboCam` is set. It doesn't look at `ForScriptOnly`, so it also works for
// boxes whose trigger is off.
void CamBounds::ForceRegister() { LevelSpecific::S->BoboCam->RegisterCamBounds(this); }

void CamBounds::ForceUnregister() { LevelSpecific::S->BoboCam->UnregisterCamBounds(this); }

// Prefers the collider already assigned, then one found on the object, and adds one only when both
// are missing.
void CamBounds::UpdateCollider() {
  if (!boxCollider) boxCollider = object().Get<BoxCollider>();
  if (!boxCollider) boxCollider = &object().Add<BoxCollider>();
  object().SetLayer(Layers::Integer::Ignore_Raycast);
  // A side of zero or less becomes 0.001, so (0, 5) turns into (0.001, 5) and the collider gets a
  // positive size.
  size = {size.x > 0 ? size.x : 0.001f, size.y > 0 ? size.y : 0.001f};
  boxCollider->SetTrigger(true);
  boxCollider->SetSize(size);
  boxCollider->SetEnabled(!ForScriptOnly);
}

// Needs `boxCollider` to be set. Zeroing the offset after the move makes `position()` the box's
// centre, which `GetCameraPosition` relies on.
void CamBounds::FixYourself() {
  transform().Translate(WithZ(boxCollider->offset()));
  boxCollider->SetOffset({0, 0});
}

void CamBounds::OnTriggerEnter(Collider& other) {
  if (BoboCamera* camera = ForScriptOnly ? nullptr : CameraOf(other)) camera->RegisterCamBounds(this);
}

void CamBounds::OnTriggerExit(Collider& other) {
  if (BoboCamera* camera = ForScriptOnly ? nullptr : CameraOf(other)) camera->UnregisterCamBounds(this);
}

// Releases the cameras without waiting for a trigger exit. The box doesn't record who holds it, so
// it asks each player's camera, Lulu's only in co-op. Destruction comes through here too, so one
// box may be unregistered more than once.
void CamBounds::OnDisabled() {
  if (!LevelSpecific::S || !LevelSpecific::S->BoboCam) return;
  const bool coop = GameManager::CurrentPlayMode == PlayMode::COOP;
  for (const Ref<Bobo> player : {LevelSpecific::S->Bobo, coop ? LevelSpecific::S->Lulu : nullptr}) {
    if (player && player->PersonnalCamera) player->PersonnalCamera->UnregisterCamBounds(this);
  }
}

void camBoundsFixer::Describe(Type<camBoundsFixer>& type) {
  type.Action("FixCamBoundsLayer", &camBoundsFixer::FixCamBoundsLayer);
}
ENGINE_COMPONENT(camBoundsFixer);

void camBoundsFixer::FixCamBoundsLayer() {
  for (CamBounds* bounds : Scenes::FindAll<CamBounds>()) bounds->object().SetLayer(Layers::Integer::Ignore_Raycast);
}
