#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Tells others when the renderer on its object comes into view or leaves it, so that they can rest off screen.
class VisibilityDetector : public engine::Component {
 public:
  static void Describe(engine::Type<VisibilityDetector>& type);

  void ToVisible();
  void ToInvisible();

  engine::Signal<bool> Event_OnVisibilityChange;
  bool isVisible = false;

 private:
  void OnBecameVisible() override { ToVisible(); }
  void OnBecameInvisible() override { ToInvisible(); }
};

/// Visible while any of its members is. A renderer of its own doesn't count.
class VisibilityDetectorGroup : public VisibilityDetector {
 public:
  static void Describe(engine::Type<VisibilityDetectorGroup>& type);

  void OnVisibilityChanged(bool visible) { visible ? AddVisible() : RemoveVisible(); }
  void AddVisible();
  void RemoveVisible();

  std::vector<engine::Ref<VisibilityDetector>> VDs;
  int TotalVisible = 0;

 private:
  void OnStart() override;
  void OnBecameVisible() override {}
  void OnBecameInvisible() override {}
};
