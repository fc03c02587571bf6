#pragma once

#include "world/switches/BaseButton.h"

namespace VeskHelpers {
enum class LineTypeEnum { None, Simple, Dashed, Arrow };
}

/// A mechanism that follows a switch. Each kind subscribes when the scene starts.
class ActivableByButton : public engine::Component {
 public:
  static void Describe(engine::Type<ActivableByButton>& type);

  virtual void Reset() {}
  /// With `Debug`, draws a debug line from the switch to the mechanism.
  virtual void GizmosUpdate() const;

  engine::Ref<BaseButton> button;
  std::vector<engine::Ref<BaseButton>> additionalButtons;
  bool Debug = false;
  VeskHelpers::LineTypeEnum LineType = VeskHelpers::LineTypeEnum::Dashed;
  engine::Color DebugColor;

 protected:
  /// Subscribes two handlers to the switch, if there is one.
  template <class Self, class On, class Off>
  void Follow(Self* self, On on, Off off) {
    if (!button) return;
    button->Event_ON.Add(self, on);
    button->Event_OFF.Add(self, off);
  }
  /// Throws without a switch.
  void RequireButton() const;

 private:
  void OnAfterFrame() override { GizmosUpdate(); }
};
