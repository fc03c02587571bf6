/*
 * Keeps a button prompt beside the target of one player. Track stores the target, chooses the
 * glyph and the layout, and enables the component; from then on OnAfterFrame moves the bubble and
 * grows it while the player's detector still has that target, or else shrinks it and switches the
 * component off. BoboTarget must be set before the first Track, because placing the bubble reads
 * that player's position. The hasItem flag that the layout leaves behind decides the offset and
 * whether the arrow is turned.
 */
#include "ui/hud/NewUIKeyAction.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/SplitCamera.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "progress/inventory/BuyableObject.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "ui/CanvasSpace.h"

using namespace engine;

void NewUIKeyAction::Describe(Type<NewUIKeyAction>& type) {
  type.Field("NormalOffset", &NewUIKeyAction::NormalOffset)
      .Field("WithObjectOffset", &NewUIKeyAction::WithObjectOffset)
      .Field("Pos_IconNormal", &NewUIKeyAction::Pos_IconNormal)
      .Field("Pos_IconWithObject", &NewUIKeyAction::Pos_IconWithObject)
      .Field("Size_IconForKeyboard", &NewUIKeyAction::Size_IconForKeyboard)
      .Field("Size_IconForGamepad", &NewUIKeyAction::Size_IconForGamepad)
      .Field("speed", &NewUIKeyAction::speed)
      .Field("GreyColor", &NewUIKeyAction::GreyColor)
      .Required("selfRect", &NewUIKeyAction::selfRect)
      .Required("canvas", &NewUIKeyAction::canvas)
      .Required("Img_Icon", &NewUIKeyAction::Img_Icon)
      .Required("RectTransform_Icon", &NewUIKeyAction::RectTransform_Icon)
      .Required("arrowRect", &NewUIKeyAction::arrowRect)
      .Required("arrowImg", &NewUIKeyAction::arrowImg)
      .Required("PriceObject", &NewUIKeyAction::PriceObject)
      .Required("PriceTag", &NewUIKeyAction::PriceTag)
      .Required("ObjectWrapper", &NewUIKeyAction::ObjectWrapper)
      .Required("ObjectRenderer", &NewUIKeyAction::ObjectRenderer);
}
ENGINE_COMPONENT(NewUIKeyAction);

void NewUIKeyAction::OnCreate() {
  // Starts at scale 0 and disabled, so the first Track has it grow out of nothing.
  selfRect->transform().SetLocalScale(Vec3(0));
  SetEnabled(false);
}

void NewUIKeyAction::OnStart() {
  PlayerManager::S->Event_OnControllerChanged.Add(this, &NewUIKeyAction::OnControllerChanged);
}

void NewUIKeyAction::OnControllerChanged(int PlayerID) {
  // Looks up the last input again for the new controller's glyph and icon size. A hidden bubble
  // can skip this, as Track sets the icon anew.
  if (enabled() && PlayerID == LastPlayerID) SetIcon(LastInput, PlayerID);
}

void NewUIKeyAction::Track(ActionModule* actionModule, int PlayerID) {
  CurrentTarget = actionModule;
  LastPlayerID = PlayerID;
  const ActionModule& module = *CurrentTarget;
  SetIcon(module.GetActionType(), PlayerID);
  if (module.ActionType == ActionTypeEnum::BUY) {
    SetupForPrice(module);
  } else if (module.NeedSomething()) {
    SetupForObject(module);
  } else {
    SetupForDefault(module);
  }
  // A visible bubble keeps its position and is left to OnAfterFrame. A hidden one jumps to its
  // place first, or it would glide in from where it last vanished. The layout has to be set by
  // now, since the jump reads hasItem.
  if (enabled()) return;
  MoveToPosition(true, true);
  SetEnabled(true);
}

bool NewUIKeyAction::SetIcon(int inputID, int PlayerID) {
  const PlayerManager::PlayerClass& player = PlayerManager::S->GetPlayer(PlayerID);
  LastInput = inputID;
  Img_Icon->sprite = player.GetInputSprite(inputID);
  RectTransform_Icon->SetSize(player.isKeyboard() ? Size_IconForKeyboard : Size_IconForGamepad);
  return !Img_Icon->sprite;
}

bool NewUIKeyAction::SetIcon(ActionTypeEnum actionType, int PlayerID) {
  const InputWorld input = actionType == ActionTypeEnum::DIALOGUE ? InputWorld::Dialogue : InputWorld::Action;
  return SetIcon(static_cast<int>(input), PlayerID);
}

void NewUIKeyAction::Lay(bool withPrice, bool withItem) {
  hasItem = withItem;
  RectTransform_Icon->SetAnchoredPosition(withItem ? Pos_IconWithObject : Pos_IconNormal);
  // Switched on again here, because SetupForObject may have left the icon off for an earlier
  // target.
  Img_Icon->SetEnabled(true);
  withItem ? Arrow_Activate() : Arrow_Deactivate();
  PriceObject->SetLocalScale(Vec3(withPrice ? 1 : 0));
  ObjectWrapper->SetLocalScale(Vec3(withItem ? 1 : 0));
}

