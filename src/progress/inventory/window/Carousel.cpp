/*
 * Slides, scales and tilts the parts of a sideways carousel of items. A setter stores a goal and
 * enables the component; OnUpdate then covers part of the remaining gap in each frame and disables
 * the component again once it is within a tolerance. The cells and the badge hand their x to a
 * SlideTilt on the way, which leans them while they move and levels them at the end. The Setup
 * methods of the cells change only what is shown and leave the movement alone.
 */
#include "progress/inventory/window/Carousel.h"

#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/Inventory_Object.h"
#include "services/util/MathHelpers.h"

using namespace engine;
using MathHelpers::ApproximateVector2;

// Meant to be called once per frame: the target angle is the distance covered since the last call,
// so a step from x 100 to 112 aims for an angle of 12. std::exchange hands back the old x while it
// stores the new one.
void SlideTilt::Follow(Transform& slider, float x) {
  slider.SetLocalAngle(LerpAngle(slider.localAngle(), x - std::exchange(previousX_, x), Time::delta() * 30));
}

// Storing x here lets the next slide measure its first step from this resting place and not from
// an older one.
void SlideTilt::Rest(Transform& slider, float x) {
  previousX_ = x;
  slider.SetLocalRotation(noRotation);
}

void Inventory_Container::Describe(Type<Inventory_Container>& type) {
  type.Required("meshRenderer", &Inventory_Container::meshRenderer)
      .Field("desiredScale", &Inventory_Container::desiredScale)
      .Field("desiredPosition", &Inventory_Container::desiredPosition)
      .Field("speed", &Inventory_Container::speed)
      .Action("OnSelect", &Inventory_Container::OnSelect)
      .Action("OnDeselect", &Inventory_Container::OnDeselect)
      .Action("SetDesiredScale", &Inventory_Container::SetDesiredScale)
      .Action("SetDesiredPosition", &Inventory_Container::SetDesiredPosition);
}

// The item is stored even when nothing is drawn, since the Setup methods compare against it. Null
// and a UniqueID of -1 both hide the mesh.
void Inventory_Container::Show(AssetPtr<InventoryItem> item) {
  currentObject = std::move(item);
  const bool shown = currentObject && currentObject->UniqueID != -1;
  if (shown) InventoryItem::Show(currentObject.get(), *meshRenderer);
  meshRenderer->SetEnabled(shown);
}

// Starts from the scale the transform has now, so a new goal set halfway through a change carries
// on without a jump.
void Inventory_Container::SetDesiredScale(Vec3 scale) {
  desiredScale = scale;
  currentScale = transform().localScale();
  SetEnabled(true);
}

void Inventory_Container::SetDesiredPosition(Vec2 position) {
  desiredPosition = position;
  currentPosition = object().Require<Box>().anchoredPosition();
  SetEnabled(true);
}

void Inventory_Container::OnUpdate() {
  Box& box = object().Require<Box>();
  // Only x and y decide whether the scale is done; z gets its exact goal from the snap below.
  const bool scaled = ApproximateVector2(XY(currentScale), XY(desiredScale), 0.01f);
  const bool arrived = ApproximateVector2(currentPosition, desiredPosition, 0.05f);
  // At speed 20 and a delta of 1/60 this covers a third of the gap, so 0.7 on its way to 1 becomes
  // 0.8. Such steps shrink the gap without closing it, which is why the goal is assigned outright
  // once it is near.
  currentScale = scaled ? desiredScale : Lerp(currentScale, desiredScale, Time::delta() * speed);
  if (arrived) {
    currentPosition = desiredPosition;
    tilt_.Rest(transform(), desiredPosition.x);
  } else {
    currentPosition.x = Lerp(currentPosition.x, desiredPosition.x, Time::delta() * speed);
    // The box still holds the place written by the previous update, so the lean trails the slide
    // by one frame.
    tilt_.Follow(transform(), box.anchoredPosition().x);
  }
  transform().SetLocalScale(currentScale);
  box.SetAnchoredPosition(currentPosition);
  // Both must be done, as a cell can still be scaling after it has stopped sliding.
  if (scaled && arrived) SetEnabled(false);
}

void Inventory_HatContainer::Describe(Type<Inventory_HatContainer>& type) { type.Base<Inventory_Container>(); }
ENGINE_COMPONENT(Inventory_HatContainer);

// A hat that is already shown is skipped unless ForceSetup asks for it to be drawn again.
void Inventory_HatContainer::Setup(const AssetPtr<HatSO>& hat, bool ForceSetup) {
  if (ForceSetup || hat != currentObject) Show(hat);
}

void Inventory_ObjContainer::Describe(Type<Inventory_ObjContainer>& type) {
  type.Base<Inventory_Container>()
      .Required("countSprite", &Inventory_ObjContainer::countSprite)
      .Required("countText", &Inventory_ObjContainer::countText);
}
ENGINE_COMPONENT(Inventory_ObjContainer);

