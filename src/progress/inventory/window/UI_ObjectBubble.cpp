/*
 * Keeps a bubble on the canvas beside a tracked interactable and turns its arrow towards it. Track
 * sets the target and enables the component, OnUpdate grows the bubble and follows the target, and
 * StopTrack clears the target so that the bubble shrinks and disables itself.
 */
#include "progress/inventory/window/UI_ObjectBubble.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "progress/inventory/Inventory_Object.h"
#include "ui/CanvasSpace.h"

using namespace engine;

void UI_ObjectBubble::Describe(Type<UI_ObjectBubble>& type) {
  type.Required("canvas", &UI_ObjectBubble::canvas)
      .Required("arrowRect", &UI_ObjectBubble::arrowRect)
      .Required("meshRendo", &UI_ObjectBubble::meshRendo)
      .Field("DebugObj", &UI_ObjectBubble::DebugObj)
      .Field("GeneralOffset", &UI_ObjectBubble::GeneralOffset)
      .Field("speed", &UI_ObjectBubble::speed)
      .Action("Setup", &UI_ObjectBubble::Setup)
      .Action("DebugSetup", &UI_ObjectBubble::DebugSetup)
      .Action("Track", &UI_ObjectBubble::Track)
      .Action("StopTrack", &UI_ObjectBubble::StopTrack);
}
ENGINE_COMPONENT(UI_ObjectBubble);

void UI_ObjectBubble::Setup(AssetPtr<Inventory_Object> obj) {
  // Null and items with a negative UniqueID both reach Show as null.
  InventoryItem::Show(obj && obj->UniqueID >= 0 ? obj.get() : nullptr, *meshRendo);
}

// The target must not be null, as MoveToPosition reads it straight away. A hidden bubble is placed
// at once; one still on screen slides over from its old target in OnUpdate.
void UI_ObjectBubble::Track(Ref<ActionModule> target) {
  CurrentTarget = target;
  if (enabled()) return;
  MoveToPosition(true, true);
  SetEnabled(true);
}

void UI_ObjectBubble::StopTrack(Ref<ActionModule> target) {
  // Only the current target can end the tracking. If B took over from A, a late call for A leaves
  // the bubble on B.
  if (CurrentTarget == target) CurrentTarget = nullptr;
}

void UI_ObjectBubble::OnUpdate() {
  const Vec3 scale = Lerp(transform().localScale(), Vec3(CurrentTarget ? 1.f : 0.f), Time::step() * speed);
  const bool gone = !CurrentTarget && scale.x <= 0.05f;
  transform().SetLocalScale(gone ? Vec3(0) : scale);
  // Placing needs a target, so a shrinking bubble stays at its last spot.
  if (CurrentTarget) MoveToPosition(false, true);
  if (gone) SetEnabled(false);
}

void UI_ObjectBubble::MoveToPosition(bool instant, bool withOrientation) {
  // The first player's own camera is also the one that shows both players while the screen is whole.
  const Bobo& bobo = *LevelSpecific::S->Bobo;
  const auto onCanvas = [&](Vec2 point) {
    return ViewportToCanvas(XY(bobo.PersonnalCamera->camComp->WorldToViewport(WithZ(point))), *canvas);
  };
  const Vec2 point = CurrentTarget->GetTrackPoint();
  // The bubble sits on the same side of the point as the first player. With the default offset
  // that is (50, -45) when the player is to the right, and (-50, -45) otherwise.
  if (withOrientation) offset = GeneralOffset * Vec2(bobo.bodyTransform->position().x > point.x ? 1 : -1, -1);
  const Vec2 place = onCanvas(point) + offset;
  // The angle is taken from the place the bubble is heading for, so the arrow does not swing while
  // the bubble slides there.
  arrowRect->SetLocalAngle(Heading(place - onCanvas(CurrentTarget->GetOriginPoint())) + 90);
  transform().SetLocalPosition(
      WithZ(instant ? place : Lerp(XY(transform().localPosition()), place, Time::delta() * speed)));
}