void NewUIKeyAction::Arrow_Activate() { arrowImg->SetEnabled(true); }

void NewUIKeyAction::Arrow_Deactivate() { arrowImg->SetEnabled(false); }

void NewUIKeyAction::SetupForDefault(const ActionModule&) { Lay(false, false); }

void NewUIKeyAction::SetupForPrice(const ActionModule& module) {
  Lay(true, false);
  PriceTag->text = std::to_string(module.buyableObject->GetPrice());
}

void NewUIKeyAction::SetupForObject(const ActionModule& module) {
  const bool possessed =
      module.Need_HAT() ? InventoryManager::S->CheckCurrentHat(module.HatNeeded)
                        : InventoryManager::S->Object_CheckForTypePossession(module.NeededObject, module.ObjectCount);
  // What the player lacks is shown greyed out if the module asks for that; otherwise the bubble
  // looks like a plain one.
  if (!possessed && !module.ShowGreyedOutObject) return SetupForDefault(module);
  const InventoryItem* item =
      module.Need_HAT() ? module.HatNeeded.get() : static_cast<const InventoryItem*>(module.NeededObject.get());
  if (!item) Fail("{} doesn't say what it needs", module.object().path());
  Lay(false, true);
  // Must follow Lay, which turns the icon on. The button is hidden when the object is lacking and
  // the module can't be activated without it.
  Img_Icon->SetEnabled(possessed || module.AllowActivationWithoutObject);
  InventoryItem::Show(item, *ObjectRenderer);
  ObjectRenderer->color = possessed ? Color::white : GreyColor;
}

void NewUIKeyAction::OnAfterFrame() {
  const bool targeted = isTargeted();
  // A bubble that is shrinking still follows its target but keeps the side it had, as ChooseSide
  // is skipped for it.
  if (CurrentTarget) MoveToPosition(false, targeted);
  if (targeted) {
    Grow();
  } else if (Shrink()) {
    SetEnabled(false);
  }
}

bool NewUIKeyAction::isTargeted() const {
  if (!CurrentTarget || !BoboTarget) return false;
  const ActionDetector& detector = *BoboTarget->actionDetector;
  // The detector keeps separate targets for talking and for acting, so the comparison has to use
  // the one that fits this module's type.
  const bool forTalking = CurrentTarget->GetActionType() == ActionTypeEnum::DIALOGUE;
  return CurrentTarget == (forTalking ? detector.DialogueTarget : detector.ActionTarget);
}

void NewUIKeyAction::MoveToPosition(bool instant, bool withOrientation) {
  const auto onCanvas = [this](const Camera& camera, Vec2 world) {
    return ViewportToCanvas(XY(camera.WorldToViewport(WithZ(world))), *canvas);
  };
  const Vec2 trackPoint = CurrentTarget->GetTrackPoint();
  if (withOrientation) ChooseSide(trackPoint);
  const Vec2 wanted = onCanvas(TrackingCamera(), trackPoint) + offset;
  if (hasItem) {
    arrowRect->SetLocalAngle(Heading(wanted - onCanvas(TrackingCamera(), CurrentTarget->GetOriginPoint())) + 90);
  }
  // At speed 25 and a frame of 0.02 seconds the share is 0.5, so a gap of 80 units becomes 40,
  // then 20.
  selfRect->SetAnchoredPosition(instant ? wanted : Lerp(selfRect->anchoredPosition(), wanted, Time::delta() * speed));
}

void NewUIKeyAction::ChooseSide(Vec2 trackPoint) {
  // Starts afresh from the configured offset, so the sign flip below can't pile up from frame to
  // frame. With NormalOffset (50, 50), ForceCenter gives (0, 50) and ForceLeft (-50, 50).
  // AccordingToNpc also gives (-50, 50) if the player stands right of the point, which puts the
  // bubble on the side away from the player.
  offset = hasItem ? WithObjectOffset : NormalOffset;
  const TrackPosition side = CurrentTarget->GetTrackPosition();
  const bool playerIsRight = BoboTarget->bodyTransform->position().x > trackPoint.x;
  if (side == TrackPosition::ForceCenter) offset.x = 0;
  if (side == TrackPosition::ForceLeft || (side == TrackPosition::AccordingToNpc && playerIsRight)) offset.x *= -1;
}

const Camera& NewUIKeyAction::TrackingCamera() const {
  const LevelSpecific& level = *LevelSpecific::S;
  // Co-op players share BoboCam unless the split camera is in its Split state. A level without a
  // split camera, or of another type, uses the player's own camera.
  const bool merged = level.SceneType == PlayMode::COOP && level.splitCam &&
                      level.splitCam->State != Bobolulu::SplitCamera::SplitCameraState::Split;
  return *(merged ? level.BoboCam : BoboTarget->PersonnalCamera)->camComp;
}

void NewUIKeyAction::Grow() {
  Transform& bubble = selfRect->transform();
  bubble.SetLocalScale(Lerp(bubble.localScale(), Vec3(1), Time::step() * speed));
}

bool NewUIKeyAction::Shrink() { return ShrinkAway(selfRect->transform(), Time::step() * speed); }
