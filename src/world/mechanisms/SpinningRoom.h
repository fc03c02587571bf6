#pragma once

#include "world/mechanisms/ActivableByButton.h"

namespace engine {
class Body;
}

/// A room that makes a quarter turn whenever one of its switches turns on.
class SpinningRoom : public ActivableByButton {
 public:
  static void Describe(engine::Type<SpinningRoom>& type);

  void Spin(bool /*instant*/) { StartSequence(_Spin()); }
  void EnableButtons(bool state);
  /// Shifts the children so that the room turns about the centre of what is drawn.
  void RecalculateCenter();

  int SpinDirection = 1;          ///< 1 is anticlockwise, -1 clockwise.
  bool ShouldResetButton = true;  ///< Single-use buttons are re-armed after each turn.
  engine::Ref<engine::Body> rb;
  float duration = 4;
  int RotationIndex = 0;  ///< How many turns it has made.

 private:
  void OnStart() override;
  engine::Sequence _Spin();
  std::vector<engine::Ref<BaseButton>> AllButtons() const;
};
