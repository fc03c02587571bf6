/*
 * Places arrows at the middle of a box's left or right edge. UI_ArrowSelection and UI_DoubleArrow
 * share one pattern: SetSelection stores the item and enables the component, OnUpdate glides after
 * it, and once the item is cleared the next update hides the arrows and disables the component.
 * UI_MenuArrow instead places its arrows once in SetArrow, and its updates serve the punches
 * alone. Movement and punches run in real time, so they go on while the game clock is stopped.
 */
#include "ui/menu/MenuArrows.h"

#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using engine::Box;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float leftSide = 0;
constexpr float rightSide = 1;

// Adds the two corners of each vertical edge, blends the sums and halves once. For a box from x 10
// to 50, side 0 gives 10 and side 1 gives 50, both at mid-height.
Vec2 MiddleOfEdge(const Box& box, float side) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = box.WorldCorners();
  return engine::Lerp(bottomLeft + topLeft, bottomRight + topRight, side) / 2.f;
}

// Covers a share of the remaining distance, half of it in a frame of 1/60 second, so the goal may
// move at any time without restarting anything.
void Glide(engine::Transform& arrow, Vec2 goal) {
  arrow.SetPosition2(engine::Lerp(arrow.position2(), goal, engine::Time::unscaledDelta() * 30));
}

}  // namespace

void UI_ArrowSelection::Describe(engine::Type<UI_ArrowSelection>& type) {
  type.Required("recto", &UI_ArrowSelection::recto)
      .Required("image", &UI_ArrowSelection::image)
      .Action("SetSelection", &UI_ArrowSelection::SetSelection)
      .Action("UnSelect", &UI_ArrowSelection::UnSelect);
}
ENGINE_COMPONENT(UI_ArrowSelection);

void UI_ArrowSelection::SetSelection(Ref<Box> newRect) {
  currentlySelected = newRect;
  // An empty item leaves the component enabled, because the next OnUpdate does the hiding.
  if (!newRect) return;
  // A hidden arrow jumps to the item, and one already in view glides there. This has to come
  // before SetEnabled, or the arrow would glide in from its old place.
  if (!enabled()) recto->SetPosition2(MiddleOfEdge(*newRect, leftSide));
  SetEnabled(true);
  image->SetEnabled(true);
}

// The item's edge is looked up in every frame, since a resized window or a scrolled list moves it.
void UI_ArrowSelection::OnUpdate() {
  if (currentlySelected) return Glide(*recto, MiddleOfEdge(*currentlySelected, leftSide));
  image->SetEnabled(false);
  SetEnabled(false);
}

void UI_DoubleArrow::Describe(engine::Type<UI_DoubleArrow>& type) {
  type.Required("LeftArrow", &UI_DoubleArrow::LeftArrow)
      .Required("RightArrow", &UI_DoubleArrow::RightArrow)
      .Required("LeftArrow_Image", &UI_DoubleArrow::LeftArrow_Image)
      .Required("RightArrow_Image", &UI_DoubleArrow::RightArrow_Image)
      .Field("PunchScale", &UI_DoubleArrow::PunchScale)
      .Action("SetSelection", &UI_DoubleArrow::SetSelection)
      .Action("UnSelect", &UI_DoubleArrow::UnSelect)
      .Action("Punch", &UI_DoubleArrow::Punch);
}
ENGINE_COMPONENT(UI_DoubleArrow);

void UI_DoubleArrow::SetSelection(Ref<Box> newRect) {
  currentlySelected = newRect;
  if (!newRect) return;
  // As with the single arrow, this test must precede SetShown, which enables the component.
  if (!enabled()) {
    LeftArrow->SetPosition2(MiddleOfEdge(*newRect, leftSide));
    RightArrow->SetPosition2(MiddleOfEdge(*newRect, rightSide));
  }
  SetShown(true);
}

// The transform to swell is the caller's choice. The reference is captured by value, since the
// sequence outlives this call.
void UI_DoubleArrow::Punch(Ref<engine::Transform> recto) {
  StartSequence(engine::OverRealTime(
      0.15f, [this, recto](float t) { recto->SetLocalScale(Vec3(engine::Lerp(PunchScale, 1, Ease::OutQuad(t)))); }));
}

