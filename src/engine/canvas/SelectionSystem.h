#pragma once

#include <vector>

#include "engine/canvas/Selectable.h"
#include "engine/scene/System.h"

namespace engine {

class ScrollView;

/// Turns the players' interface actions and the pointer into selections, clicks and scrolling, before the updates.
class SelectionSystem : public System {
 public:
  /// The selectables on the screen that can be used, from the farthest to the nearest.
  static std::vector<Selectable*> Candidates();

  void AfterSteps() override;
  void Select(Object* object);

  Ref<Object> current, first;
  bool isChanging = false;
  bool navigationEnabled = true;
  bool pointerEnabled = true;

 private:
  /// The direction to move in this frame: at a push, and then at intervals while it is held.
  Vec2i ReadMove();
  void Navigate(Vec2i move);
  void FollowPointer();
  void Hover(Selectable* target);
  void Drag(Vec2 pixels);
  void Release(bool click);

  Vec2i heldDirection_{0};
  float nextRepeat_ = 0;
  Ref<Selectable> hovered_, pressed_;
  Ref<ScrollView> dragged_;
  Vec2 dragPoint_{0};
  bool isScrolling_ = false;
};

}  // namespace engine