void Inventory_ObjContainer::Setup(const AssetPtr<Inventory_Object>& item, int Count, bool ForceSetup) {
  // The count is compared too, because the same item can come back with a different number.
  if (!ForceSetup && item == currentObject && Count == CurrentCount) return;
  Show(item);
  CurrentCount = Count;
  countText->text = std::to_string(Count);
  countText->SetEnabled(Count > 1);
  countSprite->SetEnabled(Count > 1);
}

void Inventory_ObjDescription::Describe(Type<Inventory_ObjDescription>& type) {
  type.Required("textContainer", &Inventory_ObjDescription::textContainer)
      .Field("CurrentPosition", &Inventory_ObjDescription::CurrentPosition)
      .Field("DesiredPosition", &Inventory_ObjDescription::DesiredPosition)
      .Field("HidePosition", &Inventory_ObjDescription::HidePosition)
      .Action("SetDesiredPosition", &Inventory_ObjDescription::SetDesiredPosition)
      .Action("SetText", &Inventory_ObjDescription::SetText)
      .Action("Hide", &Inventory_ObjDescription::Hide);
}
ENGINE_COMPONENT(Inventory_ObjDescription);

void Inventory_ObjDescription::Setup(Vec2 position, std::string text) {
  SetText(std::move(text));
  SetDesiredPosition(position);
}

void Inventory_ObjDescription::SetDesiredPosition(Vec2 position) {
  DesiredPosition = position;
  SetEnabled(true);
}

void Inventory_ObjDescription::SetText(std::string text) { textContainer->text = std::move(text); }

// Only x is compared and moved; y is written as CurrentPosition holds it, whatever y the goal has.
// The slide ends where it is, up to 0.05 from the goal.
void Inventory_ObjDescription::OnUpdate() {
  if (std::abs(CurrentPosition.x - DesiredPosition.x) <= 0.05f) {
    SetEnabled(false);
  } else {
    CurrentPosition.x = Lerp(CurrentPosition.x, DesiredPosition.x, Time::delta() * 15);
  }
  object().Require<Box>().SetAnchoredPosition(CurrentPosition);
}

void Hat_Pastille::Describe(Type<Hat_Pastille>& type) {
  type.Required("meshRenderer", &Hat_Pastille::meshRenderer)
      .Field("scaleTolerance", &Hat_Pastille::scaleTolerance)
      .Field("positionTolerance", &Hat_Pastille::positionTolerance)
      .Field("scaleSpeed", &Hat_Pastille::scaleSpeed)
      .Field("positionSpeed", &Hat_Pastille::positionSpeed)
      .Field("targetPosition", &Hat_Pastille::targetPosition)
      .Field("targetScale", &Hat_Pastille::targetScale)
      .Action("SetupPastille", &Hat_Pastille::SetupPastille)
      .Action("SetTargetPosition", &Hat_Pastille::SetTargetPosition)
      .Action("SetTargetScale", &Hat_Pastille::SetTargetScale);
}
ENGINE_COMPONENT(Hat_Pastille);

void Hat_Pastille::SetupPastille(AssetPtr<HatSO> hat) { InventoryItem::Show(hat.get(), *meshRenderer); }

void Hat_Pastille::SetTargetPosition(Vec2 position) {
  targetPosition = position;
  SetEnabled(true);
}

void Hat_Pastille::SetTargetScale(Vec3 scale) {
  // OnUpdate turns the mesh off after a shrink to zero, so growing has to turn it on again. A goal
  // of zero leaves it on, which keeps the shrinking visible.
  if (scale != Vec3(0)) meshRenderer->SetEnabled(true);
  targetScale = scale;
  SetEnabled(true);
}

// Reads the live position and scale back in each update, where the cells keep their own copies.
void Hat_Pastille::OnUpdate() {
  Box& box = object().Require<Box>();
  const Vec2 position = box.anchoredPosition();
  const Vec3 scale = transform().localScale();
  const bool arrived = ApproximateVector2(position, targetPosition, positionTolerance);
  const bool scaled = ApproximateVector2(XY(scale), XY(targetScale), scaleTolerance);
  box.SetAnchoredPosition(arrived ? targetPosition : Lerp(position, targetPosition, Time::delta() * positionSpeed));
  transform().SetLocalScale(scaled ? targetScale : Lerp(scale, targetScale, Time::delta() * scaleSpeed));
  // A badge that has arrived but is still scaling keeps passing the same x, so its lean eases back
  // towards 0 before Rest clears it.
  if (!arrived || !scaled) return tilt_.Follow(transform(), box.anchoredPosition().x);
  // The scale has been set to exactly targetScale by now, so the badge vanishes only after it has
  // fully shrunk.
  if (targetScale == Vec3(0)) meshRenderer->SetEnabled(false);
  tilt_.Rest(transform(), targetPosition.x);
  SetEnabled(false);
}