void UI_DoubleArrow::OnUpdate() {
  if (!currentlySelected) return SetShown(false);
  Glide(*LeftArrow, MiddleOfEdge(*currentlySelected, leftSide));
  Glide(*RightArrow, MiddleOfEdge(*currentlySelected, rightSide));
}

void UI_DoubleArrow::SetShown(bool shown) {
  LeftArrow_Image->SetEnabled(shown);
  RightArrow_Image->SetEnabled(shown);
  SetEnabled(shown);
}

void UI_MenuArrow::Arrow::Describe(engine::Type<Arrow>& type) {
  type.Required("Rect", &Arrow::Rect).Required("Image", &Arrow::Image);
}

void UI_MenuArrow::Describe(engine::Type<UI_MenuArrow>& type) {
  type.Required("LeftArrow", &UI_MenuArrow::LeftArrow)
      .Required("RightArrow", &UI_MenuArrow::RightArrow)
      .Required("DoubleArrow_Left", &UI_MenuArrow::DoubleArrow_Left)
      .Required("DoubleArrow_Right", &UI_MenuArrow::DoubleArrow_Right)
      .Field("PunchDuration", &UI_MenuArrow::PunchDuration)
      .Field("PunchScale", &UI_MenuArrow::PunchScale)
      .Action("Unselect", &UI_MenuArrow::Unselect)
      .Action("PunchLeft", &UI_MenuArrow::PunchLeft)
      .Action("PunchRight", &UI_MenuArrow::PunchRight)
      .Action("PunchDouble_Left", &UI_MenuArrow::PunchDouble_Left)
      .Action("PunchDouble_Right", &UI_MenuArrow::PunchDouble_Right);
}
ENGINE_COMPONENT(UI_MenuArrow);

// Each arrow belongs to one mode, and all four are gone through, so changing the mode also hides
// the arrows of the previous one. Any mode but NONE needs a target, because Show reads its
// corners.
void UI_MenuArrow::SetArrow(Ref<Box> target, ArrowType mode) {
  RectTarget = target;
  arrowMode = mode;
  Show(LeftArrow, ArrowType::LEFT, leftSide);
  Show(RightArrow, ArrowType::RIGHT, rightSide);
  Show(DoubleArrow_Left, ArrowType::BOTH, leftSide);
  Show(DoubleArrow_Right, ArrowType::BOTH, rightSide);
}

void UI_MenuArrow::Show(Arrow& arrow, ArrowType shownIn, float side) const {
  arrow.Image->SetEnabled(arrowMode == shownIn);
  if (arrowMode != shownIn) return;
  // Unselect stops the updates and may cut a punch short, so a swollen arrow is put back to its
  // normal scale here.
  arrow.Rect->SetLocalScale(Vec3(1));
  arrow.Rect->SetPosition2(MiddleOfEdge(*RectTarget, side));
}

void UI_MenuArrow::Unselect() {
  // No arrow belongs to NONE, so all four images go off and the empty target is not read.
  SetArrow(nullptr, ArrowType::NONE);
  SetEnabled(false);
}

void UI_MenuArrow::Punch(Arrow& arrow) {
  arrow.Rect->SetLocalScale(PunchScale);
  // A punch during a punch starts again from full swell instead of adding to it.
  arrow.punchTime = 0;
  arrow.isPunching = true;
  SetEnabled(true);
}

void UI_MenuArrow::OnUpdate() {
  bool anyPunch = false;
  for (Arrow* arrow : {&LeftArrow, &RightArrow, &DoubleArrow_Left, &DoubleArrow_Right}) {
    if (!arrow->isPunching) continue;
    const float t = StepTween(arrow->punchTime, PunchDuration, engine::Time::unscaledDelta());
    arrow->Rect->SetLocalScale(engine::Lerp(PunchScale, Vec3(1), Ease::OutBack(t)));
    arrow->isPunching = t < 1;
    // Set even for a punch that ends in this frame, so the component stays enabled until an update
    // finds none running.
    anyPunch = true;
  }
  SetEnabled(anyPunch);
}
