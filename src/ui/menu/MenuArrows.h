#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Box;
class Image;
}  // namespace engine

/// An arrow that glides to the left edge of the selected item, follows it when it moves, and hides when there is none.
class UI_ArrowSelection : public engine::Component {
 public:
  static void Describe(engine::Type<UI_ArrowSelection>& type);

  void SetSelection(engine::Ref<engine::Box> newRect);
  void UnSelect() { currentlySelected = nullptr; }

  engine::Ref<engine::Transform> recto;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Box> currentlySelected;

 private:
  void OnUpdate() override;
};

/// The same with an arrow on either side.
class UI_DoubleArrow : public engine::Component {
 public:
  static void Describe(engine::Type<UI_DoubleArrow>& type);

  void SetSelection(engine::Ref<engine::Box> newRect);
  void UnSelect() { currentlySelected = nullptr; }
  void Punch(engine::Ref<engine::Transform> recto);

  engine::Ref<engine::Transform> LeftArrow, RightArrow;
  engine::Ref<engine::Image> LeftArrow_Image, RightArrow_Image;
  engine::Ref<engine::Box> currentlySelected;
  float PunchScale = 1.5f;

 private:
  void OnUpdate() override;
  void SetShown(bool shown);
};

/// Arrows that jump to one side of an item or to both, and swell when its value moves their way.
class UI_MenuArrow : public engine::Component {
 public:
  enum class ArrowType { NONE, LEFT, BOTH, RIGHT };

  struct Arrow {
    static void Describe(engine::Type<Arrow>& type);

    engine::Ref<engine::Transform> Rect;
    engine::Ref<engine::Image> Image;
    bool isPunching = false;
    float punchTime = 0;
  };

  static void Describe(engine::Type<UI_MenuArrow>& type);

  void SetArrow(engine::Ref<engine::Box> target, ArrowType mode);
  void Unselect();
  void PunchLeft() { Punch(LeftArrow); }
  void PunchRight() { Punch(RightArrow); }
  void PunchDouble_Left() { Punch(DoubleArrow_Left); }
  void PunchDouble_Right() { Punch(DoubleArrow_Right); }

  Arrow LeftArrow, RightArrow, DoubleArrow_Left, DoubleArrow_Right;
  float PunchDuration = 0.3f;
  engine::Vec3 PunchScale{1.5f};
  engine::Ref<engine::Box> RectTarget;
  ArrowType arrowMode = ArrowType::NONE;

 private:
  void OnUpdate() override;
  void Show(Arrow& arrow, ArrowType shownIn, float side) const;
  void Punch(Arrow& arrow);
};
